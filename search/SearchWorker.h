// One worker of the strong level's search: its own board, its per-ply stack,
// its history and counters, and the one node function for the root, the
// principal variation and every other node. Several workers may share one
// table and one stop flag; each is used by one thread at a time.
#pragma once

#include <atomic>
#include <cstdint>

#include "search/FourSearch.h"
#include "search/MoveGeneration.h"
#include "search/SearchBoard.h"
#include "search/SearchParameters.h"
#include "search/SearchStop.h"
#include "search/ThreatSearch.h"
#include "search/TranspositionTable.h"

namespace gridmoor {

// What one iteration of a worker found at the root.
struct TRootResult {
    int32_t Move = -1;  // -1 until a move's score is known
    int32_t Score = 0;
    int32_t Index = 0;  // its place in the root's move order
    int32_t PvLength = 0;
    int32_t Pv[SearchMaxPv];
};

class TSearchWorker {
public:
    static constexpr int32_t MaxPly = 64;

    TSearchWorker(uint64_t seed, TTranspositionTable& table, const TSearchParameters& params);

    TSearchBoard& Board() { return board_; }
    TFourSearch& FourSearch() { return fours_; }
    TThreatSearch& ThreatSearch() { return threats_; }
    TSearchStop& Stop() { return stop_; }

    // Before a search of the position on the board: fresh counters and history.
    void Begin(int64_t maxNodes, TSearchStop::TClock::time_point deadline, bool timed,
               const std::atomic<bool>* stop);
    // One iteration of the given depth from the root, within the window (alpha, beta); its
    // result, no move when every move scores at most alpha. firstCell, when not -1, is
    // tried first (the last iteration's best, which the table may have lost), so that a
    // move that beats it proves better even when the iteration is stopped on the way.
    const TRootResult& SearchRoot(int32_t depth, int32_t firstCell = -1,
                                  int32_t alpha = -SearchWinScore, int32_t beta = SearchWinScore);
    // The root's moves, best first by the order alone: their count, and the first.
    int32_t RootMoves();
    int32_t FirstRootMove() const { return stack_[0].Moves[0].Cell; }

    int64_t TableProbes() const { return probes_; }
    int64_t TableHits() const { return hits_; }

private:
    enum TNode { ndRoot, ndPv, ndNonPv };
    template <TNode Node>
    int32_t Search(int32_t depth, int32_t alpha, int32_t beta, int32_t ply);
    int32_t SearchLate(int32_t depth, int32_t alpha, int32_t ply);
    bool Decided(int32_t ply, int32_t& score) const;
    int32_t Leaf(int32_t beta, int32_t ply);
    int32_t Horizon(int32_t alpha, int32_t beta, int32_t ply);
    bool Calm() const;
    bool Futile(int32_t depth, int32_t alpha, int32_t beta, int32_t& score) const;
    bool ProbeTable(int32_t ply, int32_t depth, int32_t alpha, int32_t beta, bool pvNode,
                    int32_t& ttMove, int32_t& score);
    void UpdatePv(int32_t ply, int32_t cell);

    // The per-ply stack: the node's moves and its principal variation.
    struct TStackEntry {
        TScoredMove Moves[SearchMaxMoves];
        int32_t Pv[MaxPly];
        int32_t PvLength;
    };

    TSearchBoard board_;
    TTranspositionTable& table_;
    const TSearchParameters& params_;
    TSearchStop stop_;
    TFourSearch fours_;
    TThreatSearch threats_;
    TReductionTable reductions_;
    int32_t history_[2][TSearchBoard::CellCount] = {};
    TStackEntry stack_[MaxPly];
    TRootResult root_;
    int32_t rootFirst_ = -1;
    int64_t probes_ = 0;
    int64_t hits_ = 0;
};

}  // namespace gridmoor
