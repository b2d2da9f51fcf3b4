// The search is handed a copy of the moves and never sees Game; the tick that
// finds it done plays its move through the host, as every computer move is played.
#include "ui/StrongLevel.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QStringList>
#include <QWidget>
#include <cassert>
#include <utility>

#include "game/GameState.h"
#include "levels/Level.h"
#include "levels/LevelMove.h"
#include "levels/SearchPosition.h"
#include "platform/Dispatch.h"
#include "search/TimeManager.h"
#include "ui/BoardAccessibility.h"
#include "ui/HintReason.h"
#include "ui/MenuBarCorner.h"
#include "ui/MenuItems.h"
#include "ui/Preferences.h"
#include "ui/SeatToMove.h"
#include "ui/TurnTexts.h"

namespace gridmoor {

// The menu's time is the turn, as a manager's timeout_turn is the engine's.
std::function<TSearchLimits(int64_t moveMs)> StrongLimits = [](int64_t moveMs) {
    TTimeManager time;
    time.SetTurnMs(moveMs);
    const TMoveTime moveTime = time.ForMove(Game.SizeX * Game.SizeY - Game.MoveCount);
    return TSearchLimits{moveTime.MaximumMs, 0, 0, moveTime.OptimumMs};
};

namespace {

const QString SeatKeys[2] = {QStringLiteral("Strong/Seat0"), QStringLiteral("Strong/Seat1")};
const QString MoveTimeKey = QStringLiteral("Strong/MoveMs");

// A time the menu offers; anything else stored reads as the default.
int64_t StoredMoveMs() {
    const int64_t stored = Preference(MoveTimeKey, qint64(DefaultStrongMoveMs)).toLongLong();
    for (int64_t offered : StrongMoveTimes) {
        if (stored == offered) return stored;
    }
    return DefaultStrongMoveMs;
}

QString MoveTimeCaption(int64_t moveMs) {
    return QString::number(double(moveMs) / 1000.0) + QStringLiteral(" s");
}

TCellPos CellOf(const TSearchResult& result) { return {result.Move.Row, result.Move.Col}; }

// The player index of the tile named by TileName[tile], which the beginning tile decides.
int32_t PlayerOfTile(int32_t tile) { return TileOf(0) == tileCross + tile ? 0 : 1; }

}  // namespace

TStrongLevel::TStrongLevel(TStrongLevelHost host)
    : host_(std::move(host)), moveMs_(StoredMoveMs()) {}

void TStrongLevel::CreateItems(QMenu* tools, TMenuBarCorner* corner) {
    SwitchtoStrong1 = AddItem(tools, "Switch to Strong", [this] { SwitchtoStrong1Click(); });
    StrongHint1 = AddItem(
        tools, "Strong Hint", [this] { StrongHint1Click(); }, QKeySequence(Qt::SHIFT | Qt::Key_F4));
    StrongTime1 = tools->addMenu(QStringLiteral("Strong Time per Move"));
    CreateTimeItems();
    StrongSeatsMenu1 = tools->addMenu(QStringLiteral("Strong Seats"));
    CreateSeatItems();
    corner_ = corner;
    StrongSeats1 = new QLabel(corner);
    StrongSeats1->setObjectName(QStringLiteral("StrongSeats1"));
    StrongSeats1->setContentsMargins(4, 0, 4, 0);
    StrongSeats1->setToolTip(QStringLiteral("The seats the strong level plays"));
    corner->AddLabel(StrongSeats1);
}

void TStrongLevel::AttachBoard(QWidget* board, TBoardAccessibility* accessibility) {
    board_ = board;
    accessibility_ = accessibility;
}

void TStrongLevel::CreateTimeItems() {
    auto* times = new QActionGroup(StrongTime1);
    for (int64_t moveMs : StrongMoveTimes) {
        QAction* item = StrongTime1->addAction(MoveTimeCaption(moveMs));
        item->setCheckable(true);
        item->setChecked(moveMs == moveMs_);
        times->addAction(item);
        QObject::connect(item, &QAction::triggered, StrongTime1,
                         Dispatch([this, moveMs] { StrongTimeClick(moveMs); }));
    }
}

// By tile, as the mark beside the menu bar names the seats; the check marks are set again
// whenever the menu opens, so that they show the seats as every other command left them.
void TStrongLevel::CreateSeatItems() {
    for (int32_t tile = 0; tile < 2; ++tile) {
        QAction* item = StrongSeatsMenu1->addAction(TileName[tile]);
        item->setCheckable(true);
        QObject::connect(item, &QAction::triggered, StrongSeatsMenu1, Dispatch([this, tile, item] {
                             StrongSeatClick(tile, item->isChecked());
                         }));
        StrongSeatItems1[tile] = item;
    }
    QObject::connect(StrongSeatsMenu1, &QMenu::aboutToShow, StrongSeatsMenu1,
                     Dispatch([this] { ShowSeats(); }));
}

bool TStrongLevel::Plays(int32_t player) const {
    return IsStrongSeat(Game.PlayerType[player], flag_[player]);
}

// A flag left on a seat that is not COM2 is kept: it applies only once the
// seat is COM2 again, and every command that makes it so sets or clears it first.
void TStrongLevel::ReadSeats() {
    for (int32_t player = 0; player < 2; ++player) {
        flag_[player] = Preference(SeatKeys[player], false).toBool();
    }
    ShowSeats();
}

// Only what changed, so that a player who never chose the strong level finds no store made.
void TStrongLevel::WriteSeats() const {
    for (int32_t player = 0; player < 2; ++player) {
        if (Preference(SeatKeys[player], false).toBool() != flag_[player]) {
            SetPreference(SeatKeys[player], flag_[player]);
        }
    }
}

void TStrongLevel::SetSeat(int32_t player, bool strong) {
    flag_[player] = strong;
    ShowSeats();
}

void TStrongLevel::KeepSeatsLeftCOM2(const int32_t (&before)[2]) {
    for (int32_t player = 0; player < 2; ++player) {
        const bool leftCOM2 = before[player] == ptCOM2 && Game.PlayerType[player] == ptCOM2;
        SetSeat(player, flag_[player] && leftCOM2);
    }
}

// Beside the menu bar, by the tiles of the seats, as the status line names players; where a
// narrow bar leaves no room for both names, "both" stands for them.
void TStrongLevel::ShowSeats() {
    QStringList seats;
    for (int32_t player = 0; player < 2; ++player) {
        if (Plays(player)) seats << PlayerName(player);
    }
    if (!seats.isEmpty()) {
        QStringList forms{QStringLiteral("Strong: ") + seats.join(QStringLiteral(", "))};
        if (seats.size() == 2) forms << QStringLiteral("Strong: both");
        corner_->ShowWords(StrongSeats1, forms);
    }
    StrongSeats1->setVisible(!seats.isEmpty());
    for (int32_t tile = 0; tile < 2; ++tile) {
        StrongSeatItems1[tile]->setChecked(Plays(PlayerOfTile(tile)));
    }
}

void TStrongLevel::SwitchtoStrong1Click() { host_.SwitchToStrong(); }

// Only the seat to move can have a search of its own under way: a person's strong hint, or a
// strong seat's move, which goes with the flag. The other seat's search goes on.
void TStrongLevel::StrongSeatClick(int32_t tile, bool strong) {
    const int32_t player = PlayerOfTile(tile);
    if (strong == Plays(player)) {
        ShowSeats();
        return;
    }
    if (strong && player == Game.CurrentPlayer && HumanToMove()) {
        host_.SwitchToStrong();
        return;
    }
    if (player == Game.CurrentPlayer) {
        StopThinking();
    }
    if (strong) {
        Game.PlayerType[player] = PlayerTypeOf(TLevel::Strong);
    }
    SetSeat(player, strong);
    host_.SeatsChanged();
}

void TStrongLevel::StrongHint1Click() {
    if (!HumanToMove() || Game.Outcome != goPlaying || Game.HintType == htNone) {
        return;
    }
    if (search_.Running()) {
        return;
    }
    host_.ShowStatus(ThinkingText);
    StartSearch(true);
}

void TStrongLevel::StrongTimeClick(int64_t moveMs) {
    moveMs_ = moveMs;
    SetPreference(MoveTimeKey, qint64(moveMs));
}

// The tick of a strong seat to move: it starts the search, and the tick that
// finds it done plays its move. A closed window starts none.
void TStrongLevel::Turn() {
    if (!search_.Running()) {
        if (host_.WindowShown()) {
            host_.ShowStatus(ThinkingText);
            StartSearch(false);
        }
        return;
    }
    assert(purpose_ == TPurpose::Move);
    if (!search_.Done()) {
        return;
    }
    assert(IsPositionOfGame(search_.Position()));  // every change of position drops it
    const TCellPos cell = CellOf(search_.Take());
    ShowThinking(false);
    host_.PlayMove(cell);
}

// The tick of a human to move: a strong hint that is done is shown as Hint shows its own.
// A move's search waits while "Stop game ?" has made its seat human for the question.
void TStrongLevel::HintTurn() {
    if (!search_.Done() || purpose_ != TPurpose::Hint) {
        return;
    }
    assert(IsPositionOfGame(search_.Position()));  // every change of position drops it
    const TSearchResult result = search_.Take();
    ShowThinking(false);
    Game.HintCell = CellOf(result);
    HintReason = StrongReason(result);
    Game.HintShown = true;
    host_.ShowHint();
}

void TStrongLevel::StartSearch(bool forHint) {
    purpose_ = forHint ? TPurpose::Hint : TPurpose::Move;
    TSearchLimits limits = StrongLimits(moveMs_);
    limits.Explains = forHint;  // the hint's reason says what the search found
    search_.Start(limits);
    ShowThinking(true);
}

bool TStrongLevel::DropSearch() {
    if (!search_.Running()) {
        return false;
    }
    search_.Drop();
    ShowThinking(false);
    return true;
}

// The status line says so in words; the board shows the busy pointer and
// tells assistive technology that it is busy.
void TStrongLevel::ShowThinking(bool thinking) {
    if (thinking) {
        board_->setCursor(Qt::BusyCursor);
    } else {
        board_->unsetCursor();
    }
    accessibility_->SetBusy(thinking);
}

void TStrongLevel::StopThinking() {
    if (DropSearch()) {
        host_.ShowNextPlayer();
    }
}

}  // namespace gridmoor
