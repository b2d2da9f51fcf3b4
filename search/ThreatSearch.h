// The search of threats: whether the side to move wins by fours and threes.
// A four is answered by its block; a three (a line one stone short of an
// open four) by every cell that stops it, from the line's stops
// (LinePattern.h), or by a four of the defender's own, which the attacker
// must block before the three stands again. The attacker wins on a line, or
// on an open four or two fours while the defender has no four to answer.
// Bounded by the threes on a line of play, the plies and the nodes; the
// positions it refuted are kept in a small table of their own.
#pragma once

#include <cstdint>

#include "search/FourSearch.h"
#include "search/LinePattern.h"
#include "search/SearchBoard.h"
#include "search/SearchStop.h"

namespace gridmoor {

class TThreatSearch {
public:
    static constexpr int32_t MaxPly = 48;
    static constexpr int32_t MaxMoves = 160;  // the moves a node keeps

    TThreatSearch(TSearchBoard& board, TSearchStop& stop, const TFourSearch& fours)
        : board_(board), stop_(stop), fours_(fours) {}

    // The first move of a win with at most threes threes on any line of play,
    // within plies plies and nodes nodes, with its score, or -1. Neither side
    // may have a line to complete.
    int32_t FirstMove(int32_t threes, int32_t plies, int64_t nodes, int32_t& score);
    // A win score counted from ply, or 0, within the same bounds.
    int32_t Wins(int32_t ply, int32_t threes, int32_t plies, int64_t nodes);
    // Forgets the refuted positions.
    void Clear();

private:
    void Begin(int64_t nodes);
    bool Visit();
    int32_t Attack(int32_t ply, int32_t plies, int32_t threes, int32_t three);
    int32_t Defend(int32_t three, int32_t ply, int32_t plies, int32_t threes);
    int32_t TryMove(int32_t cell, int32_t ply, int32_t plies, int32_t threes, int32_t three);
    int32_t AttackMoves(int32_t forced, int32_t threes, int32_t three, int32_t ply);
    int32_t DefenceMoves(int32_t three, int32_t ply);
    bool Refuted(uint64_t key, int32_t plies, int32_t threes) const;
    void Refute(uint64_t key, int32_t plies, int32_t threes);

    TSearchBoard& board_;
    TSearchStop& stop_;
    const TFourSearch& fours_;
    int64_t nodes_ = 0;
    int64_t maxNodes_ = 0;
    bool aborted_ = false;  // out of nodes or stopped: nothing refuted counts
    TStopTable stops_;
    int16_t moves_[MaxPly][MaxMoves];
    // Positions without a win within Plies plies and Threes threes, by key.
    struct TRefuted {
        uint64_t Key = 0;
        int16_t Plies = -1;
        int16_t Threes = -1;
    };
    static constexpr int32_t RefutedSize = 1 << 14;
    TRefuted refuted_[RefutedSize];
};

}  // namespace gridmoor
