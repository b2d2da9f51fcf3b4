// The engine side of the protocol: one command line in, its reply lines out,
// over the one global Game. Ending the program is left to the caller.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/BoardPosition.h"
#include "engine/Command.h"
#include "levels/LevelMove.h"
#include "search/Searcher.h"
#include "search/TimeManager.h"
#include "text/LineReader.h"

namespace gridmoor {

enum TEngineAction : int32_t {
    eaGoOn,
    eaQuit,  // END was read: the program ends at once
};

// How the engine picks its own move: the cell `player` plays for the player to move, in a game
// in play, leaving the position as it found it (as LevelMove does, whose signature it is).
using TMoveChoice = TCellPos (*)(TLevelPlayer& player, TMoveReason* reason);

class TEngine {
public:
    static constexpr int32_t DefaultConnect = 5;

    // level: the way of playing of both seats; seed: the strong level's keys and draws.
    // Every level chooses its moves with `choose`, its own; a test of the protocol alone
    // may give one that costs nothing.
    explicit TEngine(TLevel level, uint64_t seed = 1, TMoveChoice choose = LevelMove);
    ~TEngine();

    // Answers one line; the reply lines, each ending in '\n', are appended to reply.
    TEngineAction Handle(const TLine& line, std::string& reply);

    TLevel Level() const { return player_->Level; }

    // The strong level's tuned numbers for its next moves; the other levels have none.
    void SetParameters(const TSearchParameters& parameters);

    // A flag read while the strong level thinks: once true it answers at once
    // with its best move so far. Null (the default): it thinks its whole time.
    void SetStop(const std::atomic<bool>* stop) { stop_ = stop; }

    // While the strong level thinks it sends info lines (engine/InfoLine.h): one each
    // InfoEveryMs at most, after a completed iteration, and one when its move is found. With
    // a writer each goes out through it as it is made, after the reply lines made before it,
    // so that the program's replies keep one writer and one order; without, each is added to
    // the reply, before the move.
    using TWriter = void (*)(const std::string& text);
    void SetWriter(TWriter write) { write_ = write; }
    static constexpr int64_t InfoEveryMs = 250;

private:
    static void SendInfo(void* engine, const TSearchResult& soFar, bool last);
    bool SkipsUnknownBlock(const TLine& line);
    void Dispatch(const TCommand& command, std::string& reply);
    void HandleInfo(const TCommand& command);
    void StartBoard(int32_t columns, int32_t rows, std::string& reply);
    void Turn(const TCommand& command, std::string& reply);
    void AnswerFinishedGame(TCellPos taken, std::string& reply);
    void TakeBackMove(const TCommand& command, std::string& reply);
    void Done(std::string& reply);
    void PlayOwnMove(std::string& reply);
    void PrepareStrongMove();
    void About(std::string& reply) const;
    const char* NotPlayable() const;
    const char* NoMoveToPlay() const;

    std::unique_ptr<TLevelPlayer> player_;  // large: the strong level's copy of the game
    TMoveChoice choose_;
    bool hasBoard_ = false;             // a START or RECTSTART was played
    bool inBoard_ = false;              // between BOARD and DONE
    bool inUnknownBlock_ = false;       // after an unknown command, before its DONE
    int32_t connect_ = DefaultConnect;  // for the next START, RECTSTART or RESTART
    std::string ruleProblem_;           // why the last INFO rule cannot be played, or empty
    TBoardPosition board_;
    TTimeManager time_;                                     // told by INFO, for the strong level
    int64_t maxMemory_ = 0;                                 // bytes; 0 no limit
    int64_t tableForBytes_ = TSearcher::DefaultTableBytes;  // the table's size as last asked
    int32_t threads_ = 1;                  // INFO thread_num: the strong level's workers
    TSearchLimits limits_;                 // INFO max_node and max_depth
    std::unique_ptr<TSearcher> searcher_;  // the strong level's, made once
    const std::atomic<bool>* stop_ = nullptr;
    TWriter write_ = nullptr;
    std::string* reply_ = nullptr;  // the reply of the own move being chosen
};

}  // namespace gridmoor
