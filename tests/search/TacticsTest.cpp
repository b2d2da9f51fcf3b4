// The tactics files of bench/tactics: they read, and every position in them is
// one the game can reach; and a regression guard: positions of them that the
// strong level solves today at a fixed node count, with margin, stay solved.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "bench/tactics/TacticsFile.h"
#include "search/SearchBoard.h"

namespace gridmoor {
namespace {

// Checks stored tactical positions in two ways. The files are read from disk and each position is
// replayed move by move on one shared board, which is reset for each, while a count is kept of
// each kind. A separate table of single lines is parsed, turned into search positions and given to
// a new searcher with a fixed node limit. There both the move played and the score decide whether
// a position counts as solved.
TTactics ReadFile(const std::string& name) {
    std::ifstream in(std::string(GRIDMOOR_TACTICS_DIR) + "/" + name);
    TTactics tactics;
    std::string error;
    // A file that does not open is never handed to the reader, so the message then ends after the
    // name with an empty error. The expectation does not stop the test: the caller still gets the
    // tactics, and its own checks run on them.
    EXPECT_TRUE(in && ReadTactics(in, tactics, error)) << name << ": " << error;
    return tactics;
}

// Each move on an empty cell of the board and none completing a line; no four
// on the board at the end; the solutions distinct empty cells.
void ExpectLegal(const TTactics& tactics, const TTactic& tactic, TSearchBoard& board) {
    // The caller passes the same board for every position, so the stones of the one before must go
    // first.
    board.Reset(tactics.Rows, tactics.Cols, tactics.Connect);
    for (const TSearchMove& m : tactic.Moves) {
        // Coordinates are checked before they become a cell, as the later checks and Play rely on
        // a cell of the board. A failed assertion leaves only this function; the caller goes on to
        // the next position.
        ASSERT_TRUE(board.OnBoard(m.Row, m.Col)) << m.Row << "," << m.Col;
        const int32_t cell = TSearchBoard::CellOf(m.Row, m.Col);
        ASSERT_TRUE(board.IsEmpty(cell)) << m.Row << "," << m.Col;
        // Asked before the stone is played and for the side about to play it: a move that
        // completes a line would have ended the game, so no later move could follow it.
        ASSERT_NE(board.Level(cell, board.SideToMove()), clWin) << m.Row << "," << m.Col;
        board.Play(cell);
    }
    // Fives(side) holds the cells where that side would complete its line. Both must be empty, or
    // the answer would merely be to complete a line or block one.
    EXPECT_EQ(board.Fives(0).Size() + board.Fives(1).Size(), 0);
    std::set<std::pair<int32_t, int32_t>> solutions;
    for (const TSearchMove& m : tactic.Solutions) {
        // The board check comes first and short-circuits, so a cell off the board is not looked
        // up. Being expectations, these report every bad solution of a position, not just the
        // first.
        EXPECT_TRUE(board.OnBoard(m.Row, m.Col) &&
                    board.IsEmpty(TSearchBoard::CellOf(m.Row, m.Col)))
            << m.Row << "," << m.Col;
        // The second member of insert's result is false when the pair is already there, so a
        // solution listed twice fails at its second appearance.
        EXPECT_TRUE(solutions.insert({m.Row, m.Col}).second) << m.Row << "," << m.Col;
    }
}

TEST(TacticsFile, HoldsLegalPositionsOfEveryKind) {
    const struct {
        const char* Name;
        int32_t Rows, Cols, Connect;
    } files[] = {{"20x20-5.txt", 20, 20, 5}, {"32x32-6.txt", 32, 32, 6}};
    auto board = std::make_unique<TSearchBoard>(1);
    for (const auto& file : files) {
        SCOPED_TRACE(file.Name);
        const TTactics tactics = ReadFile(file.Name);
        // The size and line length that the reader returned must agree with the table above, so a
        // file with the wrong settings fails even if its positions are legal.
        EXPECT_EQ(tactics.Rows, file.Rows);
        EXPECT_EQ(tactics.Cols, file.Cols);
        EXPECT_EQ(tactics.Connect, file.Connect);
        // Indexed by the kind's numeric value, as TacticKindNames is, so the kinds must run from 0
        // to TacticKinds - 1 without gaps.
        int32_t counts[TacticKinds] = {};
        for (size_t i = 0; i < tactics.Positions.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "position " << i);
            ExpectLegal(tactics, tactics.Positions[i], *board);
            ++counts[static_cast<int32_t>(tactics.Positions[i].Kind)];
        }
        EXPECT_GE(tactics.Positions.size(), 100u);
        // A floor for each kind as well as for the total: 100 positions of a single kind would
        // pass the line above and fail here.
        for (int32_t k = 0; k < TacticKinds; ++k) EXPECT_GE(counts[k], 20) << TacticKindNames[k];
    }
}

TEST(TacticsFile, RefusesMalformedLines) {
    TTactic tactic;
    EXPECT_TRUE(ParseTactic("fours o | 9,9 9,10 8,8 | 7,7", tactic));
    // Writing the parsed line back must give the same text, character for character.
    EXPECT_EQ(TacticLine(tactic), "fours o | 9,9 9,10 8,8 | 7,7");
    // Each line differs from the good one above in one respect, so its refusal can be put down to
    // that. For the first, three stones mean x has moved twice and o once, which leaves o to move.
    for (const char* line : {
             "fours x | 9,9 9,10 8,8 | 7,7",  // o is to move
             "wins o | 9,9 9,10 8,8 | 7,7",   // no such kind
             "fours o | 9,9 9,10 8,8 |",      // no solution
             "fours o | 9,9 9,10 8;8 | 7,7",  // not a cell
             "fours o 9,9 9,10 8,8 | 7,7",    // one bar
             "fours o extra | 9,9 9,10 8,8 | 7,7",
         })
        EXPECT_FALSE(ParseTactic(line, tactic)) << line;
}

// Two positions of each kind of each file that the strong level solved at
// 20 000, 50 000, 100 000 and 200 000 nodes from a cold table alike: wins by
// fours (the root's search of fours), wins by threats (the main search's
// threats and their answers) and defences (the few cells that hold, without
// the search seeing itself lost). Each must be solved at GuardNodes, and a win
// seen as one: a change to the search that fails one has lost a tactic it had.
constexpr int64_t GuardNodes = 50000;

// A line holds only the kind, the side to move, the moves and the solutions, so the board's size
// and the line length have to stand beside it.
struct TGuarded {
    int32_t Rows, Cols, Connect;
    const char* Line;  // as in the file
};

// Adjacent literals join into one line with nothing between them, so a piece that breaks between
// moves must end in a space: without it, 6,10 and 10,5 in the first entry would run together as
// 6,1010,5. An entry's place gives the number in its test's name, so inserting one renames those
// after it.
const TGuarded Guarded[] = {
    {20, 20, 5,
     "fours x | 7,10 8,8 11,8 9,12 12,9 8,9 8,7 8,12 9,6 10,7 7,8 6,9 7,9 7,7 8,10 7,12 6,12 6,10 "
     "10,5 11,4 7,11 9,9 10,10 6,8 6,7 4,10 5,9 9,10 9,11 10,12 11,12 8,11 6,13 8,13 11,9 8,14 "
     "8,15 7,14 6,15 6,14 4,14 5,13 9,14 10,13 14,9 11,10 10,11 12,15 11,14 15,9 12,8 13,7 11,7 "
     "6,6 5,5 12,10 10,9 13,9 | 11,6"},
    {20, 20, 5,
     "fours x | 9,7 7,9 9,11 10,6 9,5 8,9 8,6 9,9 10,9 7,5 7,7 6,8 6,9 10,7 9,8 8,7 10,8 5,7 4,6 "
     "4,8 8,4 3,9 6,6 10,4 12,8 10,5 10,3 2,10 1,11 13,8 5,6 7,6 2,6 3,6 8,8 11,8 4,4 5,5 9,4 9,6 "
     "| 11,9"},
    {20, 20, 5,
     "threats x | 10,11 10,10 11,8 9,7 7,9 10,8 11,9 9,9 11,7 11,10 9,10 11,11 12,12 9,5 11,12 8,9 "
     "13,12 14,12 9,6 10,7 12,13 13,14 10,12 9,12 10,9 8,11 8,10 6,8 11,13 9,11 11,6 11,5 13,6 "
     "12,7 | 10,6"},
    {20, 20, 5,
     "threats x | 10,11 8,7 10,8 12,11 8,8 7,8 10,9 10,10 10,5 7,7 10,7 10,6 11,8 7,6 7,5 6,5 | "
     "9,8"},
    {20, 20, 5, "defence x | 8,9 7,10 11,10 9,7 12,12 7,9 7,8 9,10 6,10 10,8 12,11 9,8 | 9,9"},
    {20, 20, 5, "defence o | 8,10 10,8 10,11 10,10 9,11 11,11 8,8 12,12 13,13 11,12 8,11 | 8,9"},
    {32, 32, 6,
     "fours o | 13,13 17,14 15,14 13,14 18,16 16,15 16,13 15,16 14,15 18,13 14,17 19,12 20,11 "
     "17,12 14,13 14,14 12,13 15,13 13,16 17,11 16,12 17,13 17,15 11,18 17,10 16,11 15,10 14,11 "
     "15,11 19,14 16,10 19,10 14,12 12,14 21,16 17,9 19,13 13,10 22,16 23,16 20,14 11,17 21,15 "
     "23,17 11,14 12,15 21,13 21,14 19,15 22,12 20,12 20,15 20,13 16,18 11,13 16,16 23,15 22,14 "
     "10,13 9,13 22,13 20,10 25,13 24,14 21,11 22,10 11,12 16,19 16,17 24,13 12,12 13,12 11,11 "
     "11,10 10,10 24,15 11,16 11,15 9,9 8,8 19,16 17,16 10,14 24,16 24,17 13,11 10,15 25,14 10,16 "
     "10,17 9,16 12,16 24,11 26,13 22,17 8,17 12,17 8,13 26,14 10,11 8,16 7,17 12,9 7,16 12,8 "
     "12,10 13,9 11,9 9,17 10,18 13,15 22,11 11,7 14,10 13,18 14,19 21,10 27,12 28,11 9,18 13,17 "
     "7,18 8,18 7,14 13,19 13,20 17,17 15,17 7,15 | 6,15"},
    {32, 32, 6,
     "fours o | 17,15 16,16 14,17 14,18 18,17 17,17 15,15 16,15 16,19 16,18 17,18 15,20 15,18 "
     "17,20 19,16 21,14 15,19 16,20 19,20 15,16 13,20 13,16 14,16 16,14 16,17 14,19 18,19 21,22 "
     "18,18 18,16 19,19 20,19 19,15 19,17 18,20 12,17 13,18 18,22 20,18 21,17 21,18 22,18 20,17 "
     "16,13 22,19 23,20 16,12 17,14 14,15 14,14 18,14 17,13 19,12 19,13 18,13 18,12 20,15 20,14 "
     "21,15 22,15 19,22 12,14 15,14 19,11 20,10 25,18 19,14 19,21 17,12 16,11 24,19 17,11 17,21 "
     "20,20 21,19 18,11 15,11 22,17 21,11 15,23 16,10 15,12 18,8 24,17 23,16 13,10 18,15 15,25 "
     "17,7 19,9 16,24 25,17 23,17 22,14 22,16 15,24 15,22 15,26 15,27 25,14 23,14 23,15 17,9 19,7 "
     "24,16 13,13 12,9 14,13 25,16 26,16 25,19 12,13 15,13 12,15 24,18 26,20 26,19 23,19 20,16 "
     "21,16 20,13 17,16 13,14 | 12,16"},
    {32, 32, 6,
     "threats o | 17,15 16,16 14,17 14,18 18,17 17,17 15,15 16,15 16,19 16,18 17,18 15,20 15,18 "
     "17,20 19,16 21,14 15,19 16,20 19,20 15,16 13,20 13,16 14,16 16,14 16,17 14,19 18,19 21,22 "
     "18,18 18,16 19,19 20,19 19,15 19,17 18,20 12,17 13,18 18,22 20,18 21,17 21,18 22,18 20,17 "
     "16,13 22,19 23,20 16,12 17,14 14,15 14,14 18,14 17,13 19,12 19,13 18,13 18,12 20,15 20,14 "
     "21,15 22,15 19,22 12,14 15,14 19,11 20,10 25,18 19,14 19,21 17,12 16,11 24,19 17,11 17,21 "
     "20,20 21,19 18,11 15,11 22,17 21,11 15,23 16,10 15,12 18,8 24,17 23,16 13,10 18,15 15,25 "
     "17,7 19,9 16,24 25,17 23,17 22,14 22,16 15,24 15,22 15,26 15,27 25,14 23,14 23,15 17,9 19,7 "
     "24,16 13,13 12,9 14,13 25,16 26,16 25,19 12,13 15,13 | 12,15"},
    {32, 32, 6,
     "threats x | 16,14 13,14 16,16 17,15 14,12 16,17 17,18 15,15 14,15 17,16 14,13 14,14 16,13 "
     "18,15 19,14 17,12 17,13 15,13 16,12 16,15 18,14 19,15 20,15 15,18 15,14 17,14 14,19 14,17 "
     "18,13 13,16 16,10 16,19 12,15 16,11 15,11 13,13 21,13 13,17 13,15 20,13 17,20 15,17 12,17 "
     "13,9 10,15 15,20 11,15 9,15 15,19 13,18 21,16 12,19 15,16 13,20 21,14 11,20 18,17 13,21 "
     "13,19 21,12 22,13 19,16 22,17 23,18 22,14 23,14 9,22 12,12 10,10 10,20 12,20 12,18 11,18 "
     "22,15 11,19 13,11 13,10 14,10 11,13 21,18 20,17 19,17 17,9 19,18 19,20 23,15 20,18 19,7 "
     "23,17 20,16 10,13 10,12 11,14 11,16 23,12 9,16 11,12 12,11 11,11 11,10 10,16 12,9 9,12 12,10 "
     "12,8 15,9 11,9 8,11 16,8 9,17 14,6 13,7 15,7 13,5 10,14 9,18 9,14 9,20 9,19 8,14 8,12 9,13 "
     "12,13 13,8 15,6 8,17 10,19 10,17 19,11 18,10 6,17 8,19 8,15 7,16 13,6 7,20 6,21 7,15 6,20 "
     "7,13 12,6 16,6 6,16 6,19 10,6 11,6 15,10 6,15 5,14 7,18 7,17 7,12 7,11 8,18 24,11 25,10 "
     "24,17 5,18 6,18 25,17 21,9 20,10 13,12 14,11 8,21 10,21 11,22 10,9 4,21 4,17 3,16 9,8 7,6 "
     "6,13 8,22 5,13 7,21 5,21 | 9,23 10,22"},
    {32, 32, 6,
     "defence o | 17,15 16,16 14,17 15,14 16,12 13,16 14,15 14,14 15,15 16,15 16,14 17,16 14,16 "
     "18,17 19,18 13,12 14,13 17,13 16,17 18,16 19,16 13,14 13,17 11,19 13,15 15,17 18,19 18,13 "
     "18,15 16,13 20,13 11,14 10,14 15,10 19,20 17,18 14,18 11,15 19,19 19,17 20,17 14,19 17,20 "
     "16,21 20,19 22,19 16,19 15,19 20,20 22,15 20,18 | 20,16 20,21"},
    {32, 32, 6,
     "defence o | 14,17 15,13 16,16 15,11 16,18 15,12 15,15 16,13 16,17 16,14 17,17 15,17 18,18 "
     "19,19 15,18 13,13 17,18 19,18 16,19 | 16,15 16,20"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TGuarded; without it a failure would show the struct as raw bytes.
void PrintTo(const TGuarded& g, std::ostream* out) { *out << g.Line; }

class TacticsGuard : public testing::TestWithParam<TGuarded> {};

TEST_P(TacticsGuard, StaysSolvedAtAFixedNodeCount) {
    const TGuarded& guarded = GetParam();
    // Takes the place of a file's contents: only the settings are filled in, and Positions stays
    // empty because the one tactic is passed separately.
    TTactics tactics;
    tactics.Rows = guarded.Rows;
    tactics.Cols = guarded.Cols;
    tactics.Connect = guarded.Connect;
    TTactic tactic;
    ASSERT_TRUE(ParseTactic(guarded.Line, tactic));
    auto position = std::make_unique<TSearchPosition>();
    TacticPosition(tactics, tactic, *position);
    // A new searcher for each case, so no table entries carry over from another position and the
    // result does not depend on which tests ran before.
    TSearcher searcher(1);
    // The second limit is the node count and the third the depth; zero leaves the depth open, so
    // the search deepens until its nodes run out.
    const TSearchResult r = searcher.Think(*position, TSearchLimits{0, GuardNodes, 0, 0}, nullptr);
    bool solved = false;
    for (const TSearchMove& m : tactic.Solutions) solved = solved || m == r.Move;
    EXPECT_TRUE(solved) << "played " << r.Move.Row << "," << r.Move.Col << ", score " << r.Score;
    // The right cell is not enough. A score of 0 passes for a defence, which must only not be seen
    // as lost, but fails for fours and threats, where the win itself must be seen.
    if (tactic.Kind == TTacticKind::Defence)
        EXPECT_GT(r.Score, -SearchWinBound);
    else
        EXPECT_GT(r.Score, SearchWinBound);
}

// GoogleTest needs a unique name for each case, of letters, digits and underscores. The first two
// entries share size, line length and kind, so only the index tells them apart: both begin
// 20x20_5_ and they end in _0 and _1. The line is parsed here too, since the kind is written only
// in its text.
INSTANTIATE_TEST_SUITE_P(Tactics, TacticsGuard, testing::ValuesIn(Guarded), [](const auto& info) {
    const TGuarded& g = info.param;
    TTactic tactic;
    ParseTactic(g.Line, tactic);
    return std::to_string(g.Rows) + "x" + std::to_string(g.Cols) + "_" + std::to_string(g.Connect) +
           "_" + TacticKindNames[static_cast<int32_t>(tactic.Kind)] + "_" +
           std::to_string(info.index);
});

}  // namespace
}  // namespace gridmoor
