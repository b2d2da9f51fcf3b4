// The record checks of the soak: each one passes on positions the rules reach
// and fires on a record broken in its particular way.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ai/ChooseMove.h"
#include "game/GameState.h"
#include "game/Moves.h"
#include "game/Settings.h"
#include "tools/Invariants.h"
#include "tools/SelfPlay.h"

namespace gridmoor {
namespace {

using Picture = std::vector<std::string>;

// Plays a picture through PlaceTile on a 16 x 16 board: 'X' cross, 'O' circle,
// '.' empty, the top left of the picture on cell (0, 0). The tiles of player 0
// and player 1 alternate in row-major order; one lowercase letter marks the
// tile played last.
void PlayPicture(const Picture& rows, int32_t connect = 4, int32_t begin = btCross) {
    // Both seats get a computer type, yet no engine moves here: the tiles go down through the
    // PlaceTile calls below.
    ApplySettings(TSettings{16, 16, connect, {ptCOM2, ptCOM2}, htNone, begin});
    ClearGame();
    // One queue per player, because row-major order rarely matches the order of turns; the last
    // loop draws from the two in turn.
    std::vector<TCellPos> tiles[2];
    int32_t lastPlayer = -1;
    TCellPos last{};
    for (int32_t r = 0; r < static_cast<int32_t>(rows.size()); ++r) {
        for (int32_t c = 0; c < static_cast<int32_t>(rows[r].size()); ++c) {
            const char ch = rows[r][c];
            if (ch == '.') continue;
            const int32_t tile = ch == 'X' || ch == 'x' ? tileCross : tileCircle;
            // Which player owns a tile depends on who begins: with begin set to btCircle the
            // circles are the moves of player 0.
            const int32_t player = tile == TileOf(0) ? 0 : 1;
            if (ch == 'x' || ch == 'o') {
                lastPlayer = player;
                last = TCellPos{r, c};
            } else {
                tiles[player].push_back(TCellPos{r, c});
            }
        }
    }
    // The marked tile joins its player's queue after the scan, so it is played last wherever it
    // stands in the picture.
    if (lastPlayer >= 0) tiles[lastPlayer].push_back(last);
    const size_t moves = tiles[0].size() + tiles[1].size();
    // Player 0 moves first, so it has as many tiles as player 1 or one more. With other counts the
    // loop below would index past the end of a queue.
    ASSERT_TRUE(tiles[0].size() == tiles[1].size() || tiles[0].size() == tiles[1].size() + 1);
    // The marked tile has to belong to whoever moves last: with 7 moves that is (7 - 1) % 2 = 0,
    // player 0. A picture without a mark skips the test, which also keeps moves - 1 from wrapping
    // on an empty one.
    ASSERT_TRUE(lastPlayer < 0 || static_cast<size_t>(lastPlayer) == (moves - 1) % 2);
    for (size_t i = 0; i < moves; ++i) {
        // Move i is entry i / 2 of player i % 2: move 5 is the third tile of player 1.
        const TCellPos cell = tiles[i % 2][i / 2];
        PlaceTile(cell.Row, cell.Col);
    }
}

// A 16 x 16 board full of pairs laid so that no line is longer than 2.
Picture FullBoardWithoutLines() {
    Picture rows(16, std::string(16, '.'));
    for (int32_t r = 0; r < 16; ++r) {
        // Row 0 reads XXOOXXOO and row 1 OOXXOOXX, so columns alternate and diagonals change tile
        // after every second cell. Each row holds 8 of both tiles, 128 each in all, as the turn
        // order demands.
        for (int32_t c = 0; c < 16; ++c) rows[r][c] = (c / 2 + r) % 2 == 0 ? 'X' : 'O';
    }
    return rows;
}

// Played in the order (0,0), (0,3), (0,1), (1,0), (1,2): five moves, with player 1 to move next.
// The cases that index Moves or Board directly rely on this order.
const Picture InPlay = {
    "XX.O",
    "O.X.",
};

const Picture WonInARow = {
    "XXXx",
    "OOO.",
};

// Needs a connect length of 5 and circle to begin. With 4, the crosses in the third column would
// already win on the eighth move.
const Picture WonOnAColumnByCircle = {
    "O....", "O.X..", "O.X..", "O.X..", "o.X..",
};

// The last cross lands on (1,2), with one cross up to the right and two down to the left, so the
// win shows only when both sides are counted together.
const Picture WonOnAnAntiDiagonalFromTheMiddle = {
    "...X", "..x.", ".X..", "X...", "OOO.",
};

// Tiles went on after a line of five: legal for PlaceTile, never for a game.
const Picture PlayedOnAfterAWin = {
    "XXXXXxX",
    "O.O.O.O",
    ".O.O...",
};

// The crosses fill row 2 with their seventh tile, move 13 of 15; the marked tile then completes
// row 0 as well.
const Picture WonWithASecondLineElsewhere = {
    "XXXx....", "........", "XXXX....", "........", "O.O.O.O.", ".O.O.O..",
};

TEST(FirstBrokenInvariant, HoldsOnPositionsThatPlayReaches) {
    const struct {
        const char* Name;
        Picture Tiles;
        int32_t Connect;
        int32_t Begin;
        int32_t Outcome;
    } cases[] = {
        {"empty board", {}, 4, btCross, goPlaying},
        {"in play", InPlay, 4, btCross, goPlaying},
        {"won in a row", WonInARow, 4, btCross, goWon},
        {"won on a column by circle", WonOnAColumnByCircle, 5, btCircle, goWon},
        {"won on an anti-diagonal", WonOnAnAntiDiagonalFromTheMiddle, 4, btCross, goWon},
        {"drawn on a full board", FullBoardWithoutLines(), 4, btCross, goDrawn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        PlayPicture(c.Tiles, c.Connect, c.Begin);
        EXPECT_EQ(Game.Outcome, c.Outcome);
        // The message after << is evaluated only when the check fails, when there is a sentence to
        // print.
        EXPECT_EQ(FirstBrokenInvariant(), nullptr) << FirstBrokenInvariant();
        if (Game.MoveCount == 0) continue;
        // Taking back the winning or drawing move must also reopen the game, since an outcome that
        // no longer fits the board is itself reported.
        TakeBack();  // Step Back, also out of a finished game
        EXPECT_EQ(FirstBrokenInvariant(), nullptr) << FirstBrokenInvariant();
    }
}

// One way to damage a sound record: Break alters the global Game after Tiles has been played.
struct BrokenCase {
    const char* Name;
    Picture Tiles;
    std::function<void()> Break;
    const char* Expected;  // part of the sentence
};

void ExpectCaught(const BrokenCase& c) {
    SCOPED_TRACE(c.Name);
    // The defaults apply, so pictures used in a BrokenCase must suit a connect length of 4 with
    // cross to begin.
    PlayPicture(c.Tiles);
    // The record has to be sound first, or the sentence found below could come from the picture
    // instead of from Break.
    ASSERT_EQ(FirstBrokenInvariant(), nullptr) << FirstBrokenInvariant();
    c.Break();
    const char* broken = FirstBrokenInvariant();
    ASSERT_NE(broken, nullptr);
    EXPECT_NE(std::string(broken).find(c.Expected), std::string::npos) << broken;
}

TEST(FirstBrokenInvariant, CatchesABrokenBoardOrMoveList) {
    // Most breaks touch one thing so that the intended check answers. "same cell twice" copies a
    // move of the same player, so the tile still fits the turn. "a move forgotten" drops two
    // moves, 5 to 3, so the parity behind CurrentPlayer stays right and the two orphaned tiles are
    // what is found.
    const BrokenCase cases[] = {
        {"stray tile", InPlay, [] { Game.Board[5][5] = tileCross; }, "not in Moves"},
        {"tile outside the board", InPlay, [] { Game.Board[3][16] = tileCircle; },
         "outside the board"},
        {"tile in an unused row", InPlay, [] { Game.Board[40][0] = tileCross; },
         "outside the board"},
        {"occupancy word stale", InPlay, [] { Game.Occupied[1] &= ~uint64_t{1}; }, "Occupied"},
        {"occupancy of an empty cell", InPlay, [] { Game.Occupied[9] |= uint64_t{1} << 9; },
         "Occupied"},
        {"highlight stored", InPlay, [] { Game.Board[1][1] = tileHighlight; }, "code other than"},
        {"move off the board", InPlay,
         [] {
             Game.Moves[2] = {0, -1};
         },
         "a move lies off the board"},
        {"same cell twice", InPlay, [] { Game.Moves[2] = Game.Moves[0]; }, "same cell"},
        {"moves out of turn", InPlay, [] { std::swap(Game.Moves[0], Game.Moves[1]); },
         "tile of the player"},
        {"tile of the wrong side", InPlay, [] { Game.Board[0][3] = tileCross; },
         "tile of the player"},
        {"a move forgotten", InPlay, [] { Game.MoveCount -= 2; }, "not in Moves"},
        {"MoveCount negative", InPlay, [] { Game.MoveCount = -1; }, "MoveCount"},
        {"MoveCount beyond the board", InPlay, [] { Game.MoveCount = 16 * 16 + 1; }, "MoveCount"},
        {"CurrentPlayer wrong", InPlay, [] { Game.CurrentPlayer ^= 1; }, "CurrentPlayer"},
        {"RunCount one too high", InPlay, [] { ++Game.RunCount[0][2]; }, "RunCount"},
        {"RunCount of the other side", InPlay, [] { --Game.RunCount[1][2]; }, "RunCount"},
        {"RunCount of a long run", InPlay, [] { Game.RunCount[1][64] = 1; }, "RunCount"},
    };
    // Each case replays its picture from a cleared game; damage that survived the reset would fail
    // the soundness check of the next case.
    for (const BrokenCase& c : cases) ExpectCaught(c);
}

TEST(FirstBrokenInvariant, CatchesSettingsOutOfRange) {
    // The empty pictures place no tile, so the setting is the only thing wrong. The two PlayerType
    // cases also require the sentence to name the right seat.
    const BrokenCase cases[] = {
        {"SizeY", {}, [] { Game.SizeY = 33; }, "SizeY"},
        {"SizeX", {}, [] { Game.SizeX = 15; }, "SizeX"},
        {"ConnectLength", {}, [] { Game.ConnectLength = 9; }, "ConnectLength"},
        {"PlayerType[0]", {}, [] { Game.PlayerType[0] = -1; }, "PlayerType[0]"},
        {"PlayerType[1]", {}, [] { Game.PlayerType[1] = 3; }, "PlayerType[1]"},
        {"HintType", {}, [] { Game.HintType = 3; }, "HintType"},
        {"BeginTile", {}, [] { Game.BeginTile = 2; }, "BeginTile"},
    };
    for (const BrokenCase& c : cases) ExpectCaught(c);
}

TEST(FirstBrokenInvariant, CatchesAnOutcomeThatDisagreesWithTheBoard) {
    // Only Outcome is altered here; board, moves and counts still agree with each other.
    const BrokenCase cases[] = {
        {"unknown outcome", InPlay, [] { Game.Outcome = 3; }, "not playing, won or drawn"},
        {"won without a line", InPlay, [] { Game.Outcome = goWon; }, "completes no line"},
        {"drawn with cells left", InPlay, [] { Game.Outcome = goDrawn; }, "not full"},
        {"line left in play", WonInARow, [] { Game.Outcome = goPlaying; }, "not won"},
        {"full board in play", FullBoardWithoutLines(), [] { Game.Outcome = goPlaying; },
         "full board"},
    };
    for (const BrokenCase& c : cases) ExpectCaught(c);
}

// Records that PlaceTile makes when its callers let play go on after a win.
TEST(FirstBrokenInvariant, CatchesPlayAfterTheGameWasWon) {
    // There is no Break: playing the picture already yields the faulty record, which ExpectCaught
    // would reject at its soundness check.
    const struct {
        const char* Name;
        Picture Tiles;
        const char* Expected;
    } cases[] = {
        {"second line elsewhere", WonWithASecondLineElsewhere,
         "a line of ConnectLength lies away from the last move"},
        {"line lengthened", PlayedOnAfterAWin,
         "a line of ConnectLength stood before the last move"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        PlayPicture(c.Tiles);
        // The last move completes a line in both pictures, so the outcome alone looks like an
        // ordinary win.
        ASSERT_EQ(Game.Outcome, goWon);
        const char* broken = FirstBrokenInvariant();
        ASSERT_NE(broken, nullptr);
        // Compared whole, because both sentences begin with the same words and a part could match
        // the wrong one.
        EXPECT_STREQ(broken, c.Expected);
    }
}

TEST(FirstBrokenInvariant, CatchesAWinLineThatIsNotTheLine) {
    // The sound WinLine is (0,0), (0,1), (0,2), (0,3). Each case spoils one property and expects
    // the sentence for that property.
    const BrokenCase cases[] = {
        {"cell off the board", WonInARow, [] { Game.WinLine[0].Row = -1; },
         "WinLine holds a cell off the board"},
        {"gap in the line", WonInARow, [] { Game.WinLine[2].Col = 3; }, "not consecutive"},
        {"bent line", WonInARow,
         [] {
             // The first three cells stay in row 0 and the fourth drops to row 1, so the step
             // changes direction.
             Game.WinLine[3] = TCellPos{1, 3};
         },
         "not consecutive"},
        {"right to left", WonInARow,
         [] {
             // The same four cells in reverse: neighbours still touch, but the order along the
             // line is part of the rule.
             std::swap(Game.WinLine[0], Game.WinLine[3]);
             std::swap(Game.WinLine[1], Game.WinLine[2]);
         },
         "not consecutive"},
        {"one row down", WonInARow,
         [] {
             // The cells become (1,0) to (1,3), still on the board and in step, but they hold
             // three circles and an empty cell.
             for (TCellPos& cell : Game.WinLine) ++cell.Row;
         },
         "winner's tile"},
        {"shifted along the row", WonInARow,
         [] {
             // The cells become (0,1) to (0,4); only the last is wrong, as (0,4) is empty, so the
             // check has to read the line to its end.
             for (TCellPos& cell : Game.WinLine) ++cell.Col;
         },
         "winner's tile"},
    };
    for (const BrokenCase& c : cases) ExpectCaught(c);
}

// A record that only PlaceTile without its callers' tests makes: the longer line
// holds cells that leave the last move out.
TEST(FirstBrokenInvariant, CatchesAWinLineWithoutTheLastMove) {
    PlayPicture(PlayedOnAfterAWin);
    // Columns 0 to 3 are crosses in step, so the line passes the other WinLine checks, but the
    // last move was (0,5). The older line in this record would also be reported, so the WinLine
    // sentence has to come first.
    for (int32_t i = 0; i < 4; ++i) Game.WinLine[i] = TCellPos{0, i};
    const char* broken = FirstBrokenInvariant();
    ASSERT_NE(broken, nullptr);
    EXPECT_STREQ(broken, "WinLine does not hold the last move");
}

TEST(FirstBrokenInvariant, IgnoresWinLineEntriesBeyondConnectLength) {
    PlayPicture(WonInARow);
    // With a connect length of 4 only entries 0 to 3 count; these values lie off the board and
    // would be reported if they were read.
    for (int32_t i = 4; i < MaxConnect; ++i) Game.WinLine[i] = TCellPos{-7, 99};
    EXPECT_EQ(FirstBrokenInvariant(), nullptr) << FirstBrokenInvariant();
}

TEST(LongestLineThrough, CountsTheCellItselfAndLikeTilesOnBothSides) {
    PlayPicture(
        {
            "XX.XXX",
            "O.O.O.",
            ".O.O..",
        },
        8);
    // Cell (0,2) is empty and is counted as if it held a cross: two on the left, itself and three
    // on the right make 6.
    EXPECT_EQ(LongestLineThrough(0, 2, tileCross), 6);
    // Along this one direction no cross adjoins the cell, so it counts itself alone.
    EXPECT_EQ(LineThrough(0, 2, 1, tileCross), 1);
    EXPECT_EQ(LongestLineThrough(0, 2, tileCircle), 2);  // with (1, 2) below
    // In the far corner the count has to stop at the edge of the board.
    EXPECT_EQ(LongestLineThrough(15, 15, tileCross), 1);
}

TEST(FirstChangeSince, NamesWhatAMoveChoiceMustNotChange) {
    // Sentences are compared whole, and the first difference decides: PlaceTile also alters Moves
    // and MoveCount, yet the board is what must be named.
    const struct {
        const char* Name;
        std::function<void()> Change;
        const char* Expected;
    } cases[] = {
        {"a tile placed", [] { PlaceTile(5, 5); }, "Board changed"},
        {"a move rewritten",
         [] {
             // Turns (0,3) into (3,0) in the list alone; the board keeps its tile. A move with
             // equal row and column would come out unchanged.
             Game.Moves[1] = TCellPos{Game.Moves[1].Col, Game.Moves[1].Row};
         },
         "Moves changed"},
        {"the turn passed", [] { Game.CurrentPlayer ^= 1; }, "CurrentPlayer changed"},
        {"the outcome", [] { Game.Outcome = goDrawn; }, "Outcome changed"},
        {"the run counts", [] { ++Game.RunCount[1][3]; }, "RunCount changed"},
        {"the move count", [] { --Game.MoveCount; }, "MoveCount changed"},
    };
    static PositionSnapshot before;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        PlayPicture(InPlay);
        // Refilled after each replay, so a change made by one case does not count against the
        // next.
        TakeSnapshot(before);
        ASSERT_EQ(FirstChangeSince(before), nullptr);
        c.Change();
        const char* change = FirstChangeSince(before);
        ASSERT_NE(change, nullptr);
        EXPECT_STREQ(change, c.Expected);
    }
}

// Trial moves leave entries of Moves beyond MoveCount and WinLine behind; those are no change.
TEST(FirstChangeSince, AcceptsWhatTrialMovesLeaveBehind) {
    static PositionSnapshot before;
    PlayPicture(InPlay);
    TakeSnapshot(before);
    // A circle and then a cross, moves 6 and 7; the two TakeBack calls return MoveCount to 5 and
    // leave their entries behind.
    PlaceTile(0, 2);
    PlaceTile(1, 1);
    TakeBack();
    TakeBack();
    EXPECT_EQ(FirstChangeSince(before), nullptr);
    for (const int32_t level : {ptCOM1, ptCOM2}) {
        // The chosen move is ignored, as only side effects matter. Nothing is reset between the
        // levels, so both are held to the same snapshot.
        ChooseMove(level);
        EXPECT_EQ(FirstChangeSince(before), nullptr);
    }
}

}  // namespace
}  // namespace gridmoor
