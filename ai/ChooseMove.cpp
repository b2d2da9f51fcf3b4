#include "ai/ChooseMove.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdlib>

#include "ai/Candidates.h"
#include "ai/Score.h"
#include "game/Moves.h"

namespace gridmoor {

namespace {

struct CellList {
    TCellPos Cells[CandidateCapacity];
    int32_t Count;
};

// A random index below n, from the run time's generator.
int32_t RandomIndex(int32_t n) { return std::rand() % n; }

// A cell remembered by a tactical pass, if any was found.
struct Found {
    bool Valid = false;
    TCellPos Cell{};
    int32_t Made = 0;  // the length of the line the cell makes
};

struct Tactics {
    Found Complete;  // first cell that makes a line of ConnectLength or more
    Found Threat;    // last cell that makes a line of exactly ConnectLength - 1
};

// Tries every candidate for the player to move and remembers what each one makes.
Tactics TryEachCandidate(const CellList& candidates) {
    Tactics found;
    for (int32_t i = 0; i < candidates.Count; ++i) {
        const TCellPos cell = candidates.Cells[i];
        PlaceTile(cell.Row, cell.Col);
        TakeBack();
        const int32_t made = Game.LastMaxRun;
        if (made >= Game.ConnectLength) {
            found.Complete = {true, cell, made};
            break;
        }
        if (made == Game.ConnectLength - 1) found.Threat = {true, cell, made};
    }
    return found;
}

// The search root: the best-scoring candidates, ties kept in list order; returns their score.
int32_t BestCandidates(const CellList& candidates, CellList& best) {
    int32_t bestScore = -WinScore;
    best.Count = 0;
    for (int32_t i = 0; i < candidates.Count; ++i) {
        const TCellPos cell = candidates.Cells[i];
        PlaceTile(cell.Row, cell.Col);
        const int32_t score = Search(bestScore, WinScore, 1);
        TakeBack();
        if (score > bestScore) {
            bestScore = score;
            best.Count = 0;
        }
        if (score == bestScore) best.Cells[best.Count++] = cell;
    }
    return bestScore;
}

#ifndef NDEBUG
// What every trial move changes and its take-back restores, as Game holds it
// when made. The board itself is left out: a tile left on it shows in Occupied.
struct TrialState {
    int32_t MoveCount = Game.MoveCount;
    int32_t LastRow = Game.MoveCount > 0 ? Game.Moves[Game.MoveCount - 1].Row : -1;
    int32_t LastCol = Game.MoveCount > 0 ? Game.Moves[Game.MoveCount - 1].Col : -1;
    int32_t CurrentPlayer = Game.CurrentPlayer;
    int32_t Outcome = Game.Outcome;
    std::array<uint64_t, MaxRows> Occupied = std::to_array(Game.Occupied);
    std::array<std::array<int32_t, MaxRunLength + 1>, 2> RunCount{std::to_array(Game.RunCount[0]),
                                                                  std::to_array(Game.RunCount[1])};

    bool operator==(const TrialState&) const = default;
};

// Asserts on every way out of ChooseMove that the position is the one it met.
class PositionKept {
public:
    ~PositionKept() { assert(TrialState{} == entry_ && "the move choice hands the position back"); }

private:
    const TrialState entry_;
};
#endif

// The choice itself, noting in `why` the rule that made it.
TCellPos Choose(int32_t level, TMoveReason& why) {
    Game.SearchDepth = 2;
    Game.AISide = Game.CurrentPlayer;

    if (Game.MoveCount == 0) {
        const int32_t row = RandomIndex(Game.SizeY);
        const int32_t col = RandomIndex(Game.SizeX);
        return TCellPos{row, col};
    }

    CellList candidates;
    ListCandidates(candidates.Cells, candidates.Count);

    const int32_t mover = Game.CurrentPlayer;
    const Tactics own = TryEachCandidate(candidates);
    Tactics opponent;
    if (!own.Complete.Valid) {
        Game.CurrentPlayer ^= 1;
        opponent = TryEachCandidate(candidates);
        Game.CurrentPlayer ^= 1;
    }
    const struct {
        const Found& Tactic;
        TReasonRule Rule;
        int32_t Player;
    } byPriority[] = {{own.Complete, TReasonRule::Completes, mover},
                      {opponent.Complete, TReasonRule::Blocks, mover ^ 1},
                      {own.Threat, TReasonRule::MakesThreat, mover},
                      {opponent.Threat, TReasonRule::StopsThreat, mover ^ 1}};
    for (const auto& [tactic, rule, player] : byPriority) {
        if (!tactic.Valid) continue;
        why.Rule = rule;
        why.Player = player;
        why.Length = tactic.Made;
        return tactic.Cell;
    }

    if (level == ptCOM1) {
        why.Rule = TReasonRule::RandomNeighbour;
        return candidates.Cells[RandomIndex(candidates.Count)];
    }

    CellList best;
    why.Rule = TReasonRule::SearchScore;
    why.Score = BestCandidates(candidates, best);
    return best.Cells[RandomIndex(best.Count)];
}

}  // namespace

TCellPos ChooseMove(int32_t level, TMoveReason* reason) {
    assert(Game.Outcome == goPlaying && "a move is chosen in a game in play");
#ifndef NDEBUG
    const PositionKept kept;
#endif
    TMoveReason why{.Level = level, .Player = Game.CurrentPlayer};
    const TCellPos cell = Choose(level, why);
    if (reason != nullptr) *reason = why;
    return cell;
}

int32_t Search(int32_t alpha, int32_t beta, int32_t depth) {
    if (Game.Outcome != goPlaying || depth == Game.SearchDepth) return Evaluate();

    const bool maximising = Game.CurrentPlayer == Game.AISide;
    int32_t maximum = -WinScore;
    int32_t minimum = WinScore;

    // The replies in list order, each worked out only if no cut-off came before it.
    CandidateCursor replies;
    for (TCellPos cell; replies.Next(cell);) {
        PlaceTile(cell.Row, cell.Col);
        if (maximising) {
            maximum = std::max(maximum, Search(std::max(alpha, maximum), beta, depth + 1));
        } else {
            minimum = std::min(minimum, Search(alpha, std::min(beta, minimum), depth + 1));
        }
        TakeBack();
        if (maximising && maximum >= beta) return maximum;
        if (!maximising && minimum <= alpha) return minimum;
    }
    return maximising ? maximum : minimum;
}

}  // namespace gridmoor
