// SGF as match managers write it: collections of games in their real form,
// each checked by replay; what cannot be played is refused with its line; what
// we write reads back as written.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "game/Moves.h"
#include "game/Settings.h"
#include "records/RecordText.h"
#include "records/Replay.h"
#include "records/SgfText.h"

namespace gridmoor {
namespace {

// Two games of a match on 20 x 20, as a command-line manager appends them:
// three opening moves, then timed moves; black wins the first on a line, white
// the second on time (its moves show no end).
const std::string Match =
    "(;FF[4]GM[4]DT[2026.12.18 20:00:00]RO[1.1]RU[0]SZ[20]PB[alpha]PW[beta]RE[B+1]TE[Black win "
    "by five connection]\n"
    ";B[jj]C[opening move];W[kk]C[opening move];B[jk]C[opening move]\n"
    ";W[ll]C[12ms];B[jl]C[8ms];W[mm]C[3ms];B[jm]C[9ms];W[nn]C[1ms];B[jn]C[4ms])\n"
    "\n"
    "(;FF[4]GM[4]DT[2026.12.18 20:00:01]RO[1.2]RU[0]SZ[20]PB[beta]PW[alpha]RE[W+1]TE[White win "
    "by time forfeit]\n"
    ";B[jj]C[opening move];W[kk]C[opening move];B[jk]C[opening move]\n"
    ";W[ll]C[10ms])\n\n";

// One whole game as gridmoor-match appends it.
const std::string Whole = "(;FF[4]GM[4]SZ[20]RU[0]PB[a]PW[b]\n;B[jj]C[opening move];W[kk])\n";

// One row of the table. Games counts the whole text, while the other expected values, from Rows to
// Result, are checked on its first game alone.
struct TGoodSgf {
    const char* Name;
    std::string Text;
    size_t Games;
    int32_t Rows, Cols;  // of the first game
    std::vector<TCellPos> Moves;
    // Expected number of leading moves marked C[opening move]. In Match that is three of the nine
    // moves, since the later ones carry times such as C[12ms].
    size_t OpeningMoves;
    TRecordResult Result;
};

// SGF gives the column letter first and the cells here give the row first, both counted from a as
// 0: B[jk] is {10, 9}. Capitals go on after z, so B is 26 + 1 = 27 and Z is 51, which makes B[Ba]
// {0, 27}. Match has to stay defined above this table, because both are filled at start-up in the
// order they are defined.
const TGoodSgf GoodSgfs[] = {
    {"MatchCollection",
     Match,
     2,
     20,
     20,
     {{9, 9}, {10, 10}, {10, 9}, {11, 11}, {11, 9}, {12, 12}, {12, 9}, {13, 13}, {13, 9}},
     3,
     TRecordResult::CrossWins},
    // Comments with escaped brackets and a backslash line break; CR LF ends.
    {"EscapesAndLineBreaks",
     "(;GM[4]SZ[16]C[a note \\] with [brackets\\]\r\nand two lines]\r\n;B[hh]C[soft \\\r\nbreak]"
     ";W[ii]C[\\\\])",
     1,
     16,
     16,
     {{7, 7}, {8, 8}},
     0,
     TRecordResult::Unfinished},
    // Columns by rows, upper-case letters past z, and tt an ordinary cell.
    {"WideBoardUpperCase",
     "(;FF[4]GM[4]SZ[60:20];B[Ba];W[tt];B[Zt])",
     1,
     20,
     60,
     {{0, 27}, {19, 19}, {19, 51}},
     0,
     TRecordResult::Unfinished},
    // Variations: the first is the game.
    {"Variations",
     "(;SZ[20];B[aa](;W[bb];B[cc])(;W[dd]))",
     1,
     20,
     20,
     {{0, 0}, {1, 1}, {2, 2}},
     0,
     TRecordResult::Unfinished},
    // Old files name properties with small letters too.
    {"OldIdentifiers",
     "(;GaMe[4]SiZe[20];Black[jj];White[kk])",
     1,
     20,
     20,
     {{9, 9}, {10, 10}},
     0,
     TRecordResult::Unfinished},
};

// GoogleTest finds this overload through the namespace of TGoodSgf and prints the row's name in
// messages instead of its raw bytes.
void PrintTo(const TGoodSgf& c, std::ostream* out) { *out << c.Name; }

class GoodSgf : public ::testing::TestWithParam<TGoodSgf> {};

// The size check is an ASSERT because games[0] is read right after it, and a wrong count must end
// the test there. ReadGameText without a number must give the same record as the first game of the
// collection.
TEST_P(GoodSgf, OpensCheckedByReplayAndWritesBackTheSame) {
    const TGoodSgf& c = GetParam();
    ASSERT_TRUE(LooksLikeSgf(c.Text));
    const std::vector<TSgfGame> games = ReadSgfText(c.Text);
    ASSERT_EQ(games.size(), c.Games);
    const TGameRecord& first = games[0].Record;
    EXPECT_EQ(first.SizeY, c.Rows);
    EXPECT_EQ(first.SizeX, c.Cols);
    EXPECT_EQ(first.ConnectLength, 5);
    EXPECT_EQ(first.Moves, c.Moves);
    EXPECT_EQ(games[0].OpeningMoves, c.OpeningMoves);
    EXPECT_EQ(first.Result, c.Result);
    EXPECT_EQ(ReadGameText(c.Text), first);
    // The writer has only the letters a to z for a side, so the 60-column row is read but not
    // written back. Games inside the limit are written one at a time, and the text must read back
    // as exactly one equal game.
    if (c.Cols <= 26 && c.Rows <= 26) {
        for (const TSgfGame& game : games)
            EXPECT_EQ(ReadSgfText(WriteSgfText(game)), std::vector<TSgfGame>{game});
    }
}

// Name becomes part of the test's name, so it has to be unique in the table and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(RealForms, GoodSgf, ::testing::ValuesIn(GoodSgfs),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SgfCollection, EachGameKeepsItsPlayersAndItsStatedResult) {
    const std::vector<TSgfGame> games = ReadSgfText(Match);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].Black, "alpha");
    EXPECT_EQ(games[0].White, "beta");
    EXPECT_EQ(games[0].Result, "B+1");
    EXPECT_EQ(games[1].Black, "beta");
    // Lost on time: the result is information, the replay finds the game unfinished.
    EXPECT_EQ(games[1].Result, "W+1");
    EXPECT_EQ(games[1].Termination, "White win by time forfeit");
    EXPECT_EQ(games[1].Record.Result, TRecordResult::Unfinished);
    EXPECT_EQ(games[1].OpeningMoves, 3u);
    // Callers number games from 1 while the vector counts from 0, so game 2 is games[1].
    EXPECT_EQ(ReadGameText(Match, 2), games[1].Record);
    // Loading game 1 leaves it on Game, though game 2 is replayed after it.
    EXPECT_EQ(LoadGameText(Match, 1), games[0].Record);
    // Only the moves are compared, so the seats and other settings held on Game play no part in
    // this check.
    EXPECT_EQ(RecordOfGame().Moves, games[0].Record.Moves);
    EXPECT_EQ(Game.Outcome, goWon);
    EXPECT_EQ(LoadGameText(Match, 2), games[1].Record);
    EXPECT_EQ(RecordOfGame().Moves, games[1].Record.Moves);
    // The numbers just outside the valid range 1 to 2. Both the reading and the loading call must
    // refuse them with the same message.
    for (const int32_t missing : {0, 3}) {
        for (const bool load : {false, true}) {
            try {
                if (load)
                    LoadGameText(Match, missing);
                else
                    ReadGameText(Match, missing);
                ADD_FAILURE() << "game " << missing << " was found";
            } catch (const ERecordError& error) {
                EXPECT_EQ(RecordErrorText("m.sgf", error),
                          "m.sgf: the text holds 2 games, so no game " + std::to_string(missing));
            }
            // Game 2 was the last one loaded, so its moves must still be on Game after each
            // refusal. This check depends on the loads above staying in their order.
            EXPECT_EQ(RecordOfGame().Moves, games[1].Record.Moves) << "game " << missing;
        }
    }
}

// One text that must be refused, with the whole message expected, so a change of wording in the
// reader has to be repeated here.
struct TBadSgf {
    const char* Name;
    std::string Text;
    std::string Error;  // for the file "m.sgf"
};

const TBadSgf BadSgfs[] = {
    {"Pass", "(;SZ[20]\n;B[jj]\n;W[])", "m.sgf, line 3: a pass, W[], is not played by Gridmoor"},
    {"SetupStones", "(;SZ[20]AB[aa][bb]AW[cc];B[jj])",
     "m.sgf, line 1: setup stones (AB[...]) are not played by Gridmoor: a game is its moves, B "
     "first"},
    {"Renju", "(;GM[4]RU[4]SZ[15];B[hh])",
     "m.sgf, line 1: rule RU[4] is not played by Gridmoor, which plays RU[0] only: five or more "
     "in a row win"},
    {"LongPropertyName", "(;SZ[20];" + std::string(40, 'D') + ")",
     "m.sgf, line 1: the property " + std::string(24, 'D') + "... has no value \"[...]\""},
    {"Go", "(;GM[1]SZ[19];B[pd])", "m.sgf, line 1: GM[1] is another game; gomoku is GM[4]"},
    {"SmallBoard", "(;GM[4]SZ[15];B[hh])",
     "m.sgf, line 1: the board 15 is outside Gridmoor's sizes (16 to 64 columns, 16 to 32 rows)"},
    {"TooManyRows", "(;SZ[20:40])",
     "m.sgf, line 1: the board 20:40 is outside Gridmoor's sizes (16 to 64 columns, 16 to 32 "
     "rows)"},
    {"NoSize", "(;GM[4];B[hh])", "m.sgf, line 1: the game gives no board size, SZ[...]"},
    {"BadSize", "(;SZ[big])",
     "m.sgf, line 1: SZ[big] is no board size (SZ[20] or SZ[columns:rows])"},
    {"WhiteFirst", "(;SZ[20];W[jj])",
     "m.sgf, line 1: move 1 is W's, but B and W take turns, B first"},
    {"OffTheBoard", "(;SZ[20]\n;B[jj]\n;W[uj])",
     "m.sgf, line 3: move 2 (10,21) is off the board (20 rows, 20 columns)"},
    {"NotACell", "(;SZ[20];B[j10])",
     "m.sgf, line 1: B[j10] is not a cell (two letters, the column first)"},
    {"TwoMovesInANode", "(;SZ[20];B[jj]W[kk])", "m.sgf, line 1: a node holds more than one move"},
    {"CellTaken", "(;SZ[20];B[jj];W[jj])",
     "m.sgf, line 1: move 2 (10,10) goes on a cell that move 1 took"},
    {"UnclosedValue", "(;SZ[20]\n;B[jj]C[never\nclosed)",
     "m.sgf, line 2: a value \"[...\" is never closed"},
    {"UnclosedTree", "(;SZ[20];B[jj]", "m.sgf, line 1: a game tree is not closed with \")\""},
    {"TextAround", "(;SZ[20])\nnotes\n",
     "m.sgf, line 2: an SGF collection holds only game trees \"(;...)\""},
    {"EmptyTree", "()", "m.sgf, line 1: a game tree begins with a node, \";\""},
    {"DeepVariations", std::string(101, '(') + ";SZ[20]" + std::string(101, ')'),
     "m.sgf, line 1: a game tree begins with a node, \";\""},
    {"SecondGameBad", Match + "(;SZ[20]\n\n;B[jj];W[])",
     "m.sgf, line 11: game 3: a pass, W[], is not played by Gridmoor"},
    // A game cut short by a full disk, and the next match's game appended after it: cut
    // between nodes, inside a value of the root, inside a move's comment.
    {"BrokenOffBetweenNodes", "(;FF[4]GM[4]SZ[20]RU[0]\n;B[jj];W[kk]" + Whole,
     "m.sgf, line 2: the game tree of line 1 is broken off: another game (FF[...]) begins "
     "inside it"},
    {"BrokenOffInTheRoot", Match + "(;FF[4]GM[4]SZ[20]RU[0]PB[pbrain-a" + Whole + Whole,
     "m.sgf, line 9: the game tree of line 9 is broken off: another game (GM[...]) begins "
     "inside it"},
    {"BrokenOffInAComment", "(;FF[4]GM[4]SZ[20]RU[0]\n;B[jj]C[opening mo" + Whole,
     "m.sgf, line 2: the game tree of line 1 is broken off: another game (GM[...]) begins "
     "inside it"},
};

void PrintTo(const TBadSgf& c, std::ostream* out) { *out << c.Name; }

class BadSgf : public ::testing::TestWithParam<TBadSgf> {};

// The board of 18 x 30, lines of six and the placed tile match no game in the table, so anything a
// refused text leaves on Game shows up. The snapshot is taken once, before both passes, and
// compared byte by byte, which covers every field. It needs TGameState to stay trivially copyable;
// a string or vector member would break the memcpy.
TEST_P(BadSgf, IsRefusedWithItsLineAndLeavesTheGameAlone) {
    StoreSettings(TSettings{18, 30, 6, {ptCOM1, ptHuman}, htCOM2, btCircle});
    ClearGame();
    PlaceTile(2, 3);
    TGameState before;
    std::memcpy(&before, &Game, sizeof Game);
    // Reading checks on a scratch game; loading replays game 1 on Game itself.
    for (const bool load : {false, true}) {
        try {
            if (load)
                LoadGameText(GetParam().Text);
            else
                ReadGameText(GetParam().Text);
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the state of Game is still compared afterwards.
            ADD_FAILURE() << "the SGF was accepted";
        } catch (const ERecordError& error) {
            // The exception does not know the file's name; RecordErrorText puts it in front, which
            // is why the expected texts begin with "m.sgf".
            EXPECT_EQ(RecordErrorText("m.sgf", error), GetParam().Error);
        }
        EXPECT_EQ(std::memcmp(&before, &Game, sizeof Game), 0) << (load ? "load" : "read");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BadSgf, ::testing::ValuesIn(BadSgfs),
                         [](const auto& info) { return std::string(info.param.Name); });

// The expected text fixes the layout as well as the content: opening moves share one line, and the
// moves after them start a new one. Result and Termination stay empty here, and no RE or TE is
// written for them.
TEST(WriteSgfText, WritesTheManagersFormAndRefusesWhatItCannotName) {
    TSgfGame game;
    // Rows come before columns in the record, but SZ puts columns first, so 20 and 24 become
    // SZ[24:20]. The last cell {0, 23} is written xa: x is the column 23, a the row 0.
    game.Record = {20,
                   24,
                   5,
                   btCross,
                   {ptHuman, ptHuman},
                   TRecordResult::Unfinished,
                   {{9, 9}, {10, 10}, {0, 23}},
                   {},
                   {}};
    // Inside a value only the closing bracket and the backslash get a backslash in front; the
    // opening bracket stays as it is.
    game.Black = "pbrain-a [x]";
    game.White = "b\\c";
    game.OpeningMoves = 2;
    EXPECT_EQ(WriteSgfText(game),
              "(;FF[4]GM[4]SZ[24:20]RU[0]PB[pbrain-a [x\\]]PW[b\\\\c]\n"
              ";B[jj]C[opening move];W[kk]C[opening move]\n;B[xa])\n");
    EXPECT_EQ(ReadSgfText(WriteSgfText(game)), std::vector<TSgfGame>{game});

    // One column more than there are letters. The moves themselves would still fit, the furthest
    // being in column 23, so the refusal must come from the board's size.
    TSgfGame wide = game;
    wide.Record.SizeX = 27;
    TSgfGame six = game;
    six.Record.ConnectLength = 6;
    for (const TSgfGame& refused : {wide, six}) {
        try {
            WriteSgfText(refused);
            ADD_FAILURE() << "written";
        } catch (const ERecordError& error) {
            EXPECT_EQ(error.Line(), 0);
        }
    }
}

}  // namespace
}  // namespace gridmoor
