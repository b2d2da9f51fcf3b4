// The genre's opening lists in both forms, as tournament lists and command-line
// managers write them: the cells each line gives, and the exact error for each
// line that cannot be an opening, with the game on the board left alone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "game/Moves.h"
#include "game/Settings.h"
#include "records/OpeningList.h"
#include "records/RecordText.h"
#include "tests/support/BoardFixture.h"

namespace gridmoor {
namespace {

using TCells = std::vector<TCellPos>;

struct TGoodList {
    const char* Name;
    std::string Text;
    int32_t Rows;
    int32_t Cols;
    TOpeningForm Form;
    std::vector<TCells> Openings;  // row first, from 0
};

const TGoodList GoodLists[] = {
    // Offsets from the centre (10,10 on 20 x 20), x the column; blanks as lists have them.
    {"OffsetsWithBlanks",
     "0,0, 1,1, -1,2\n-3, -3, 4, 4\n",
     20,
     20,
     TOpeningForm::Offsets,
     {{{10, 10}, {11, 11}, {12, 9}}, {{7, 7}, {14, 14}}}},
    {"OffsetsCrLfAndBlankLines",
     "0,-1,1,0\r\n\r\n-2,0\r\n",
     20,
     20,
     TOpeningForm::Offsets,
     {{{9, 10}, {10, 11}}, {{10, 8}}}},
    // The centre of an odd side and of a rectangle rounds down: 8 of 17, 32 of 64.
    {"OffsetsOnARectangle",
     "0,0, -32,-8, 31,8\n",
     17,
     64,
     TOpeningForm::Offsets,
     {{{8, 32}, {0, 0}, {16, 63}}}},
    // Letters for the column, rows counted from 1 at the top.
    {"Positions",
     "h8i9j7\nA1 b2 Z20\n",
     20,
     26,
     TOpeningForm::Positions,
     {{{7, 7}, {8, 8}, {6, 9}}, {{0, 0}, {1, 1}, {19, 25}}}},
};

void PrintTo(const TGoodList& row, std::ostream* out) { *out << row.Name; }

class GoodOpeningList : public ::testing::TestWithParam<TGoodList> {};

TEST_P(GoodOpeningList, GivesTheCellsOfEachLine) {
    const TGoodList& c = GetParam();
    EXPECT_EQ(OpeningListForm(c.Text), c.Form);
    EXPECT_EQ(ReadOpeningList(c.Text, c.Rows, c.Cols, 5), c.Openings);
}

INSTANTIATE_TEST_SUITE_P(Table, GoodOpeningList, ::testing::ValuesIn(GoodLists),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TBadList {
    const char* Name;
    std::string Text;
    std::string Error;  // for the file "open.txt", on a 20 x 20 board with lines of five
};

const TBadList BadLists[] = {
    {"OffsetOffTheRight", "0,0\n10,0\n",
     "open.txt, line 2: the offset 10,0 is off the board (20 columns, 20 rows)"},
    {"OffsetOffTheTop", "0,0, 1,-11\n",
     "open.txt, line 1: the offset 1,-11 is off the board (20 columns, 20 rows)"},
    {"HugeOffset", "99999999999999999999,0\n",
     "open.txt, line 1: the offset 99999999999999999999,0 is off the board (20 columns, 20 "
     "rows)"},
    {"OddCount", "0,0, 1\n",
     "open.txt, line 1: an opening in the offset form is \"dx,dy, dx,dy, ...\", not \"0,0, 1\""},
    {"NotANumber", "0,0\n1,x\n",
     "open.txt, line 2: an opening in the offset form is \"dx,dy, dx,dy, ...\", not \"1,x\""},
    {"FormChangesInTheFile", "0,0\nh8\n",
     "open.txt, line 2: an opening in the offset form is \"dx,dy, dx,dy, ...\", not \"h8\""},
    {"CellTwice", "0,0, 1,1, 0,0\n",
     "open.txt, line 1: move 3 (11,11) goes on a cell that move 1 took"},
    {"AWinningLine", "0,0,0,5,1,0,1,5,2,0,2,5,3,0,3,5,4,0\n",
     "open.txt, line 1: the opening \"0,0,0,5,1,0,1,5,2,0,2,5,...\" ends the game"},
    {"PositionOffTheBoard", "h8 u1\n",
     "open.txt, line 1: the cell u1 is off the board (20 columns, 20 rows)"},
    {"RowZero", "h0\n", "open.txt, line 1: the cell h0 is off the board (20 columns, 20 rows)"},
    {"RowPastTheBoard", "a21\n",
     "open.txt, line 1: the cell a21 is off the board (20 columns, 20 rows)"},
    {"PositionWithoutRow", "h8i\n",
     "open.txt, line 1: an opening in the pos form is letters and rows such as \"h8i9j7\", not "
     "\"h8i\""},
    {"NoList", "(;FF[4]GM[4])\n",
     "open.txt, line 1: this is not an opening list (\"dx,dy, dx,dy, ...\" or \"h8i9j7\" on each "
     "line)"},
};

void PrintTo(const TBadList& row, std::ostream* out) { *out << row.Name; }

class BadOpeningList : public ::testing::TestWithParam<TBadList> {};

TEST_P(BadOpeningList, IsRefusedWithItsLineAndLeavesTheGameAlone) {
    StoreSettings(TSettings{16, 30, 4, {ptCOM1, ptHuman}, htCOM1, btCircle});
    ClearGame();
    PlaceTile(3, 4);
    TGameState before;
    std::memcpy(&before, &Game, sizeof Game);
    try {
        ReadOpeningList(GetParam().Text, 20, 20, 5);
        ADD_FAILURE() << "the list was accepted";
    } catch (const ERecordError& error) {
        EXPECT_EQ(RecordErrorText("open.txt", error), GetParam().Error);
    }
    EXPECT_EQ(std::memcmp(&before, &Game, sizeof Game), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, BadOpeningList, ::testing::ValuesIn(BadLists),
                         [](const auto& info) { return std::string(info.param.Name); });

// Records are no lists: their first lines tell them apart.
TEST(OpeningListForm, RecordsAreNoLists) {
    for (const char* text : {"gridmoor-record 1\n", "Piskvorky 20x20, 11:11, 0\n", "(;FF[4]", "",
                             "\xEF\xBB\xBF#x\n", "-\n", "hello\n"})
        EXPECT_EQ(OpeningListForm(text), TOpeningForm::NoList) << text;
}

}  // namespace
}  // namespace gridmoor
