// Arbitrary bytes as an SGF collection, as Open, Paste, gridmoor-record and
// gridmoor-match --openings read it: every game accepted is on its board with
// its moves checked, writes (where SGF can name its cells) and reads back as
// itself, and its opening is part of its moves; a refusal names a line of the
// text or none; Game is never changed by reading.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "fuzz/GameInProgress.h"
#include "game/GameState.h"
#include "game/Moves.h"
#include "game/Settings.h"
#include "records/GameRecord.h"
#include "records/RecordText.h"
#include "records/SgfText.h"

namespace {

using namespace gridmoor;

using namespace gridmoor::fuzz;

void CheckGame(const TSgfGame& game) {
    const TGameRecord& record = game.Record;
    Check(record.ConnectLength == 5, "SGF games are lines of five");
    Check(game.OpeningMoves <= record.Moves.size(), "the opening is part of the moves");
    Check(static_cast<int64_t>(record.Moves.size()) <= int64_t{record.SizeY} * record.SizeX,
          "no more moves than cells");
    if (record.SizeX > 26 || record.SizeY > 26) return;
    Check(ReadSgfText(WriteSgfText(game)) == std::vector<TSgfGame>{game},
          "a game writes and reads back as itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = (StartGameInProgress(), true);
    (void)started;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const std::vector<TSgfGame> games = ReadSgfText(text);
        Check(GameUnchanged(), "reading leaves Game as it was");
        Check(!games.empty(), "a collection holds a game");
        for (const TSgfGame& game : games) CheckGame(game);
        Check(ReadGameText(text) == games.front().Record, "the window opens the first game");
    } catch (const ERecordError& error) {
        Check(GameUnchanged(), "a refusal leaves Game as it was");
        Check(error.Line() >= 0 && error.Line() <= LineCount(text),
              "the error names a line of the text", error.Reason());
        Check(!error.Reason().empty() && error.Reason().size() < 300,
              "the reason is short and says something");
    }
    return 0;
}
