// A session in the order c-gomoku-cli speaks: ABOUT once, then for each game
// START and its INFO lines, INFO time_left before every BEGIN, TURN or BOARD,
// YXSTOP after a move that came late, END at the close. Every reply must be
// one the manager asked for: a manager reads a stray line as the answer to
// its next command.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <utility>

#include "tests/engine/EngineProcess.h"

namespace gridmoor {
namespace {

using test::TEngineProcess;

const std::regex MoveReply(R"((\d+),(\d+))");

class TManager {
public:
    // The game's INFO lines, as the manager sends them after OK.
    void StartGame() {
        EXPECT_EQ(engine_.Ask("START 20"), "OK");
        for (const char* info :
             {"INFO rule 0", "INFO timeout_turn 5000", "INFO timeout_match 180000",
              "INFO max_memory 4294967296", "INFO thread_num 1"})
            engine_.SendLine(info);
        taken_.clear();
        moves_.clear();
    }

    // INFO time_left, then the command that asks for a move, with more lines
    // sent after it before its reply is read; the engine's move is kept.
    void AskMove(const std::string& command, const std::string& after = "") {
        engine_.Send("INFO time_left " + std::to_string(timeLeft_) + "\n" + command + "\n" + after);
        timeLeft_ -= 100;
        const std::string reply = engine_.ReadLine().value_or("<no reply>");
        std::smatch cell;
        ASSERT_TRUE(std::regex_match(reply, cell, MoveReply)) << command << ": " << reply;
        Take(reply);
    }

    // A TURN on the first cell of row 0 from the right that is free.
    void Turn(const std::string& after = "") {
        for (int x = 19; x >= 0; --x) {
            const std::string cell = std::to_string(x) + ",0";
            if (taken_.count(cell) != 0) continue;
            Take(cell);
            return AskMove("TURN " + cell, after);
        }
        FAIL() << "row 0 is full";
    }

    // The game so far as a BOARD, the side to move as the engine's tiles.
    void Board() {
        std::string board = "BOARD";
        for (size_t i = 0; i < moves_.size(); ++i)
            board += "\n" + moves_[i] + ((moves_.size() - i) % 2 == 0 ? ",1" : ",2");
        AskMove(board + "\nDONE");
    }

    void Take(const std::string& cell) {
        taken_.insert(cell);
        moves_.push_back(cell);
    }

    std::vector<std::string>& Moves() { return moves_; }
    TEngineProcess& Engine() { return engine_; }

private:
    TEngineProcess engine_{PBRAIN_PROGRAM, {"--seed", "5"}};
    std::set<std::string> taken_;
    std::vector<std::string> moves_;
    long long timeLeft_ = 180000;
};

TEST(ManagerOrder, CGomokuCliSessionGetsOnlyTheRepliesItAsksFor) {
    TManager manager;
    EXPECT_TRUE(std::regex_match(manager.Engine().Ask("ABOUT"),
                                 std::regex(R"(name="pbrain-gridmoor strong", .*)")));
    // Game 1: the engine begins; its third move comes late, and YXSTOP follows.
    manager.StartGame();
    manager.AskMove("BEGIN");
    manager.Turn();
    manager.Turn("YXSTOP\n");
    manager.Turn();
    // Game 2 in the same process: the opponent begins, the position goes as BOARD.
    manager.StartGame();
    manager.Take("0,0");
    manager.Board();
    manager.Take("19,0");
    manager.Board();
    manager.Turn();
    manager.Engine().SendLine("END");
    std::vector<std::string> stray;
    while (const auto line = manager.Engine().ReadLine()) stray.push_back(*line);
    EXPECT_TRUE(stray.empty()) << stray.size()
                               << " lines nobody asked for, the first: " << stray.front();
    EXPECT_EQ(manager.Engine().ExitStatus(), 0);
}

}  // namespace
}  // namespace gridmoor
