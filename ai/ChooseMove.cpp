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
            found.Complete = {true, cell};
            break;
        }
        if (made == Game.ConnectLength - 1) found.Threat = {true, cell};
    }
    return found;
}

// The search root: the best-scoring candidates, ties kept in list order.
void BestCandidates(const CellList& candidates, CellList& best) {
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

}  // namespace

TCellPos ChooseMove(int32_t level) {
    assert(Game.Outcome == goPlaying && "a move is chosen in a game in play");
#ifndef NDEBUG
    const PositionKept kept;
#endif
    Game.SearchDepth = 2;
    Game.AISide = Game.CurrentPlayer;

    if (Game.MoveCount == 0) {
        const int32_t row = RandomIndex(Game.SizeY);
        const int32_t col = RandomIndex(Game.SizeX);
        return TCellPos{row, col};
    }

    CellList candidates;
    ListCandidates(candidates.Cells, candidates.Count);

    const Tactics own = TryEachCandidate(candidates);
    Tactics opponent;
    if (!own.Complete.Valid) {
        Game.CurrentPlayer ^= 1;
        opponent = TryEachCandidate(candidates);
        Game.CurrentPlayer ^= 1;
    }
    for (const Found& f : {own.Complete, opponent.Complete, own.Threat, opponent.Threat}) {
        if (f.Valid) return f.Cell;
    }

    if (level == ptCOM1) return candidates.Cells[RandomIndex(candidates.Count)];

    CellList best;
    BestCandidates(candidates, best);
    return best.Cells[RandomIndex(best.Count)];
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
