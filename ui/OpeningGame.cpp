#include "ui/OpeningGame.h"

#include <QKeySequence>
#include <QMenu>
#include <chrono>
#include <utility>

#include "records/CentralOpening.h"
#include "records/Replay.h"
#include "ui/BalancedOpenings.h"
#include "ui/MenuItems.h"

namespace gridmoor {

namespace {

// Where the board's shape has no list: two stones of the first mover and one of the other.
constexpr int32_t CentralStones = 3;

uint64_t ClockSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

TOpeningGame::TOpeningGame(TOpeningGameHost host) : host_(std::move(host)), state_(ClockSeed()) {}

void TOpeningGame::CreateItem(QMenu* game) {
    NewFromOpening1 = AddItem(
        game, "New from an Opening", [this] { NewFromOpening1Click(); },
        QKeySequence(Qt::SHIFT | Qt::Key_F2));
}

std::vector<TCellPos> TOpeningGame::DrawOpening() {
    const std::vector<std::vector<TCellPos>> openings =
        BalancedOpenings({Game.SizeY, Game.SizeX, Game.ConnectLength});
    if (openings.empty()) {
        return CentralOpening(state_, CentralStones, Game.SizeY, Game.SizeX);
    }
    return openings[SplitMix(state_) % openings.size()];
}

// The opening is loaded as a record of the window's game is: with one replay through the
// rules, the seats and the other settings kept.
void TOpeningGame::NewFromOpening1Click() {
    TGameRecord record = RecordOfGame();
    record.Moves = DrawOpening();
    record.Result = TRecordResult::Unfinished;
    host_.DropSearch();
    LoadRecord(record);
    host_.ShowGame();
    host_.KeepOpening(static_cast<int32_t>(record.Moves.size()));
}

}  // namespace gridmoor
