// The strong level's games against itself under a node limit, from seeded
// random openings, and the quiet positions they pass through: no side can
// make a four, and the game is not about to end. Each position keeps the
// game's result for its side to move and the search's score.
#pragma once

#include <cstdint>
#include <vector>

#include "search/SearchParameters.h"
#include "search/Searcher.h"
#include "tune/TuneData.h"

namespace gridmoor {

class TSearchBoard;

struct TTuneGameOptions {
    int32_t Rows = 20;
    int32_t Cols = 20;
    int32_t Connect = 5;
    int64_t Nodes = 5000;       // the search's limit a move
    int32_t OpeningStones = 4;  // random stones near the centre before the search plays
    int32_t SkipLast = 6;       // positions this close to the end are left out
    // At most this many positions a game, evenly spread over it (0: all), so
    // that a long drawn game does not outweigh the short ones that are won.
    int32_t PerGame = 0;
    uint64_t Seed = 1;
};

struct TTuneGame {
    int32_t Winner = -1;  // 0 the first mover, 1 the second, -1 a draw
    int32_t Moves = 0;
};

// Plays game `number`, whose opening comes from the seed and the number alone;
// the searcher starts cold, so the game is the same on any searcher of the
// same seed and parameters. Appends the game's quiet positions.
TTuneGame PlayTuneGame(TSearcher& searcher, TSearchBoard& board, const TTuneGameOptions& options,
                       uint64_t number, std::vector<TTunePosition>& positions);

}  // namespace gridmoor
