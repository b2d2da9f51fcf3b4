// The strong level's clock: from the limits a manager sets (a turn limit, a
// game limit and the time left of it) the time a move should take and the
// most it may take, and, between two iterations of the search, whether the
// next one is worth starting.
#pragma once

#include <algorithm>
#include <cstdint>

namespace gridmoor {

struct TTimeControl {
    int64_t TurnMs = 0;   // 0: as fast as possible
    int64_t MatchMs = 0;  // 0: no limit for the game
    int64_t LeftMs = -1;  // of MatchMs; -1 while not told
};

constexpr int64_t FastestMoveMs = 5;  // what "as fast as possible" allows

// Every time the manager is told is taken at most this long (about 35 years),
// so that no sum or deadline made of it can overflow.
constexpr int64_t LongestTimeMs = int64_t{1} << 40;

// Reading the command, stopping the search, answering and being scheduled on
// a machine with every core busy: kept out of every move's time. Replies were
// seen up to 46 ms past the search's deadline there, a first move the latest.
constexpr int64_t TimeReserveMs = 50;

struct TMoveTime {
    int64_t OptimumMs = 0;  // what the move should take when nothing is in doubt
    int64_t MaximumMs = 0;  // the hard stop; never beyond the turn or the time left
};

class TTimeManager {
public:
    void SetControl(const TTimeControl& control);
    void SetTurnMs(int64_t ms) { control_.TurnMs = std::min(ms, LongestTimeMs); }
    void SetMatchMs(int64_t ms) { control_.MatchMs = std::min(ms, LongestTimeMs); }
    void SetLeftMs(int64_t ms) { control_.LeftMs = std::min(ms, LongestTimeMs); }
    const TTimeControl& Control() const { return control_; }

    // The times of a move with emptyCells cells free, of which spentMs have
    // gone already (reading the position, sizing the table). Both at least
    // FastestMoveMs, or a quarter of a turn shorter than four times that, the
    // optimum at most the maximum. A maximum of 0 (turns under 4 ms): no time
    // to search, the move is answered at once.
    TMoveTime ForMove(int32_t emptyCells, int64_t spentMs = 0) const;

private:
    TTimeControl control_;
};

// What the search knows after an iteration it completed.
struct TIterationState {
    int64_t ElapsedMs = 0;         // since the search began
    int32_t StableIterations = 0;  // iterations in a row the best move has stayed the same
    int32_t ScoreFall = 0;  // how much the score fell in the last iteration; 0 or less: it did not
    int32_t RootMoves = 0;  // the moves tried at the root
};

// Whether to start the next iteration, which runs until it ends or the maximum
// stops it: while less than a share of the target has gone. Under a game's
// clock the target is the optimum, stretched when the best move is in doubt and
// shrunk when it is settled or forced, never beyond the maximum; where the turn
// alone bounds the move (the optimum is the maximum) it is the maximum.
// maximumMs 0: no time limit; optimumMs 0: the maximum is the optimum too.
bool StartsNextIteration(int64_t optimumMs, int64_t maximumMs, const TIterationState& state);

}  // namespace gridmoor
