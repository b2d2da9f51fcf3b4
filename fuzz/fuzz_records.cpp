// Arbitrary bytes as a game record or PSQ text, as Open and Paste read them:
// an accepted record writes and reads back as itself and loads as the game it
// states; a refused one names a line of the text; Game is never changed by reading.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "fuzz/GameInProgress.h"
#include "game/GameState.h"
#include "game/Moves.h"
#include "game/Settings.h"
#include "records/PsqText.h"
#include "records/RecordText.h"
#include "records/Replay.h"

namespace {

using namespace gridmoor;

using namespace gridmoor::fuzz;

void CheckRefusal(const ERecordError& error, std::string_view text) {
    Check(GameUnchanged(), "a refused record leaves Game as it was");
    Check(error.Line() >= 0 && error.Line() <= LineCount(text),
          "the error names a line of the text");
    Check(!error.Reason().empty() && error.Reason().size() < 300,
          "the reason is short and says something");
}

TRecordResult ResultOfLoadedGame() {
    if (Game.Outcome == goDrawn) return TRecordResult::Draw;
    if (Game.Outcome == goPlaying) return TRecordResult::Unfinished;
    return TileOf((Game.MoveCount - 1) % 2) == tileCross ? TRecordResult::CrossWins
                                                         : TRecordResult::CircleWins;
}

void CheckAccepted(const TGameRecord& record, std::string_view text) {
    Check(GameUnchanged(), "reading a record leaves Game as it was");
    Check(static_cast<int64_t>(record.Moves.size()) <= int64_t{record.SizeY} * record.SizeX,
          "no more moves than cells");
    TGameRecord withoutFooter = record;
    withoutFooter.Psq = {};
    Check(ReadGameText(WriteRecordText(record)) == withoutFooter,
          "our format reads back as written, all but the PSQ footer");
    if (LooksLikePsq(text)) {
        TGameRecord withEndCode = record;
        withEndCode.Psq.EndCode = PsqEndCode(record);
        Check(ReadGameText(WritePsqText(record)) == withEndCode,
              "a PSQ game reads back as written, with its end code");
    }

    LoadRecord(record);
    Check(Game.MoveCount == static_cast<int32_t>(record.Moves.size()), "every move is loaded");
    Check(ResultOfLoadedGame() == record.Result, "the loaded game has the stated result");
    Check(RecordOfGame().Moves == record.Moves, "the loaded game gives back its moves");
    RestoreGameInProgress();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = (StartGameInProgress(), true);
    (void)started;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // Our reader alone, before any replay: what it accepts it writes back as read.
    try {
        const TGameRecord record = ReadRecordText(text);
        Check(ReadRecordText(WriteRecordText(record)) == record,
              "parsed records write back as read");
    } catch (const ERecordError& error) {
        CheckRefusal(error, text);
    }

    try {
        CheckAccepted(ReadGameText(text), text);
    } catch (const ERecordError& error) {
        CheckRefusal(error, text);
    }
    return 0;
}
