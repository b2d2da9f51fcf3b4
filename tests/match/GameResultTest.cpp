// The worker's result line: every field back as it was, and lines that are none refused.
#include <gtest/gtest.h>

#include "match/GameResult.h"
#include "match/TabFields.h"

namespace gridmoor {
namespace {

TGameResult Forfeit(std::string detail = "'7 7'") {
    TGameResult r;
    r.Number = 17;
    r.FirstEngine = 1;
    r.Winner = 0;
    r.End = TGameEnd::Garbled;
    r.Detail = std::move(detail);
    r.MoveCount = 23;
    r.Opening = "9,10 10,9 11,11";
    r.Times[0] = {10, 12345, 4000, 1};
    r.Times[1] = {10, 99999999999, 17, 0};
    r.LogLine = 41;
    return r;
}

TEST(GameResultTest, LineReadsBackAsTheSameResult) {
    const TGameResult forfeit = Forfeit();
    // Engines are counted from 1 in the line: FirstEngine 1 is written as 2 and Winner 0 as 1.
    // Each engine's times start with the second member, hence 12345 before 10.
    EXPECT_EQ(
        ResultLine(forfeit),
        "17\t9,10 10,9 11,11\t2\t1\tgarbled\t'7 7'\t23\t12345\t10\t4000\t1\t99999999999\t10\t17"
        "\t0\t41");
    EXPECT_EQ(ParseResultLine(ResultLine(forfeit)), forfeit);
    // The fields not set here keep their defaults, which must survive the round trip too.
    TGameResult draw;
    draw.Number = 2;
    draw.End = TGameEnd::FullBoard;
    EXPECT_EQ(ParseResultLine(ResultLine(draw)), draw);
    EXPECT_EQ(GameEndText(draw), "full board");
    // Tabs and line breaks in a detail would split the line: they come back as blanks.
    TGameResult odd = forfeit;
    odd.Detail = "'a\tb\nc\rd'";
    const auto back = ParseResultLine(ResultLine(odd));
    // Stops the test here on a refusal, since back is dereferenced next.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Detail, "'a b c d'");
}

TEST(GameResultTest, EveryEndHasItsTextAndName) {
    const std::pair<TGameEnd, const char*> ends[] = {
        {TGameEnd::Line, "line of 5"},
        {TGameEnd::NoReply, "no reply within 5"},
        {TGameEnd::OutOfTime, "out of time: 5"},
        {TGameEnd::Crashed, "crashed: 5"},
        {TGameEnd::Garbled, "garbled reply: 5"},
        {TGameEnd::OffBoard, "played off the board: 5"},
        {TGameEnd::Occupied, "played an occupied cell: 5"},
        {TGameEnd::RefusedStart, "refused 5"},
        {TGameEnd::CannotStart, "cannot start: 5"}};
    for (const auto& [end, text] : ends) {
        TGameResult r = Forfeit("5");
        r.End = end;
        EXPECT_EQ(GameEndText(r), text);
        EXPECT_EQ(IsFault(end), end != TGameEnd::Line);
        EXPECT_EQ(ParseResultLine(ResultLine(r)), r) << text;
    }
}

TEST(GameResultTest, LinesThatAreNoResultAreRefused) {
    const std::string good = ResultLine(Forfeit());
    // Copies the good line and replaces one field, counted from 0, so each case differs from a
    // valid line in that field alone.
    auto with = [&](size_t field, const std::string& value) {
        std::string line = good;
        size_t at = 0;
        for (size_t i = 0; i < field; ++i) at = line.find('\t', at) + 1;
        // For field 15, the last, find gives npos and replace cuts the count at the line's end.
        return line.replace(at, line.find('\t', at) - at, value);
    };
    // The good line has 16 fields; the second and third cases have 17 and 15.
    for (const std::string& line :
         {std::string(), good + "\t1", good.substr(0, good.rfind('\t')), with(0, "0"), with(0, "x"),
          with(2, "3"), with(3, "-1"), with(3, "3"), with(4, "resigned"), with(6, "-2"),
          with(7, "12.5"), with(9, " 4000"), with(15, ""), with(3, "0"), with(1, "a\rb"),
          with(5, "cut\r")}) {
        EXPECT_FALSE(ParseResultLine(line).has_value()) << line;
    }
}

// Every tab ends a field: empty fields between two tabs and after the last one count, as a
// result line's count of sixteen and an empty field's refusal rely on.
TEST(TabFieldsTest, EveryTabEndsAField) {
    using TFields = std::vector<std::string_view>;
    EXPECT_EQ(TabFields(""), TFields{""});
    EXPECT_EQ(TabFields("settings"), TFields{"settings"});
    EXPECT_EQ(TabFields("a b\t\tc\t"), (TFields{"a b", "", "c", ""}));
    EXPECT_EQ(TabFields("\t"), (TFields{"", ""}));
}

}  // namespace
}  // namespace gridmoor
