// The search of fours: whether the side to move wins by a sequence of fours,
// each answered by its only block, the last making a line or two threats of
// one. Its moves are the board's lists of four cells; positions it refuted
// are kept in a small table of their own, for as many plies as were searched.
#pragma once

#include <cstdint>

#include "search/SearchBoard.h"
#include "search/SearchStop.h"

namespace gridmoor {

// How the attacker to move stands before it moves: Win, a win seen at once (its
// five to make, or an open four where the other side has no five to make or where
// taking that one five makes the four); Lost, where the other side has two fives
// to make; else Forced, the cell of the other side's one five, which it must
// take (-1: none).
struct TAttackerNode {
    int32_t Win = 0;
    bool Lost = false;
    int32_t Forced = -1;
};

inline TAttackerNode AttackerNode(const TSearchBoard& board, int32_t ply) {
    const int32_t me = board.SideToMove();
    const int32_t opp = 1 - me;
    if (board.Fives(me).Size() > 0) return {.Win = WinIn(ply + 1)};
    const int32_t oppWins = board.Fives(opp).Size();
    if (oppWins > 1) return {.Lost = true};
    const int32_t forced = oppWins == 1 ? board.Fives(opp).First() : -1;
    if (forced < 0 && board.CountAtLeast(me, clFlex4) > 0) return {.Win = WinIn(ply + 3)};
    if (forced >= 0 && board.Level(forced, me) >= clFlex4) return {.Win = WinIn(ply + 3)};
    return {.Forced = forced};
}

class TFourSearch {
public:
    static constexpr int32_t MaxPly = 64;

    TFourSearch(TSearchBoard& board, TSearchStop& stop) : board_(board), stop_(stop) {}

    // A win score counted from ply (SearchWinScore - plies to the line), or 0
    // when no win within pliesLeft plies is found.
    int32_t Wins(int32_t ply, int32_t pliesLeft);
    // The first four of a win within plies plies, or -1.
    int32_t FirstFour(int32_t plies);
    // Forgets the refuted positions.
    void Clear();

    // The cell that completes side's line through cell, searched along its lines.
    int32_t CompletionNear(int32_t cell, int32_t side) const;
    // The first empty cell in board order at least of level (a four or more) for side, or -1.
    int32_t FirstCell(int32_t side, TCellLevel atLeast) const;

private:
    const int16_t* InOrder(const TCellSet& set, int32_t ply);
    int32_t WinsAfterFour(int32_t cell, int32_t ply, int32_t pliesLeft);
    bool Refuted(uint64_t key, int32_t pliesLeft) const;
    void Refute(uint64_t key, int32_t pliesLeft);

    TSearchBoard& board_;
    TSearchStop& stop_;
    int16_t cells_[MaxPly][TCellSet::Capacity];
    // Positions without a win by fours within Plies plies, by key.
    struct TRefuted {
        uint64_t Key = 0;
        int32_t Plies = -1;
    };
    static constexpr int32_t RefutedSize = 1 << 14;
    TRefuted refuted_[RefutedSize];
};

}  // namespace gridmoor
