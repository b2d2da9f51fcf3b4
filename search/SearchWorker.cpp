#include "search/SearchWorker.h"

#include <algorithm>
#include <cassert>

#include "search/Evaluation.h"

namespace gridmoor {

namespace {

// A table score counts plies from the node it was stored at.
int32_t ToTable(int32_t score, int32_t ply) {
    return score > SearchWinBound ? score + ply : score < -SearchWinBound ? score - ply : score;
}
int32_t FromTable(int32_t score, int32_t ply) {
    return score > SearchWinBound ? score - ply : score < -SearchWinBound ? score + ply : score;
}

}  // namespace

TSearchWorker::TSearchWorker(uint64_t seed, TTranspositionTable& table,
                             const TSearchParameters& params)
    : board_(seed),
      table_(table),
      params_(params),
      fours_(board_, stop_),
      threats_(board_, stop_, fours_) {}

void TSearchWorker::Begin(int64_t maxNodes, TSearchStop::TClock::time_point deadline, bool timed,
                          const std::atomic<bool>* stop) {
    stop_.Begin(maxNodes, deadline, timed, stop);
    reductions_.Make(params_);
    std::fill(&history_[0][0], &history_[0][0] + 2 * TSearchBoard::CellCount, 0);
    probes_ = hits_ = 0;
}

int32_t TSearchWorker::RootMoves() {
    return GenerateMoves(board_, params_, history_[board_.SideToMove()], -1, 0, stack_[0].Moves);
}

const TRootResult& TSearchWorker::SearchRoot(int32_t depth, int32_t firstCell, int32_t alpha,
                                             int32_t beta) {
    root_.Move = -1;
    rootFirst_ = firstCell;
    Search<ndRoot>(depth, alpha, beta, 0);
    return root_;
}

// Positions the next plies decide: a line to complete wins, two lines of the
// other side to stop lose, an open four of ours that no line of theirs
// answers wins, a full board is drawn.
bool TSearchWorker::Decided(int32_t ply, int32_t& score) const {
    const int32_t me = board_.SideToMove();
    const int32_t opp = 1 - me;
    const int32_t oppWins = board_.Fives(opp).Size();
    if (board_.Fives(me).Size() > 0)
        score = WinIn(ply + 1);
    else if (oppWins > 1)
        score = -WinIn(ply + 2);
    else if (oppWins == 0 && board_.CountAtLeast(me, clFlex4) > 0)
        score = WinIn(ply + 3);
    else if (board_.Full())
        score = 0;
    else
        return false;
    return true;
}

// The score at a leaf: the static score, or a win by fours where one can
// matter: the side to move has a four to start it, and the static score
// does not already reach beta.
int32_t TSearchWorker::Leaf(int32_t beta, int32_t ply) {
    const int32_t score = Evaluate(board_, params_);
    if (score >= beta || board_.Fours(board_.SideToMove()).Size() == 0) return score;
    const int32_t fours = fours_.Wins(ply, params_.LeafFourPlies);
    return fours > 0 ? fours : score;
}

// The score at the horizon: the leaf's, but where the side to move has no
// four and the other side wins by fours after a pass, the static score is
// too high by LeafThreatPenalty (a win within LeafThreatPlies). The search
// of fours is left out where the static score is at most alpha already,
// since the penalty only lowers it.
int32_t TSearchWorker::Horizon(int32_t alpha, int32_t beta, int32_t ply) {
    const int32_t me = board_.SideToMove();
    if (board_.Fours(me).Size() > 0 || board_.Fours(1 - me).Size() == 0) return Leaf(beta, ply);
    const int32_t score = Evaluate(board_, params_);
    if (score <= alpha) return score;
    board_.Pass();
    const int32_t theirs = fours_.Wins(ply + 1, params_.LeafThreatPlies);
    board_.Undo();
    return theirs > 0 ? score - params_.LeafThreatPenalty : score;
}

// Whether neither side has a four on the board or a cell that makes an
// open four: no threat the static score could miss within a ply or two.
bool TSearchWorker::Calm() const {
    for (int32_t side = 0; side < 2; ++side)
        if (board_.Fives(side).Size() > 0 || board_.CountAtLeast(side, clFlex4) > 0) return false;
    return true;
}

// Whether a shallow calm node's static score is so far outside the window
// that its moves need not be searched: above beta by FutilityMargin a ply of
// depth, or at depth 1 below alpha by one FutilityMargin.
bool TSearchWorker::Futile(int32_t depth, int32_t alpha, int32_t beta, int32_t& score) const {
    if (depth > params_.FutilityDepth || !Calm()) return false;
    score = Evaluate(board_, params_);
    return score - params_.FutilityMargin * depth >= beta ||
           (depth == 1 && score + params_.FutilityMargin <= alpha);
}

// The table's move for the node, and its score where that is enough to
// return at once (never at a principal-variation node).
bool TSearchWorker::ProbeTable(int32_t ply, int32_t depth, int32_t alpha, int32_t beta, bool pvNode,
                               int32_t& ttMove, int32_t& score) {
    TTableEntry e;
    ++probes_;
    if (!table_.Probe(board_.Key(), e)) return false;
    ++hits_;
    ttMove = e.Move;
    score = FromTable(e.Score, ply);
    return !pvNode && e.Depth >= depth &&
           (e.Bound == bdExact || (e.Bound == bdLower && score >= beta) ||
            (e.Bound == bdUpper && score <= alpha));
}

void TSearchWorker::UpdatePv(int32_t ply, int32_t cell) {
    TStackEntry& here = stack_[ply];
    const TStackEntry& next = stack_[ply + 1];
    here.Pv[0] = cell;
    const int32_t length = std::min(next.PvLength, MaxPly - 1);
    std::copy(next.Pv, next.Pv + length, here.Pv + 1);
    here.PvLength = length + 1;
}

// A move after the first, with a null window on alpha, for the side that moved.
int32_t TSearchWorker::SearchLate(int32_t depth, int32_t alpha, int32_t ply) {
    return Search<ndNonPv>(depth, -alpha - 1, -alpha, ply);
}

template <TSearchWorker::TNode Node>
int32_t TSearchWorker::Search(int32_t depth, int32_t alpha, int32_t beta, int32_t ply) {
    constexpr bool rootNode = Node == ndRoot;
    constexpr bool pvNode = Node != ndNonPv;
    constexpr TNode ChildPv = ndPv;

    // 1. The node counts; the limits are checked.
    stack_[ply].PvLength = 0;
    ++stop_.MainNodes;
    if (stop_.Visit()) return 0;

    // 2. Positions the next plies decide, and the stack's end.
    if (int32_t decided = 0; !rootNode && Decided(ply, decided)) return decided;
    if (ply >= MaxPly - 2) return Evaluate(board_, params_);

    // 3. No score here can be better than a win on the next move or worse
    // than a loss now.
    if (!rootNode) {
        alpha = std::max(alpha, -WinIn(ply));
        beta = std::min(beta, WinIn(ply + 1));
        if (alpha >= beta) return alpha;
    }

    // 4. A forced block costs no depth.
    const int32_t me = board_.SideToMove();
    if (board_.Fives(1 - me).Size() == 1) ++depth;

    // 5. The horizon.
    if (depth <= 0) return Horizon(alpha, beta, ply);

    // 6. The table: its move first, its score at once where that is enough.
    int32_t ttMove = -1;
    if (int32_t ttScore = 0; ProbeTable(ply, depth, alpha, beta, pvNode, ttMove, ttScore))
        return ttScore;
    if (rootNode && rootFirst_ >= 0) ttMove = rootFirst_;

    // 7. A calm shallow node far outside the window.
    if (int32_t futile = 0; !pvNode && Futile(depth, alpha, beta, futile)) return futile;

    // 8. The moves, best first, the table's move before the others are made;
    // below the root only the widest few of a quiet node, more the deeper it is.
    const int32_t width = rootNode ? 0 : BranchWidthAt(params_, depth);
    TMovePicker picker(board_, params_, history_[me], ttMove, width, stack_[ply].Moves);
    const bool forced = board_.Fives(1 - me).Size() > 0 || board_.CountAtLeast(1 - me, clFlex4) > 0;

    // 9. Each move: the first with the full window, the others with a null
    // window, late quiet ones of a node that is not forced fewer plies first
    // (by the reduction table), each searched again in full when it beats alpha.
    const int32_t alphaStart = alpha;
    int32_t best = -SearchWinScore;
    int32_t bestCell = -1;
    int32_t tried = 0;
    for (int32_t cell; (cell = picker.Next()) >= 0;) {
        const int32_t i = tried++;
        const bool quiet =
            !forced && board_.Level(cell, me) < clThree && board_.Level(cell, 1 - me) < clThree;
        const int32_t reduction = quiet ? reductions_.Plies(depth, i) : 0;
        int32_t score;
        {
            TTrialMove trial(board_, cell);
            if (i == 0) {
                score = -Search<ChildPv>(depth - 1, -beta, -alpha, ply + 1);
            } else {
                score = -SearchLate(depth - 1 - reduction, alpha, ply + 1);
                if (reduction > 0 && score > alpha) score = -SearchLate(depth - 1, alpha, ply + 1);
                if (pvNode && score > alpha && score < beta)
                    score = -Search<ChildPv>(depth - 1, -beta, -alpha, ply + 1);
            }
        }
        if (stop_.Stopped()) return 0;
        if (score <= best) continue;
        best = score;
        bestCell = cell;
        if (score <= alpha) continue;
        alpha = score;
        UpdatePv(ply, cell);
        if (rootNode) {
            root_.Move = cell;
            root_.Score = score;
            root_.Index = i;
            root_.PvLength = std::min(stack_[0].PvLength, SearchMaxPv);
            std::copy(stack_[0].Pv, stack_[0].Pv + root_.PvLength, root_.Pv);
        }
        if (score >= beta) {
            history_[me][cell] += depth * depth;
            break;
        }
    }
    if (tried == 0) return Evaluate(board_, params_);

    // 10. The result into the table.
    const TBound bound = best >= beta ? bdLower : best > alphaStart ? bdExact : bdUpper;
    table_.Store(board_.Key(), ToTable(best, ply), bestCell, depth, bound);
    return best;
}

}  // namespace gridmoor
