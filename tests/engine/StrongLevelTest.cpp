// Conversations with the strong level, pbrain-gridmoor's default: it takes a
// line it can finish, blocks the other's four and open three, repeats its games under a node
// limit and a seed, keeps to INFO max_memory, plays under any limit a manager gives, and stops
// thinking when asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/engine/EngineProcess.h"

namespace gridmoor {
namespace {

using test::TEngineProcess;

// BOARD with the cells as "x,y,field", field 1 the engine's own.
std::string Board(const std::vector<std::string>& cells) {
    std::string text = "BOARD\n";
    for (const std::string& cell : cells) text += cell + "\n";
    return text + "DONE";
}

TEST(StrongLevel, FinishesItsLineAndBlocksTheOthers) {
    struct TCase {
        const char* Name;
        std::vector<std::string> Cells;
        std::vector<std::string> Replies;  // any of them is right
    };
    const TCase cases[] = {
        {"own four",
         {"3,5,1", "4,5,1", "5,5,1", "6,5,1", "3,6,2", "9,9,2", "9,11,2", "12,12,2"},
         {"7,5", "2,5"}},
        {"other four",
         {"2,2,1", "8,3,1", "5,9,1", "3,6,2", "4,6,2", "5,6,2", "6,6,2"},
         {"7,6", "2,6"}},
        {"other open three", {"2,2,1", "8,3,1", "3,6,2", "4,6,2", "5,6,2"}, {"6,6", "2,6"}},
    };
    for (const TCase& c : cases) {
        TEngineProcess engine(PBRAIN_PROGRAM, {"--seed", "1"});
        engine.SendLine("INFO timeout_turn 1000");
        ASSERT_EQ(engine.Ask("START 20"), "OK");
        engine.Send(Board(c.Cells) + "\n");
        const std::string reply = engine.ReadLine().value_or("");
        EXPECT_NE(std::find(c.Replies.begin(), c.Replies.end(), reply), c.Replies.end())
            << c.Name << ": " << reply;
    }
}

// Two strong engines play each other for a number of moves; their moves.
std::vector<std::string> PlayEachOther(const std::vector<std::string>& setup, int32_t plies) {
    TEngineProcess first(PBRAIN_PROGRAM, {"--seed", "42"});
    TEngineProcess second(PBRAIN_PROGRAM, {"--seed", "43"});
    for (TEngineProcess* engine : {&first, &second}) {
        for (const std::string& line : setup) engine->SendLine(line);
        EXPECT_EQ(engine->Ask("RECTSTART 24,16"), "OK");
    }
    std::vector<std::string> moves{first.Ask("BEGIN")};
    for (int32_t ply = 1; ply < plies && moves.back().find(',') != std::string::npos; ++ply)
        moves.push_back((ply % 2 == 1 ? second : first).Ask("TURN " + moves.back()));
    return moves;
}

TEST(StrongLevel, SameSeedAndNodeLimitPlayTheSameGame) {
    const std::vector<std::string> setup = {"INFO connect 5", "INFO timeout_turn 100000",
                                            "INFO max_node 1500"};
    const std::vector<std::string> one = PlayEachOther(setup, 16);
    const std::vector<std::string> two = PlayEachOther(setup, 16);
    ASSERT_EQ(one.size(), 16u);
    EXPECT_EQ(one, two);
}

// The largest resident size the process has had, in bytes, from /proc.
int64_t PeakResidentBytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6)) * 1024;
    return -1;
}

TEST(StrongLevel, StaysBelowTheMemoryLimit) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer's shadow memory and quarantine count in the resident size
    // (16.8 MB here against the 16 MiB limit), so only the plain build can tell.
    GTEST_SKIP() << "resident size includes the address sanitizer's own memory";
#endif
    constexpr int64_t Limit = int64_t{16} << 20;  // below the default table
    TEngineProcess engine(PBRAIN_PROGRAM, {"--seed", "5"});
    engine.SendLine("INFO max_memory " + std::to_string(Limit));
    engine.SendLine("INFO timeout_turn 300");
    ASSERT_EQ(engine.Ask("RECTSTART 64,32"), "OK");
    std::string reply = engine.Ask("TURN 30,15");
    for (const char* move : {"31,15", "32,16", "29,14", "33,17"}) {
        ASSERT_NE(reply.find(','), std::string::npos) << reply;
        reply = engine.Ask(std::string("TURN ") + move);
    }
    const int64_t peak = PeakResidentBytes(engine.Pid());
    ASSERT_GT(peak, 0);
    EXPECT_LT(peak, Limit);
}

bool IsMove(const std::string& reply) { return std::regex_match(reply, std::regex("\\d+,\\d+")); }

// Whatever a manager says of memory and time, the next strong moves are played.
TEST(StrongLevel, PlaysUnderAnyLimit) {
    const std::vector<std::vector<std::string>> limits = {
        {"INFO max_memory 1"},
        {"INFO max_memory 1048576"},
        {"INFO max_memory 8388608", "INFO thread_num 4"},
        {"INFO timeout_turn 9223372036854775807", "INFO max_node 3000"},
        {"INFO timeout_turn 9223372036854775807", "INFO timeout_match 9223372036854775807",
         "INFO time_left 9223372036854775807", "INFO max_node 3000"},
        {"INFO timeout_turn 1"},
        {"INFO timeout_turn 4"},
    };
    for (const std::vector<std::string>& setup : limits) {
        SCOPED_TRACE(setup.front());
        TEngineProcess engine(PBRAIN_PROGRAM, {"--seed", "3"});
        for (const std::string& line : setup) engine.SendLine(line);
        ASSERT_EQ(engine.Ask("START 20"), "OK");
        std::string reply = engine.Ask("BEGIN");
        for (const char* move : {"9,10", "11,11", "8,8"}) {
            ASSERT_TRUE(IsMove(reply)) << reply;
            reply = engine.Ask(std::string("TURN ") + move);
        }
        EXPECT_TRUE(IsMove(reply)) << reply;
    }
}

// A search with a turn of an hour answers YXSTOP with its move, and END ends
// the program, while it thinks.
TEST(StrongLevel, StopsThinkingWhenAsked) {
    for (const char* stop : {"YXSTOP", "END"}) {
        SCOPED_TRACE(stop);
        TEngineProcess engine(PBRAIN_PROGRAM, {"--seed", "3"});
        engine.SendLine("INFO timeout_turn 3600000");
        ASSERT_EQ(engine.Ask("START 20"), "OK");
        engine.Send(Board({"9,9,1", "10,10,2", "10,9,1", "9,10,2"}) + "\n");  // a quiet square
        EXPECT_FALSE(engine.ReadLine(std::chrono::milliseconds{300})) << "answered at once";
        engine.SendLine(stop);
        const std::optional<std::string> reply = engine.ReadLine();
        ASSERT_TRUE(reply.has_value()) << "no move before the reply timeout";
        EXPECT_TRUE(IsMove(*reply)) << *reply;
        if (std::string_view(stop) == "END") {
            EXPECT_EQ(engine.ExitStatus(), 0);
        } else {
            EXPECT_EQ(engine.Ask("ABOUT").find("name="), 0u);  // and goes on
        }
    }
}

// INFO is never answered, however long its line: the next reply is the next command's.
TEST(StrongLevel, OverlongInfoGetsNoReply) {
    TEngineProcess engine(PBRAIN_PROGRAM, {"--seed", "3"});
    engine.SendLine("INFO folder " + std::string(10000, 'x'));
    EXPECT_EQ(engine.Ask("START 20"), "OK");
}

}  // namespace
}  // namespace gridmoor
