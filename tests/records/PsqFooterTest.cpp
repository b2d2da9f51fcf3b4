// PSQ as the classic manager and the archives write it: every footer opens,
// is checked by replay and keeps its names, end code and further lines; and
// the PSQ files we write read right in that manager, field by field.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "game/Moves.h"
#include "game/Settings.h"
#include "records/PsqText.h"
#include "records/RecordText.h"
#include "records/Replay.h"
#include "tests/support/ClassicPsqReader.h"

namespace gridmoor {
namespace {

// Crosses on row 10 from column 6, circles on row 12: "x,y,t" from 1.
const std::string CrossWins =
    "6,10,100\n6,12,90\n7,10,100\n7,12,90\n8,10,100\n8,12,90\n"
    "9,10,100\n9,12,90\n10,10,100\n";
const std::string Unfinished = "10,10,1200\n11,11,840\n12,10,60\n";

struct TFooterCase {
    const char* Name;
    std::string Text;
    std::array<int64_t, 2> Levels;  // in move order
    std::vector<std::string> Programs;
    std::optional<int64_t> EndCode;
    std::vector<std::string> Comments;
    size_t Moves;
    TRecordResult Result;
};

const TFooterCase Footers[] = {
    // Saved from the manager's window: both seats people, no names, no code known.
    {"WindowSave",
     "Piskvorky 20x20, 0:0, 0\n" + Unfinished + "-1\n",
     {0, 0},
     {},
     -1,
     {},
     3,
     TRecordResult::Unfinished},
    // A tournament game that ended by a line: the programs, then 0.
    {"TournamentWin",
     "Piskvorky 20x20, 8:8, 0\n" + CrossWins + "pbrain-alpha.exe\npbrain-beta.exe\n0\n",
     {8, 8},
     {"pbrain-alpha.exe", "pbrain-beta.exe"},
     0,
     {},
     9,
     TRecordResult::CrossWins},
    // Lost on time and by an error: the moves show no end, the code says why.
    {"TimeOut",
     "Piskvorky 20x20, 11:11, 0\n" + Unfinished + "pbrain-alpha.exe\npbrain-beta.exe\n15\n",
     {11, 11},
     {"pbrain-alpha.exe", "pbrain-beta.exe"},
     15,
     {},
     3,
     TRecordResult::Unfinished},
    {"Error",
     "Piskvorky 20x20, 11:11, 0\n" + Unfinished + "pbrain-alpha.exe\npbrain-beta.exe\n-2\n",
     {11, 11},
     {"pbrain-alpha.exe", "pbrain-beta.exe"},
     -2,
     {},
     3,
     TRecordResult::Unfinished},
    // An archive's line after the end code, a person's seat, CR LF ends.
    {"ArchiveWithTrailingLine",
     "Piskvorky 20x20, 0:7, 0\r\n" + CrossWins +
         "homo-1\r\npbrain-beta\r\n0\r\n1,Freestyle20_1\r\n",
     {0, 7},
     {"homo-1", "pbrain-beta"},
     0,
     {"1,Freestyle20_1"},
     9,
     TRecordResult::CrossWins},
    // Moves without times, and no footer at all.
    {"NoTimesNoFooter",
     "Piskvorky 20x20, 0:0, 0\n10,10\n11,11\n",
     {0, 0},
     {},
     std::nullopt,
     {},
     2,
     TRecordResult::Unfinished},
    // Seat B moved first: its level and name come first in move order.
    {"SecondSeatBegins",
     "Piskvorky 20x20, 3:7, 1\n" + Unfinished + "seat-a.exe\nseat-b.exe\n0\n",
     {7, 3},
     {"seat-b.exe", "seat-a.exe"},
     0,
     {},
     3,
     TRecordResult::Unfinished},
    // More lines before the end code than two names: the rest are comments.
    {"ExtraLinesBeforeTheCode",
     "Piskvorky 20x20, 0:0, 0\n" + Unfinished + "one\ntwo\nthree\n-1\nfour\n5\n",
     {0, 0},
     {"one", "two"},
     -1,
     {"three", "four", "5"},
     3,
     TRecordResult::Unfinished},
    // Our own files from before: the old header's centre cell as levels, the
    // referee's comments read as names, as the manager reads them.
    {"OlderGridmoorFile",
     "Piskvorky 20x20, 11:11, 0\n" + Unfinished +
         "gridmoor-match game 1, seed 1\nfirst: a\nsecond: b\n",
     {11, 11},
     {"gridmoor-match game 1, seed 1", "first: a"},
     std::nullopt,
     {"second: b"},
     3,
     TRecordResult::Unfinished},
};

void PrintTo(const TFooterCase& c, std::ostream* out) { *out << c.Name; }

class PsqFooter : public ::testing::TestWithParam<TFooterCase> {};

TEST_P(PsqFooter, OpensWithItsFieldsAndWritesBackTheSame) {
    const TFooterCase& c = GetParam();
    const TGameRecord record = ReadGameText(c.Text);
    EXPECT_EQ(record.Psq.Levels[0], c.Levels[0]);
    EXPECT_EQ(record.Psq.Levels[1], c.Levels[1]);
    EXPECT_EQ(record.Psq.Programs, c.Programs);
    EXPECT_EQ(record.Psq.EndCode, c.EndCode);
    EXPECT_EQ(record.Comments, c.Comments);
    EXPECT_EQ(record.Moves.size(), c.Moves);
    EXPECT_EQ(record.Result, c.Result);

    TGameRecord expected = record;
    expected.Psq.EndCode = PsqEndCode(record);
    EXPECT_EQ(ReadGameText(WritePsqText(record)), expected);
}

INSTANTIATE_TEST_SUITE_P(RealForms, PsqFooter, ::testing::ValuesIn(Footers),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(PsqTimeLevel, NearestOfTheManagersTimes) {
    const std::pair<int64_t, int64_t> cases[] = {{1, 1},      {100, 1},      {200, 1},  {201, 2},
                                                 {1000, 4},   {5000, 7},     {7000, 7}, {8000, 8},
                                                 {60000, 11}, {86400000, 11}};
    for (const auto& [ms, level] : cases) EXPECT_EQ(PsqTimeLevel(ms), level) << ms;
}

// A window save of our own, read in the classic manager's order: both seats
// people, every move, and nothing taken for a program; our reader sees the end code.
TEST(OurPsq, WindowSavesReadAsTheClassicManagerReadsThem) {
    StoreSettings(TSettings{20, 30, 5, {ptCOM2, ptCOM1}, htNone, btCircle});
    for (const bool over : {false, true}) {
        ClearGame();
        const TCellPos moves[] = {{3, 4},  {10, 4}, {3, 5},  {10, 5}, {3, 6},
                                  {10, 6}, {3, 7},  {10, 7}, {3, 8}};
        for (int i = 0; i < (over ? 9 : 4); ++i) PlaceTile(moves[i].Row, moves[i].Col);
        const std::string text = WritePsqText(RecordOfGame());
        const test::TClassicPsq classic = test::ReadAsClassicManager(text);
        ASSERT_TRUE(classic.IsPsq) << text;
        EXPECT_EQ(classic.Width, 30);
        EXPECT_EQ(classic.Height, 20);
        EXPECT_EQ(classic.Levels[0], 0) << "COM2 is no program the manager can run";
        EXPECT_EQ(classic.Levels[1], 0);
        EXPECT_EQ(classic.SecondBegins, 0);
        ASSERT_EQ(classic.Moves.size(), over ? 9u : 4u);
        for (size_t i = 0; i < classic.Moves.size(); ++i)
            EXPECT_EQ(classic.Moves[i], (std::array<int, 2>{moves[i].Col + 1, moves[i].Row + 1}));
        EXPECT_EQ(classic.SeatLines, (std::vector<std::string>{"", ""})) << text;
        EXPECT_EQ(ReadGameText(text).Psq.EndCode, over ? PsqNormalEnd : PsqNotOver);
    }
}

// Comments without names: the manager's second seat line must not take one.
TEST(OurPsq, CommentsAfterTheEndCodeAreNoProgram) {
    TGameRecord record = ReadGameText("Piskvorky 20x20, 0:0, 0\n" + Unfinished);
    record.Comments = {"pbrain-not-a-seat", "more"};
    const std::string text = WritePsqText(record);
    EXPECT_EQ(test::ReadAsClassicManager(text).SeatLines, (std::vector<std::string>{"", ""}))
        << text;
    TGameRecord expected = record;
    expected.Psq.EndCode = PsqNotOver;
    EXPECT_EQ(ReadGameText(text), expected);
}

}  // namespace
}  // namespace gridmoor
