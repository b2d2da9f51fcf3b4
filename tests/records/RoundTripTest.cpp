// Seeded self-play games of several board shapes and line lengths, taken into
// records, written, read back and loaded: the same moves, board and result.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "game/GameState.h"
#include "game/Moves.h"
#include "game/Settings.h"
#include "records/PsqText.h"
#include "records/RecordText.h"
#include "records/Replay.h"
#include "tools/SelfPlay.h"

namespace gridmoor {
namespace {

struct TShape {
    // Rows come first, then columns and line length, so {20, 40, 5, ...} is a board of 20 rows and
    // 40 columns.
    TSettings Settings;
    // One seed serves the whole run of a shape, so a later game depends on the random numbers that
    // the earlier ones used up.
    unsigned Seed;
    int Games;
};

// The PSQ part of the test runs just for the two shapes with lines of five. Of these, 20x20 begins
// with circles, so it is the one that needs the sides swapped in AsPsqResult; 20x40 begins with
// crosses.
const TShape Shapes[] = {
    {{16, 16, 4, {ptCOM2, ptCOM2}, htNone, btCross}, 1, 12},
    {{20, 20, 5, {ptCOM1, ptCOM2}, htNone, btCircle}, 2, 12},
    {{20, 40, 5, {ptCOM2, ptCOM2}, htNone, btCross}, 3, 8},
    {{32, 64, 8, {ptCOM1, ptCOM1}, htNone, btCross}, 4, 4},
    {{32, 16, 7, {ptCOM2, ptCOM1}, htNone, btCircle}, 5, 6},
    {{17, 63, 6, {ptCOM1, ptCOM1}, htNone, btCross}, 6, 6},
};

TGameState Played;  // the game as self-play left it
TGameState Before;  // Game before a read, to compare after it

// Expects a finished game: whatever is not drawn counts as a win, and a winner other than crosses
// counts as circles.
TRecordResult ResultOf(const SelfPlayResult& result) {
    if (result.Outcome == goDrawn) return TRecordResult::Draw;
    return result.Winner == tileCross ? TRecordResult::CrossWins : TRecordResult::CircleWins;
}

// A PSQ game has crosses for the player who moved first.
TRecordResult AsPsqResult(const TGameRecord& record) {
    if (record.BeginTile == btCross) return record.Result;
    // Circles that began and won are crosses once read from PSQ, so CircleWins is expected back as
    // CrossWins, and the reverse.
    if (record.Result == TRecordResult::CrossWins) return TRecordResult::CircleWins;
    if (record.Result == TRecordResult::CircleWins) return TRecordResult::CrossWins;
    // A draw or an unfinished game names no side, so there is nothing to swap.
    return record.Result;
}

// Reading replays the moves to check them, and that must not touch the game in the window. The
// whole of Game is copied before the read and compared byte by byte after it.
TGameRecord ReadLeavingGameAlone(const std::string& text) {
    std::memcpy(&Before, &Game, sizeof Game);
    const TGameRecord record = ReadGameText(text);
    EXPECT_EQ(std::memcmp(&Before, &Game, sizeof Game), 0) << "reading changed Game";
    return record;
}

// The position LoadRecord builds is the one the game reached when played.
void ExpectSamePosition() {
    // Equal counts come first because the loop indexes both move lists. A failed ASSERT leaves
    // just this helper; the calling test goes on.
    ASSERT_EQ(Game.MoveCount, Played.MoveCount);
    for (int32_t i = 0; i < Game.MoveCount; ++i) ASSERT_EQ(Game.Moves[i], Played.Moves[i]) << i;
    EXPECT_EQ(std::memcmp(Game.Board, Played.Board, sizeof Game.Board), 0);
    EXPECT_EQ(std::memcmp(Game.Occupied, Played.Occupied, sizeof Game.Occupied), 0);
    EXPECT_EQ(std::memcmp(Game.RunCount, Played.RunCount, sizeof Game.RunCount), 0);
    EXPECT_EQ(Game.CurrentPlayer, Played.CurrentPlayer);
    ASSERT_EQ(Game.Outcome, Played.Outcome);
    // WinLine is compared for a won game alone, and just its first ConnectLength cells.
    if (Game.Outcome == goWon) {
        for (int32_t i = 0; i < Game.ConnectLength; ++i)
            EXPECT_EQ(Game.WinLine[i], Played.WinLine[i]) << i;
    }
}

class RecordRoundTrip : public ::testing::TestWithParam<TShape> {};

TEST_P(RecordRoundTrip, SelfPlayGamesComeBackAsTheyWerePlayed) {
    const TShape& shape = GetParam();
    ApplySettings(shape.Settings);
    // Seeded once, before the loop: seeding inside it would restart the same random numbers for
    // each game.
    std::srand(shape.Seed);
    for (int game = 0; game < shape.Games; ++game) {
        SCOPED_TRACE(game);
        // Needed again in each round, because the end of the last one left a human in the first
        // seat and another hint level in Game.
        ApplySettings(shape.Settings);
        const SelfPlayResult result = PlaySelfPlayGame();
        // Kept before ClearGame and LoadRecord overwrite Game; ExpectSamePosition compares against
        // this copy.
        std::memcpy(&Played, &Game, sizeof Game);

        const TGameRecord record = RecordOfGame();
        EXPECT_EQ(record.SizeY, shape.Settings.SizeY);
        EXPECT_EQ(record.SizeX, shape.Settings.SizeX);
        EXPECT_EQ(record.ConnectLength, shape.Settings.ConnectLength);
        EXPECT_EQ(record.BeginTile, shape.Settings.BeginTile);
        EXPECT_EQ(record.PlayerType[0], shape.Settings.PlayerType[0]);
        EXPECT_EQ(record.PlayerType[1], shape.Settings.PlayerType[1]);
        EXPECT_EQ(record.Result, ResultOf(result));
        ASSERT_EQ(static_cast<int32_t>(record.Moves.size()), result.Moves);

        EXPECT_EQ(ReadLeavingGameAlone(WriteRecordText(record)), record);

        // WritePsqText throws for any other line length.
        if (record.ConnectLength == 5) {
            const TGameRecord psq = ReadLeavingGameAlone(WritePsqText(record));
            // The cells and their order stay the same; what changes is which side is said to have
            // played them.
            EXPECT_EQ(psq.Moves, record.Moves);
            EXPECT_EQ(psq.Result, AsPsqResult(record));
            EXPECT_EQ(psq.BeginTile, btCross);
        }

        // Load into a game of other settings: the record's settings come in,
        // the seats and the hint level stay.
        StoreSettings(TSettings{16, 16, 4, {ptHuman, ptCOM1}, htCOM2, 1 - record.BeginTile});
        ClearGame();
        LoadRecord(record);
        EXPECT_EQ(Game.SizeY, record.SizeY);
        EXPECT_EQ(Game.SizeX, record.SizeX);
        EXPECT_EQ(Game.ConnectLength, record.ConnectLength);
        // The game was set up with 1 - record.BeginTile, so this holds only if LoadRecord brought
        // the value in.
        EXPECT_EQ(Game.BeginTile, record.BeginTile);
        EXPECT_EQ(Game.PlayerType[0], ptHuman);
        EXPECT_EQ(Game.PlayerType[1], ptCOM1);
        EXPECT_EQ(Game.HintType, htCOM2);
        ExpectSamePosition();
    }
}

// GoogleTest finds this by argument lookup and shows a failing parameter as, say, 20x40_L5_seed3
// instead of raw bytes.
void PrintTo(const TShape& shape, std::ostream* out) {
    const TSettings& s = shape.Settings;
    *out << s.SizeY << "x" << s.SizeX << "_L" << s.ConnectLength << "_seed" << shape.Seed;
}

INSTANTIATE_TEST_SUITE_P(Shapes, RecordRoundTrip, ::testing::ValuesIn(Shapes));

// A game stopped half way is a record too, with the player to move after it.
TEST(RecordOfGame, AnUnfinishedGameKeepsItsMovesAndComesBackToMove) {
    ApplySettings(TSettings{24, 30, 6, {ptCOM1, ptCOM2}, htNone, btCircle});
    std::srand(9);
    // A line of six needs at least 11 moves, six of the winner and five of the other side, so a
    // finished game has the 11 to keep. Taking back must remove at least the last move, or the
    // result below would not be Unfinished.
    PlaySelfPlayGame();
    while (Game.MoveCount > 11) TakeBack();
    std::memcpy(&Played, &Game, sizeof Game);
    const TGameRecord record = RecordOfGame();
    EXPECT_EQ(record.Result, TRecordResult::Unfinished);
    ASSERT_EQ(record.Moves.size(), 11u);

    const TGameRecord back = ReadLeavingGameAlone(WriteRecordText(record));
    EXPECT_EQ(back, record);
    ClearGame();
    LoadRecord(back);
    ExpectSamePosition();
    // After 11 moves, an odd number, the second seat is to move.
    EXPECT_EQ(Game.CurrentPlayer, 1);
}

}  // namespace
}  // namespace gridmoor
