// The engine side of the protocol: one command line in, its reply lines out,
// over the one global Game. Ending the program is left to the caller.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ai/ChooseMove.h"
#include "engine/BoardPosition.h"
#include "engine/Command.h"
#include "text/LineReader.h"

namespace gridmoor {

enum TEngineAction : int32_t {
    eaGoOn,
    eaQuit,  // END was read: the program ends at once
};

// How the engine picks its own move: the cell `level` plays for the player to move, in a game
// in play, leaving the position as it found it (as ChooseMove does, whose signature it is).
using TMoveChoice = TCellPos (*)(int32_t level, TMoveReason* reason);

class TEngine {
public:
    static constexpr int32_t DefaultConnect = 5;

    // level: ptCOM1 or ptCOM2, the way of playing of both seats. The move choice is the
    // computer levels' own; a test of the protocol alone may give one that costs nothing.
    explicit TEngine(int32_t level, TMoveChoice choose = ChooseMove)
        : level_(level), choose_(choose) {}

    // Answers one line; the reply lines, each ending in '\n', are appended to reply.
    TEngineAction Handle(const TLine& line, std::string& reply);

    int32_t Level() const { return level_; }

private:
    void Dispatch(const TCommand& command, std::string& reply);
    void HandleInfo(const TCommand& command, std::string& reply);
    void StartBoard(int32_t columns, int32_t rows, std::string& reply);
    void Turn(const TCommand& command, std::string& reply);
    void TakeBackMove(const TCommand& command, std::string& reply);
    void Done(std::string& reply);
    void PlayOwnMove(std::string& reply);
    void About(std::string& reply) const;
    const char* NotPlayable() const;

    int32_t level_;
    TMoveChoice choose_;
    bool hasBoard_ = false;             // a START or RECTSTART was played
    bool inBoard_ = false;              // between BOARD and DONE
    int32_t connect_ = DefaultConnect;  // for the next START, RECTSTART or RESTART
    int32_t rule_ = 0;                  // the last INFO rule; only 0 can be played
    std::string ruleProblem_;           // why rule_ cannot be played
    TBoardPosition board_;
};

}  // namespace gridmoor
