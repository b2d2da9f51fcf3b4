#include "search/Searcher.h"

#include <algorithm>
#include <cassert>
#include <chrono>

#include "search/Evaluation.h"
#include "search/SearchBoard.h"
#include "search/SearchParameters.h"
#include "search/TimeManager.h"
#include "search/TranspositionTable.h"

namespace gridmoor {

namespace {

using TClock = std::chrono::steady_clock;

constexpr int32_t MaxPly = 64;
constexpr int32_t MaxIterations = 48;
constexpr int32_t StopCheckNodes = 64;

int32_t WinIn(int32_t ply) { return SearchWinScore - ply; }
bool IsDecisive(int32_t score) { return score > SearchWinBound || score < -SearchWinBound; }

// A table score counts plies from the node it was stored at.
int32_t ToTable(int32_t score, int32_t ply) {
    return score > SearchWinBound ? score + ply : score < -SearchWinBound ? score - ply : score;
}
int32_t FromTable(int32_t score, int32_t ply) {
    return score > SearchWinBound ? score - ply : score < -SearchWinBound ? score + ply : score;
}

struct TScoredMove {
    int32_t Cell;
    int32_t Score;
};

}  // namespace

// One search's state: the board, the limits and the per-ply move lists.
struct TSearchContext {
    TSearchBoard& Board;
    TTranspositionTable& Table;
    TSearchParameters Params;
    TSearchLimits Limits;
    const std::atomic<bool>* Stop;
    TClock::time_point Start;
    TClock::time_point Deadline;
    int64_t Nodes = 0;
    bool Stopped = false;
    int32_t History[TSearchBoard::CellCount] = {};
    TScoredMove Moves[MaxPly][SearchMaxMoves];
    int32_t Pv[MaxPly][MaxPly] = {};
    int32_t PvLength[MaxPly] = {};
    int16_t FourCells[MaxPly][TCellSet::Capacity];

    // The cells of a set in board order, kept for the node at ply.
    const int16_t* InOrder(const TCellSet& set, int32_t ply) {
        int16_t* cells = FourCells[ply];
        std::copy(set.begin(), set.end(), cells);
        std::sort(cells, cells + set.Size());
        return cells;
    }

    TSearchContext(TSearchBoard& board, TTranspositionTable& table) : Board(board), Table(table) {}

    bool ShouldStop();
    int32_t Evaluate() const { return gridmoor::Evaluate(Board, Params); }
    int32_t Generate(int32_t ply, int32_t ttMove, bool limitWidth);
    int32_t ScoreCell(int32_t cell, int32_t me) const;
    int32_t Fours(int32_t ply, int32_t pliesLeft);
    int32_t Search(int32_t depth, int32_t alpha, int32_t beta, int32_t ply);
    int32_t FindCell(int32_t side, TCellLevel atLeast) const;
    int32_t CompletionNear(int32_t cell, int32_t side) const;
    int32_t RootFours();

    void Begin() {
        Nodes = 0;
        Stopped = false;
        std::fill(std::begin(History), std::end(History), 0);
    }
};

// The first move of a win by fours for the side to move, or -1.
int32_t TSearchContext::RootFours() {
    const int32_t me = Board.SideToMove();
    if (Board.CountAtLeast(me, clFlex4) > 0) return FindCell(me, clFlex4);
    const TCellSet& fours = Board.Fours(me);
    const int32_t count = fours.Size();
    const int16_t* cells = InOrder(fours, 0);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t cell = cells[i];
        TTrialMove four(Board, cell);
        const int32_t block = CompletionNear(cell, me);
        if (block < 0) continue;
        TTrialMove reply(Board, block);
        if (Fours(2, Params.RootFourPlies) > 0) return cell;
        if (Stopped) return -1;
    }
    return -1;
}

bool TSearchContext::ShouldStop() {
    if (Stopped) return true;
    if (Limits.MaxNodes > 0 && Nodes >= Limits.MaxNodes) return Stopped = true;
    if (Nodes % StopCheckNodes != 0) return false;
    if (Stop != nullptr && Stop->load(std::memory_order_relaxed)) return Stopped = true;
    if (Limits.TimeMs > 0 && TClock::now() >= Deadline) return Stopped = true;
    return false;
}

int32_t TSearchContext::ScoreCell(int32_t cell, int32_t me) const {
    const int32_t opp = 1 - me;
    int32_t score =
        Params.AttackBonus[Board.Level(cell, me)] + Params.DefenceBonus[Board.Level(cell, opp)];
    for (int32_t d = 0; d < 4; ++d)
        score += Params.OwnLineOrder * Params.LineValue[Board.Class(cell, d, me)] +
                 Params.OtherLineOrder * Params.LineValue[Board.Class(cell, d, opp)];
    return score + History[cell] / Params.HistoryDivisor;
}

// The first empty cell in board order at least of level (a four or more)
// for side, or -1.
int32_t TSearchContext::FindCell(int32_t side, TCellLevel atLeast) const {
    assert(atLeast >= clFour);
    const TCellSet& cells = atLeast == clWin ? Board.Fives(side) : Board.Fours(side);
    int32_t first = -1;
    for (const int32_t cell : cells)
        if (Board.Level(cell, side) >= atLeast && (first < 0 || cell < first)) first = cell;
    return first;
}

// The cell that completes side's line through cell, searched along its lines.
int32_t TSearchContext::CompletionNear(int32_t cell, int32_t side) const {
    for (int32_t d = 0; d < 4; ++d) {
        const int32_t step = TSearchBoard::Directions[d];
        for (int32_t sign = -1; sign <= 1; sign += 2)
            for (int32_t k = 1; k <= Board.Connect(); ++k) {
                const int32_t q = cell + sign * k * step;
                if (Board.Stone(q) == TSearchBoard::Wall) break;
                if (Board.IsEmpty(q) && Board.Class(q, d, side) == lcWin) return q;
            }
    }
    return -1;
}

int32_t TSearchContext::Generate(int32_t ply, int32_t ttMove, bool limitWidth) {
    const int32_t me = Board.SideToMove();
    const int32_t opp = 1 - me;
    TScoredMove* moves = Moves[ply];
    int32_t count = 0;
    const bool mustBlock = Board.CountAtLeast(opp, clWin) > 0;
    const bool threatened = !mustBlock && Board.CountAtLeast(opp, clFlex4) > 0;
    const auto area = Board.Area();
    for (int32_t r = area.Top; r <= area.Bottom; ++r)
        for (int32_t c = area.Left; c <= area.Right; ++c) {
            const int32_t cell = TSearchBoard::CellOf(r, c);
            if (!Board.IsEmpty(cell) || !Board.Near(cell)) continue;
            if (mustBlock && Board.Level(cell, opp) != clWin) continue;
            if (threatened) {
                bool keep = Board.Level(cell, me) >= clFour;  // a four of our own answers first
                for (int32_t d = 0; d < 4 && !keep; ++d)
                    keep = Board.Class(cell, d, opp) >= lcBlock4;
                if (!keep) continue;
            }
            const int32_t score = cell == ttMove ? 1 << 30 : ScoreCell(cell, me);
            moves[count++] = {cell, score};
        }
    std::sort(moves, moves + count,
              [](const TScoredMove& a, const TScoredMove& b) { return a.Score > b.Score; });
    if (limitWidth && !mustBlock && !threatened && count > Params.BranchWidth)
        count = Params.BranchWidth;
    return count;
}

// Whether the side to move wins by fours alone within pliesLeft plies: a
// win score, or 0.
int32_t TSearchContext::Fours(int32_t ply, int32_t pliesLeft) {
    ++Nodes;
    if (ShouldStop()) return 0;
    const int32_t me = Board.SideToMove();
    const int32_t opp = 1 - me;
    if (Board.CountAtLeast(me, clWin) > 0) return WinIn(ply + 1);
    const int32_t oppWins = Board.CountAtLeast(opp, clWin);
    if (oppWins > 1) return 0;
    const int32_t forced = oppWins == 1 ? FindCell(opp, clWin) : -1;  // we must take it
    if (forced < 0 && Board.CountAtLeast(me, clFlex4) > 0) return WinIn(ply + 3);
    if (forced >= 0 && Board.Level(forced, me) >= clFlex4) return WinIn(ply + 3);
    if (forced >= 0 && Board.Level(forced, me) < clFour) return 0;
    if (pliesLeft <= 0 || ply + 2 >= MaxPly) return 0;
    int32_t count = 1;
    const int16_t* cells = nullptr;
    const int16_t forcedCell = static_cast<int16_t>(forced);
    if (forced >= 0) {
        cells = &forcedCell;
    } else {
        count = Board.Fours(me).Size();
        cells = InOrder(Board.Fours(me), ply);
    }
    for (int32_t i = 0; i < count; ++i) {
        const int32_t cell = cells[i];
        TTrialMove four(Board, cell);
        const int32_t block = CompletionNear(cell, me);
        if (block < 0) continue;
        TTrialMove reply(Board, block);
        const int32_t score = Fours(ply + 2, pliesLeft - 2);
        if (score > 0) return score;
        if (Stopped) return 0;
    }
    return 0;
}

int32_t TSearchContext::Search(int32_t depth, int32_t alpha, int32_t beta, int32_t ply) {
    PvLength[ply] = 0;
    ++Nodes;
    if (ShouldStop()) return 0;
    const int32_t me = Board.SideToMove();
    const int32_t opp = 1 - me;
    if (Board.CountAtLeast(me, clWin) > 0) return WinIn(ply + 1);
    const int32_t oppWins = Board.CountAtLeast(opp, clWin);
    if (oppWins > 1) return -WinIn(ply + 2);
    if (oppWins == 0 && Board.CountAtLeast(me, clFlex4) > 0) return WinIn(ply + 3);
    if (Board.Full()) return 0;
    if (ply >= MaxPly - 2) return Evaluate();
    if (oppWins == 1) ++depth;  // a forced block costs no depth
    if (depth <= 0) {
        const int32_t fours = Fours(ply, Params.LeafFourPlies);
        return fours > 0 ? fours : Evaluate();
    }

    int32_t ttMove = -1;
    if (const TTableEntry* e = Table.Probe(Board.Key())) {
        ttMove = e->Move;
        const int32_t score = FromTable(e->Score, ply);
        const bool pvNode = beta - alpha > 1;
        if (!pvNode && e->Depth >= depth &&
            (e->Bound == bdExact || (e->Bound == bdLower && score >= beta) ||
             (e->Bound == bdUpper && score <= alpha)))
            return score;
    }

    const int32_t count = Generate(ply, ttMove, true);
    if (count == 0) return Evaluate();
    const int32_t alphaStart = alpha;
    int32_t best = -SearchWinScore;
    int32_t bestCell = Moves[ply][0].Cell;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t cell = Moves[ply][i].Cell;
        int32_t score;
        {
            TTrialMove trial(Board, cell);
            if (i == 0) {
                score = -Search(depth - 1, -beta, -alpha, ply + 1);
            } else {
                score = -Search(depth - 1, -alpha - 1, -alpha, ply + 1);
                if (score > alpha && score < beta)
                    score = -Search(depth - 1, -beta, -alpha, ply + 1);
            }
        }
        if (Stopped) return 0;
        if (score > best) {
            best = score;
            bestCell = cell;
            if (score > alpha) {
                alpha = score;
                Pv[ply][0] = cell;
                for (int32_t k = 0; k < PvLength[ply + 1]; ++k) Pv[ply][k + 1] = Pv[ply + 1][k];
                PvLength[ply] = PvLength[ply + 1] + 1;
                if (score >= beta) {
                    History[cell] += depth * depth;
                    break;
                }
            }
        }
    }
    const TBound bound = best >= beta ? bdLower : best > alphaStart ? bdExact : bdUpper;
    Table.Store(Board.Key(), ToTable(best, ply), bestCell, depth, bound);
    return best;
}

TSearcher::TSearcher(uint64_t seed)
    : board_(std::make_unique<TSearchBoard>(seed)),
      table_(std::make_unique<TTranspositionTable>()),
      context_(std::make_unique<TSearchContext>(*board_, *table_)) {
    table_->Resize(DefaultTableBytes);
}

TSearcher::~TSearcher() = default;

void TSearcher::SetTableBytes(int64_t bytes) {
    assert(bytes >= 0);
    table_->Resize(bytes);
}

int64_t TSearcher::TableBytes() const { return table_->Bytes(); }

void TSearcher::Clear() { table_->Clear(); }

void TSearcher::SetParameters(const TSearchParameters& parameters) {
    context_->Params = parameters;
}

namespace {

// Puts the position on the board; false when a move breaks the contract.
bool Replay(TSearchBoard& board, const TSearchPosition& position) {
    board.Reset(position.Rows, position.Cols, position.ConnectLength);
    for (int32_t i = 0; i < position.MoveCount; ++i) {
        const TSearchMove m = position.Moves[i];
        if (!board.OnBoard(m.Row, m.Col)) return false;
        const int32_t cell = TSearchBoard::CellOf(m.Row, m.Col);
        if (!board.IsEmpty(cell)) return false;
        if (board.Level(cell, board.SideToMove()) == clWin) return false;  // the game was over
        board.Play(cell);
    }
    return !board.Full();
}

TSearchMove MoveOf(int32_t cell) { return {TSearchBoard::RowOf(cell), TSearchBoard::ColOf(cell)}; }

}  // namespace

bool TSearcher::WinsByFours(const TSearchPosition& position, int32_t maxFours) {
    assert(maxFours >= 0 && 2 * maxFours < MaxPly);
    [[maybe_unused]] const bool valid = Replay(*board_, position);
    assert(valid);
    TSearchContext& s = *context_;
    s.Begin();
    s.Limits = TSearchLimits{};
    s.Stop = nullptr;
    return s.Fours(0, 2 * maxFours) > 0;
}

TSearchResult TSearcher::Think(const TSearchPosition& position, const TSearchLimits& limits,
                               const std::atomic<bool>* stop) {
    assert(position.Rows >= SearchMinRows && position.Rows <= SearchMaxRows);
    assert(position.Cols >= SearchMinCols && position.Cols <= SearchMaxCols);
    assert(position.ConnectLength >= SearchMinConnect &&
           position.ConnectLength <= SearchMaxConnect);
    assert(position.MoveCount >= 0 && position.MoveCount < position.Rows * position.Cols);
    assert(limits.TimeMs >= 0 && limits.MaxNodes >= 0 && limits.MaxDepth >= 0);
    TSearchContext& s = *context_;
    s.Start = TClock::now();  // putting the position on the board counts too
    s.Deadline = s.Start + std::chrono::milliseconds(limits.TimeMs);
    TSearchBoard& board = *board_;
    [[maybe_unused]] const bool valid = Replay(board, position);
    assert(valid);
    assert(board.Recount());

    s.Begin();
    s.Limits = limits;
    s.Stop = stop;
    table_->NewSearch();
    const int64_t probes = table_->Probes();
    const int64_t hits = table_->Hits();

    TSearchResult result;
    auto finish = [&](int32_t cell, int32_t score) {
        assert(board.MoveCount() == position.MoveCount && board.Recount());
        assert(board.IsEmpty(cell));
        result.Move = MoveOf(cell);
        result.Score = score;
        result.Nodes = s.Nodes;
        result.TableProbes = table_->Probes() - probes;
        result.TableHits = table_->Hits() - hits;
        if (result.PvLength == 0) {
            result.Pv[0] = result.Move;
            result.PvLength = 1;
        }
        result.TimeMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(TClock::now() - s.Start).count();
        return result;
    };

    const int32_t me = board.SideToMove();
    if (board.MoveCount() == 0)
        return finish(TSearchBoard::CellOf(position.Rows / 2, position.Cols / 2), 0);
    if (board.CountAtLeast(me, clWin) > 0) return finish(s.FindCell(me, clWin), WinIn(1));
    if (board.CountAtLeast(1 - me, clWin) > 0) {
        const int32_t block = s.FindCell(1 - me, clWin);
        return finish(block, board.CountAtLeast(1 - me, clWin) > 1 ? -WinIn(2) : 0);
    }

    int32_t count = s.Generate(0, -1, false);
    assert(count > 0);
    int32_t bestCell = s.Moves[0][0].Cell;
    int32_t bestScore = 0;
    if (const int32_t win = s.RootFours(); win >= 0) return finish(win, WinIn(3));
    if (count == 1 || s.Stopped) return finish(bestCell, 0);

    const int32_t maxDepth =
        limits.MaxDepth > 0 ? std::min(limits.MaxDepth, MaxIterations) : MaxIterations;
    // What the clock asks between iterations: their times, and how settled the move is.
    auto msBetween = [](TClock::time_point from, TClock::time_point to) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
    };
    TIterationState iterations;
    iterations.RootMoves = count;
    int32_t scoreOfParity[2] =
        {};  // odd and even depths score apart: each is compared with its own
    TClock::time_point iterationStart = TClock::now();
    for (int32_t depth = 1; depth <= maxDepth; ++depth) {
        const int32_t previousCell = bestCell;
        int32_t alpha = -SearchWinScore;
        int32_t iterationBest = -1;
        int32_t iterationScore = -SearchWinScore;
        for (int32_t i = 0; i < count; ++i) {
            const int32_t cell = s.Moves[0][i].Cell;
            int32_t score;
            {
                TTrialMove trial(board, cell);
                if (i == 0) {
                    score = -s.Search(depth - 1, -SearchWinScore, -alpha, 1);
                } else {
                    score = -s.Search(depth - 1, -alpha - 1, -alpha, 1);
                    if (score > alpha) score = -s.Search(depth - 1, -SearchWinScore, -alpha, 1);
                }
            }
            if (s.Stopped) break;
            s.Moves[0][i].Score = score;
            if (score > iterationScore) {
                iterationScore = score;
                iterationBest = i;
                alpha = std::max(alpha, score);
                s.Pv[0][0] = cell;
                for (int32_t k = 0; k < s.PvLength[1]; ++k) s.Pv[0][k + 1] = s.Pv[1][k];
                s.PvLength[0] = s.PvLength[1] + 1;
            }
        }
        if (iterationBest >= 0 && (!s.Stopped || iterationBest > 0 || depth == 1)) {
            // A move that proved better before the stop is kept.
            bestCell = s.Moves[0][iterationBest].Cell;
            bestScore = iterationScore;
            std::rotate(s.Moves[0], s.Moves[0] + iterationBest, s.Moves[0] + iterationBest + 1);
            result.PvLength = std::min(s.PvLength[0], SearchMaxPv);
            for (int32_t k = 0; k < result.PvLength; ++k) result.Pv[k] = MoveOf(s.Pv[0][k]);
            if (!s.Stopped) result.Depth = depth;
        }
        if (s.Stopped || IsDecisive(bestScore)) break;
        const TClock::time_point now = TClock::now();
        iterations.ElapsedMs = msBetween(s.Start, now);
        iterations.BeforeLastMs = iterations.LastMs;
        iterations.LastMs = msBetween(iterationStart, now);
        iterations.StableIterations =
            depth > 1 && bestCell == previousCell ? iterations.StableIterations + 1 : 0;
        iterations.ScoreFall = depth > 2 ? scoreOfParity[depth % 2] - bestScore : 0;
        scoreOfParity[depth % 2] = bestScore;
        iterationStart = now;
        if (!StartsNextIteration(limits.OptimumMs, limits.TimeMs, iterations)) break;
    }
    return finish(bestCell, bestScore);
}

}  // namespace gridmoor
