// The strong level's thinking as managers show it: MESSAGE lines in the genre's form while it
// searches, at most one each TEngine::InfoEveryMs after the first iteration, and one at the
// end of every search, the move's, before the move itself.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/InfoLine.h"
#include "tests/engine/EngineProcess.h"

namespace gridmoor {
namespace {

using test::TEngineProcess;

TEST(InfoLine, SaysDepthEvaluationNodesSpeedAndTheLineInProtocolCells) {
    TSearchResult result;
    result.Depth = 9;
    result.Score = -37;
    result.Nodes = 250000;
    result.TimeMs = 500;
    result.PvLength = 3;
    result.Pv[0] = {3, 10};  // row 3, column 10: x 10, y 3
    result.Pv[1] = {4, 11};
    result.Pv[2] = {0, 0};
    EXPECT_EQ(InfoLine(result),
              "MESSAGE depth 9 ev -37 n 250000 n/s 500000 tm 500 pv 10,3 11,4 0,0");
    result.Score = SearchWinScore - 7;
    result.TimeMs = 0;  // a search of no time is counted as one of a millisecond
    result.PvLength = 1;
    EXPECT_EQ(InfoLine(result), "MESSAGE depth 9 ev W7 n 250000 n/s 250000000 tm 0 pv 10,3");
    result.Score = -(SearchWinScore - 8);
    EXPECT_EQ(InfoLine(result).substr(0, 25), "MESSAGE depth 9 ev L8 n 2");
}

const std::regex LineForm(
    "MESSAGE depth [0-9]+ ev (-?[0-9]+|W[0-9]+|L[0-9]+) n [0-9]+ n/s [0-9]+ tm ([0-9]+) pv"
    "( [0-9]+,[0-9]+)+");

struct TThinking {
    std::string Move;
    std::vector<std::string> Lines;
};

// The engine's move on a board, the cells "x,y,field" with field 1 its own, and the MESSAGE
// lines it sent before it.
TThinking Think(const std::vector<std::string>& setup, const std::vector<std::string>& cells) {
    TEngineProcess engine(PBRAIN_PROGRAM, {"--seed", "1"});
    for (const std::string& line : setup) engine.SendLine(line);
    EXPECT_EQ(engine.Ask("START 20"), "OK");
    std::string board = "BOARD\n";
    for (const std::string& cell : cells) board += cell + "\n";
    engine.Send(board + "DONE\n");
    TThinking thinking;
    thinking.Move = engine.ReadLine().value_or("<no reply>");
    thinking.Lines = engine.TakeMessages();
    return thinking;
}

// A node-limited search of some seconds: every line in the form; no more lines than one at
// the end and one for each pause of InfoEveryMs the search took; the last says the move.
TEST(InfoLine, LinesWhileThinkingAtMostEveryPauseAndOneAtTheEnd) {
    const TThinking thinking = Think({"INFO timeout_turn 600000", "INFO max_node 600000"},
                                     {"9,9,1", "10,10,2", "10,9,1", "9,10,2", "8,11,1", "12,8,2"});
    ASSERT_FALSE(thinking.Lines.empty());
    std::smatch last;
    for (const std::string& line : thinking.Lines)
        EXPECT_TRUE(std::regex_match(line, last, LineForm)) << line;
    const int64_t tookMs = std::stoll(last[2]);
    const size_t most = 1 + static_cast<size_t>(tookMs / TEngine::InfoEveryMs);
    EXPECT_LE(thinking.Lines.size(), most) << tookMs << " ms";
    EXPECT_NE(thinking.Lines.back().find(" pv " + thinking.Move), std::string::npos)
        << thinking.Lines.back() << " for " << thinking.Move;
}

// A move that needs no search still ends in its line, a forced win as such.
TEST(InfoLine, AWinIsSaidAsAWin) {
    const TThinking four =
        Think({"INFO timeout_turn 1000"},
              {"3,5,1", "4,5,1", "5,5,1", "6,5,1", "3,6,2", "9,9,2", "9,11,2", "12,12,2"});
    ASSERT_EQ(four.Lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(four.Lines[0], LineForm)) << four.Lines[0];
    EXPECT_EQ(four.Lines[0].find("MESSAGE depth 0 ev W1 "), 0u) << four.Lines[0];
    EXPECT_NE(four.Lines[0].find(" pv " + four.Move), std::string::npos);
}

}  // namespace
}  // namespace gridmoor
