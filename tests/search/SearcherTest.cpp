// The search on positions of the genre with a known answer, its limits, its
// repeatability and its stop, what it says of its result and its reports on the way.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "search/Searcher.h"

namespace gridmoor {
namespace {

// A position from the stones of the side to move and of the other side on
// a square board; the side with more stones, or the side to move when even,
// moved first.
std::unique_ptr<TSearchPosition> PositionOf(const std::vector<TSearchMove>& mine,
                                            const std::vector<TSearchMove>& theirs, int32_t connect,
                                            int32_t size = 20) {
    EXPECT_TRUE(mine.size() == theirs.size() || mine.size() + 1 == theirs.size());
    const auto& first = mine.size() == theirs.size() ? mine : theirs;
    const auto& second = mine.size() == theirs.size() ? theirs : mine;
    auto position = std::make_unique<TSearchPosition>();
    position->Rows = position->Cols = size;
    position->ConnectLength = connect;
    for (size_t i = 0; i < first.size(); ++i) {
        position->Add(first[i].Row, first[i].Col);
        if (i < second.size()) position->Add(second[i].Row, second[i].Col);
    }
    return position;
}

struct TKnownPosition {
    const char* Name;
    int32_t Connect;
    std::vector<TSearchMove> Mine;  // the side to move's stones
    std::vector<TSearchMove> Theirs;
    std::vector<TSearchMove> Answers;  // any of them is right
    bool Wins;                         // and the side to move is seen to win
};

// Stones far from the play, to even the counts.
const std::vector<TSearchMove> Far = {{15, 15}, {15, 18}, {18, 15}, {18, 18}, {17, 12}};

std::vector<TSearchMove> With(std::vector<TSearchMove> stones, size_t farStones) {
    stones.insert(stones.end(), Far.begin(), Far.begin() + static_cast<std::ptrdiff_t>(farStones));
    return stones;
}

const TKnownPosition KnownPositions[] = {
    {"CompletesItsLine",
     5,
     {{1, 2}, {1, 3}, {1, 4}, {1, 5}},
     With({{1, 7}, {2, 3}}, 2),
     {{1, 1}, {1, 6}},
     true},
    {"BlocksTheOtherFour",
     5,
     {{1, 5}, {2, 3}, {2, 7}, {3, 2}},
     {{1, 1}, {1, 2}, {1, 3}, {1, 4}},
     {{1, 0}},
     false},
    // A four on the row and an open three on the column at once.
    {"FourThree",
     5,
     {{2, 5}, {2, 6}, {2, 7}, {3, 8}, {4, 8}},
     With({{2, 4}, {0, 8}}, 3),
     {{2, 8}},
     true},
    // Fours that end in two fours at once or a four and an open three; no
    // three is open before.
    {"WinByFours",
     5,
     {{5, 1}, {5, 2}, {5, 3}, {6, 4}, {7, 4}, {6, 2}, {7, 3}},
     With({{5, 0}, {3, 4}, {9, 4}, {9, 5}}, 3),
     {{5, 4}, {5, 5}, {4, 0}},
     true},
    {"DefendsAnOpenThree", 5, {{2, 3}, {2, 5}}, {{4, 4}, {4, 5}, {4, 6}}, {{4, 3}, {4, 7}}, false},
    {"FourThreeOnLinesOfSeven",
     7,
     {{2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {3, 8}, {4, 8}, {5, 8}, {6, 8}},
     With({{2, 2}, {0, 8}, {0, 0}, {9, 0}}, 5),
     {{2, 8}},
     true},
};

void PrintTo(const TKnownPosition& p, std::ostream* out) { *out << p.Name; }

class KnownPosition : public testing::TestWithParam<TKnownPosition> {
protected:
    void FindsTheAnswerOn(int32_t threads);
};

// On one thread under a node limit, and with helpers sharing the table (a
// node limit would search alone).
TEST_P(KnownPosition, FindsTheAnswer) {
    for (const int32_t threads : {1, 3}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        FindsTheAnswerOn(threads);
    }
}

void KnownPosition::FindsTheAnswerOn(int32_t threads) {
    const TKnownPosition& known = GetParam();
    const auto position = PositionOf(known.Mine, known.Theirs, known.Connect);
    TSearcher searcher(3);
    searcher.SetTableBytes(1 << 20);
    searcher.SetThreads(threads);
    const TSearchLimits limits{0, threads == 1 ? 20000 : 0, 4};
    const TSearchResult result = searcher.Think(*position, limits, nullptr);
    bool answered = false;
    for (const TSearchMove& m : known.Answers) answered = answered || m == result.Move;
    std::string pv;
    for (int32_t i = 0; i < result.PvLength; ++i)
        pv.append(" ")
            .append(std::to_string(result.Pv[i].Row))
            .append(",")
            .append(std::to_string(result.Pv[i].Col));
    EXPECT_TRUE(answered) << "played" << pv << ", score " << result.Score;
    EXPECT_EQ(result.Score > SearchWinBound, known.Wins) << "score " << result.Score;
    EXPECT_GT(result.Score, -SearchWinBound);
    ASSERT_GE(result.PvLength, 1);
    EXPECT_EQ(result.Pv[0], result.Move);
}

INSTANTIATE_TEST_SUITE_P(Search, KnownPosition, testing::ValuesIn(KnownPositions),
                         [](const auto& info) { return std::string(info.param.Name); });

// A quiet opening: no threat on the board.
std::unique_ptr<TSearchPosition> MiddleGame() {
    return PositionOf({{9, 9}, {11, 11}, {8, 12}}, {{10, 10}, {9, 10}, {12, 9}}, 5);
}

TEST(Searcher, SameSeedAndNodeLimitGiveTheSameSearch) {
    const auto position = MiddleGame();
    const TSearchLimits limits{0, 3000, 0};
    TSearcher one(5), two(5);
    one.SetTableBytes(1 << 20);
    two.SetTableBytes(1 << 20);
    const TSearchResult a = one.Think(*position, limits, nullptr);
    const TSearchResult b = two.Think(*position, limits, nullptr);
    EXPECT_EQ(a.Move, b.Move);
    EXPECT_EQ(a.Score, b.Score);
    EXPECT_EQ(a.Depth, b.Depth);
    EXPECT_EQ(a.Nodes, b.Nodes);
    ASSERT_EQ(a.PvLength, b.PvLength);
    for (int32_t i = 0; i < a.PvLength; ++i) EXPECT_EQ(a.Pv[i], b.Pv[i]);
    EXPECT_LE(a.Nodes, limits.MaxNodes + 1);
    EXPECT_GE(a.Depth, 1) << a.Score << " " << a.Move.Row << "," << a.Move.Col;
}

TEST(Searcher, DepthLimitIsTheDeepestSearch) {
    const auto position = MiddleGame();
    TSearcher searcher(5);
    searcher.SetTableBytes(1 << 20);
    EXPECT_EQ(searcher.Think(*position, TSearchLimits{0, 0, 2}, nullptr).Depth, 2);
}

TEST(Searcher, StopRequestFromAnotherThreadEndsAnUnlimitedSearch) {
    const auto position = MiddleGame();
    TSearcher searcher(5);
    searcher.SetTableBytes(1 << 20);
    searcher.SetThreads(4);  // its helpers end with it
    std::atomic<bool> stop{false};
    std::thread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stop = true;
    });
    const TSearchResult result = searcher.Think(*position, TSearchLimits{}, &stop);
    stopper.join();
    const TSearchMove m = result.Move;
    EXPECT_TRUE(m.Row >= 0 && m.Row < 20 && m.Col >= 0 && m.Col < 20);
    for (int32_t i = 0; i < position->MoveCount; ++i) EXPECT_NE(position->Moves[i], m);
}

TEST(Searcher, TableIsSizedToAtMostTheBytesGiven) {
    TSearcher searcher(1);
    searcher.SetTableBytes(int64_t{3} << 20);
    EXPECT_LE(searcher.TableBytes(), int64_t{3} << 20);
    EXPECT_GT(searcher.TableBytes(), int64_t{1} << 20);
    searcher.SetTableBytes(0);
    EXPECT_GT(searcher.TableBytes(), 0);
}

// What the explaining searches say of each known position: its win came from the root's
// search of fours, and its move stops the other side's win by fours (an open three is one:
// its next stone makes an open four). Neither the move nor any count changes for them.
TEST_P(KnownPosition, ExplainingChangesNothingButTheWords) {
    struct TFlags {
        bool WinByFours;
        bool StopsFours;
    };
    const std::map<std::string, TFlags> expected = {
        {"CompletesItsLine", {false, false}},  {"BlocksTheOtherFour", {false, true}},
        {"FourThree", {true, false}},          {"WinByFours", {true, false}},
        {"DefendsAnOpenThree", {false, true}}, {"FourThreeOnLinesOfSeven", {true, false}},
    };
    const TKnownPosition& known = GetParam();
    const auto position = PositionOf(known.Mine, known.Theirs, known.Connect);
    TSearcher plain(3), explaining(3);
    TSearchLimits limits{0, 20000, 4};
    const TSearchResult a = plain.Think(*position, limits, nullptr);
    limits.Explains = true;
    const TSearchResult b = explaining.Think(*position, limits, nullptr);
    EXPECT_EQ(a.Move, b.Move);
    EXPECT_EQ(a.Nodes, b.Nodes);
    EXPECT_EQ(a.Depth, b.Depth);
    EXPECT_FALSE(a.WinByFours || a.StopsFours);
    EXPECT_EQ(b.WinByFours, expected.at(known.Name).WinByFours);
    EXPECT_EQ(b.StopsFours, expected.at(known.Name).StopsFours);
    if (b.WinByFours) {
        // An odd number of plies, at least the four, its block and the line.
        const int32_t plies = SearchWinScore - b.Score;
        EXPECT_GE(plies, std::string(known.Name) == "WinByFours" ? 5 : 3);  // fours before
        EXPECT_EQ(plies % 2, 1);
    } else {
        EXPECT_EQ(a.Score, b.Score);
    }
}

TEST(Searcher, AQuietMoveStopsNoWinByFours) {
    TSearcher searcher(5);
    TSearchLimits limits{0, 3000, 0};
    limits.Explains = true;
    const TSearchResult result = searcher.Think(*MiddleGame(), limits, nullptr);
    EXPECT_FALSE(result.WinByFours || result.StopsFours);
}

// The reports of one node-limited search: what each call saw.
struct TReports {
    std::vector<TSearchResult> Seen;
    int32_t Last = 0;  // calls with `last` set

    static void Take(void* context, const TSearchResult& soFar, bool last) {
        auto& reports = *static_cast<TReports*>(context);
        reports.Seen.push_back(soFar);
        reports.Last += last ? 1 : 0;
    }
};

TReports ReportsOf(int64_t everyMs, TSearchResult& result) {
    TReports reports;
    TSearcher searcher(5);
    TSearchLimits limits{0, 30000, 0};
    limits.Report = {&TReports::Take, &reports, everyMs};
    result = searcher.Think(*MiddleGame(), limits, nullptr);
    return reports;
}

// Without a pause one report follows each completed iteration, then the last, which is the
// result itself; with a pause longer than the search only the last comes.
TEST(Searcher, ReportsEachIterationAtMostEveryPauseAndTheEnd) {
    TSearchResult result;
    const TReports each = ReportsOf(0, result);
    ASSERT_EQ(each.Seen.size(), static_cast<size_t>(result.Depth) + 1);
    EXPECT_EQ(each.Last, 1);
    const TSearchResult& last = each.Seen.back();
    EXPECT_EQ(last.Move, result.Move);
    EXPECT_EQ(last.Score, result.Score);
    EXPECT_EQ(last.Nodes, result.Nodes);
    for (size_t i = 0; i + 1 < each.Seen.size(); ++i) {
        EXPECT_EQ(each.Seen[i].Depth, static_cast<int32_t>(i) + 1);
        EXPECT_EQ(each.Seen[i].Pv[0], each.Seen[i].Move);
        EXPECT_LE(each.Seen[i].Nodes, each.Seen[i + 1].Nodes);
    }
    const TReports paused = ReportsOf(int64_t{3600} * 1000, result);
    ASSERT_EQ(paused.Seen.size(), 1u);
    EXPECT_EQ(paused.Last, 1);
    EXPECT_EQ(paused.Seen[0].Move, result.Move);
}

}  // namespace
}  // namespace gridmoor
