// The games of a match played side by side, each judged in a worker process
// of its own (the core's Game record and random generator are one per
// process). Workers and the engines they start are in a process group per
// worker; none of them outlives the match, also when it is interrupted.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "match/GameResult.h"
#include "match/MatchOptions.h"
#include "match/Openings.h"

namespace gridmoor {

// What a worker does with a finished game besides reporting it: writes its records, and
// returns what the match is to append in game order (its SGF), empty for nothing.
using TGameDone = std::function<std::string(const TMatchOptions&, const TGameResult&)>;

struct TMatchRun {
    std::vector<TGameResult> Results;  // sorted by game number
    bool Interrupted = false;          // SIGINT or SIGTERM stopped the match
    int32_t FailedWorkers = 0;         // workers that ended without a result
    std::vector<int32_t> LeftOut;      // games started, then stopped or left out as unwanted
    std::vector<int32_t> Unrecorded;   // games of Results whose records could not be written
    int32_t LostLogs = 0;              // games whose --log could not be written whole
    std::string LostLog;               // why, for the first of them
};

// Runs in this process after each game, in the order they end, with what its worker
// returned, and returns the end of the games still wanted: games from that index on
// are stopped (or never started) and left out of the results.
using TGameEnded = std::function<int32_t(const TGameResult&, const std::string& appended)>;

// The games (indices from 0, ascending) this run plays: all of them, or those
// of the shard's pairs, exactly the games the whole match plays there.
std::vector<int32_t> MatchGames(const TMatchOptions& options);

// The opening of game `index`: from the record files in turn, or drawn from the seed.
TOpening OpeningOfGame(const TMatchOptions& options, int32_t index);

// Plays the games, at most options.Concurrency at once. SIGINT and SIGTERM kill
// the games in play, which are then missing from the results.
TMatchRun RunMatch(const TMatchOptions& options, const TGameDone& inWorker,
                   const TGameEnded& onResult);
// Plays the games given (indices, ascending) of those, the others being in from a run before.
TMatchRun RunMatch(const TMatchOptions& options, const TGameDone& inWorker,
                   const TGameEnded& onResult, const std::vector<int32_t>& games);

}  // namespace gridmoor
