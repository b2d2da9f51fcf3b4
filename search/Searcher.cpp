#include "search/Searcher.h"

#include <algorithm>
#include <cassert>

#include "search/SearchParameters.h"
#include "search/SearchWorker.h"
#include "search/TimeManager.h"
#include "search/TranspositionTable.h"

namespace gridmoor {

namespace {

using TClock = std::chrono::steady_clock;

constexpr int32_t MaxIterations = 48;
// The most nodes each explaining search of fours visits, which bounds its time.
constexpr int64_t ExplainNodes = int64_t{1} << 15;

bool IsDecisive(int32_t score) { return score > SearchWinBound || score < -SearchWinBound; }

int64_t MsBetween(TClock::time_point from, TClock::time_point to) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

// Puts the position on the board; false when a move breaks the contract.
bool Replay(TSearchBoard& board, const TSearchPosition& position, const TSearchParameters& params) {
    board.SetCellValues(params);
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

// A helper of the main worker: iterative deepening on its own board until it
// is stopped, odd helpers a ply ahead, so that the workers fill the shared
// table with different parts of the tree.
void RunHelper(TSearchWorker& worker, int32_t index, int32_t maxDepth) {
    for (int32_t depth = 1 + index % 2; depth <= maxDepth; ++depth) {
        const TRootResult& root = worker.SearchRoot(depth);
        if (worker.Stop().Stopped() || IsDecisive(root.Score)) break;
    }
}

int32_t MaxDepthOf(const TSearchLimits& limits) {
    return limits.MaxDepth > 0 ? std::min(limits.MaxDepth, MaxIterations) : MaxIterations;
}

}  // namespace

TSearcher::TSearcher(uint64_t seed)
    : seed_(seed),
      table_(std::make_unique<TTranspositionTable>()),
      params_(std::make_unique<TSearchParameters>()) {
    table_->Resize(DefaultTableBytes);
    SetThreads(1);
    explainStop_ = std::make_unique<TSearchStop>();
    explainer_ = std::make_unique<TFourSearch>(workers_[0]->Board(), *explainStop_);
}

TSearcher::~TSearcher() = default;

// Zero is accepted: the table then falls back to its minimum of 1024 entries.
void TSearcher::SetTableBytes(int64_t bytes) {
    assert(bytes >= 0);
    table_->Resize(bytes);
}

int64_t TSearcher::TableBytes() const { return table_->Bytes(); }

void TSearcher::Clear() {
    table_->Clear();
    for (auto& worker : workers_) {
        worker->FourSearch().Clear();
        worker->ThreatSearch().Clear();
    }
    explainer_->Clear();
}

void TSearcher::SetParameters(const TSearchParameters& parameters) { *params_ = parameters; }

void TSearcher::SetThreads(int32_t threads) {
    assert(threads >= 1 && threads <= MaxThreads);
    while (static_cast<int32_t>(workers_.size()) < threads)
        workers_.push_back(std::make_unique<TSearchWorker>(seed_, *table_, *params_));
    workers_.resize(static_cast<size_t>(threads));
}

int64_t TSearcher::BytesPerWorker() { return static_cast<int64_t>(sizeof(TSearchWorker)); }

int32_t TSearcher::Threads() const { return static_cast<int32_t>(workers_.size()); }

bool TSearcher::WinsByFours(const TSearchPosition& position, int32_t maxFours) {
    assert(maxFours >= 0 && 2 * maxFours < TFourSearch::MaxPly);
    TSearchWorker& worker = *workers_[0];
    [[maybe_unused]] const bool valid = Replay(worker.Board(), position, *params_);
    assert(valid);
    worker.Begin(0, TClock::now(), false, nullptr);
    return worker.FourSearch().Wins(0, 2 * maxFours) > 0;
}

void TSearcher::StartHelpers(const TSearchPosition& position, const TSearchLimits& limits) {
    helpersStop_.store(false, std::memory_order_relaxed);
    if (limits.MaxNodes > 0) return;  // a search that must repeat has no helpers
    const TClock::time_point deadline = start_ + std::chrono::milliseconds(limits.TimeMs);
    for (size_t i = 1; i < workers_.size(); ++i) {
        TSearchWorker& worker = *workers_[i];
        [[maybe_unused]] const bool valid = Replay(worker.Board(), position, *params_);
        assert(valid);
        worker.Begin(limits.MaxNodes, deadline, limits.TimeMs > 0, &helpersStop_);
        helpers_.emplace_back(RunHelper, std::ref(worker), static_cast<int32_t>(i),
                              MaxDepthOf(limits));
    }
}

void TSearcher::StopHelpers(TSearchResult& result) {
    helpersStop_.store(true, std::memory_order_relaxed);
    for (std::thread& helper : helpers_) helper.join();
    helpers_.clear();
    for (size_t i = 1; i < workers_.size(); ++i) {
        result.Nodes += workers_[i]->Stop().Nodes;
        result.MainNodes += workers_[i]->Stop().MainNodes;
        result.TableProbes += workers_[i]->TableProbes();
        result.TableHits += workers_[i]->TableHits();
    }
}

// One iteration of the main worker, within a window about the last score from
// AspirationDepth on, widened on the side it fails until the score is inside.
// What it proves goes into bestCell and result: the move of a pass that ends
// inside the window or above it, or of one stopped on the way that beat the
// first move tried, the best so far (any move at depth 1). Whether it ended.
bool TSearcher::SearchDepth(int32_t depth, int32_t& bestCell, TSearchResult& result) {
    TSearchWorker& worker = *workers_[0];
    auto take = [&](const TRootResult& root) {
        bestCell = root.Move;
        result.Score = root.Score;
        result.PvLength = root.PvLength;
        for (int32_t k = 0; k < root.PvLength; ++k) result.Pv[k] = MoveOf(root.Pv[k]);
    };
    const bool aspires = depth >= params_->AspirationDepth && !IsDecisive(result.Score);
    int32_t delta = params_->AspirationWindow;
    int32_t alpha = aspires ? std::max(result.Score - delta, -SearchWinScore) : -SearchWinScore;
    int32_t beta = aspires ? std::min(result.Score + delta, SearchWinScore) : SearchWinScore;
    for (;;) {
        const TRootResult& root = worker.SearchRoot(depth, depth > 1 ? bestCell : -1, alpha, beta);
        if (worker.Stop().Stopped()) {
            if (root.Move >= 0 && (root.Index > 0 || depth == 1)) take(root);
            return false;
        }
        delta = std::min(2 * delta, SearchWinScore);
        if (root.Move < 0) {  // every move scores above the loss of the widest window
            assert(alpha > -SearchWinScore);
            alpha = std::max(alpha - delta, -SearchWinScore);
            continue;
        }
        take(root);
        if (root.Score < beta) break;
        beta = std::min(root.Score + delta, SearchWinScore);
    }
    result.Depth = depth;
    return true;
}

// The main worker's iterative deepening: each iteration gives the move it
// proves, and the clock is asked before each new one.
TSearchMove TSearcher::Iterate(TSearchResult& result, const TSearchLimits& limits,
                               int32_t rootMoves) {
    TSearchWorker& worker = *workers_[0];
    TIterationState iterations;
    iterations.RootMoves = rootMoves;
    int32_t scoreOfParity[2] =
        {};  // odd and even depths score apart: each is compared with its own
    int32_t bestCell = worker.FirstRootMove();
    for (int32_t depth = 1; depth <= MaxDepthOf(limits); ++depth) {
        const int32_t previousCell = bestCell;
        const bool ended = SearchDepth(depth, bestCell, result);
        if (ended) ReportSoFar(result, limits, bestCell);
        if (!ended || IsDecisive(result.Score)) break;
        iterations.ElapsedMs = MsBetween(start_, TClock::now());
        iterations.StableIterations =
            depth > 1 && bestCell == previousCell ? iterations.StableIterations + 1 : 0;
        iterations.ScoreFall = depth > 2 ? scoreOfParity[depth % 2] - result.Score : 0;
        scoreOfParity[depth % 2] = result.Score;
        if (!StartsNextIteration(limits.OptimumMs, limits.TimeMs, iterations)) break;
    }
    return MoveOf(bestCell);
}

void TSearcher::ReportSoFar(const TSearchResult& result, const TSearchLimits& limits,
                            int32_t bestCell) {
    const TSearchReport& report = limits.Report;
    if (report.Call == nullptr) return;
    const TClock::time_point now = TClock::now();
    if (MsBetween(lastReport_, now) < report.EveryMs) return;
    lastReport_ = now;
    TSearchResult soFar = result;
    soFar.Move = MoveOf(bestCell);
    soFar.Nodes = workers_[0]->Stop().Nodes;
    soFar.MainNodes = workers_[0]->Stop().MainNodes;
    soFar.TimeMs = MsBetween(start_, now);
    report.Call(report.Context, soFar, false);
}

// The result's flags and the length of a win by fours, from searches of fours that look as far
// as the root's own (which gives a win by fours only its first four) and start from a table of
// their own each time, so that they say the same of a position whatever came before.
void TSearcher::Explain(TSearchResult& result, const TSearchLimits& limits,
                        const std::atomic<bool>* stop, bool byFours) {
    if (!limits.Explains) return;
    explainer_->Clear();
    explainStop_->Begin(ExplainNodes, start_ + std::chrono::milliseconds(limits.TimeMs),
                        limits.TimeMs > 0, stop);
    const int32_t cell = TSearchBoard::CellOf(result.Move.Row, result.Move.Col);
    if (byFours) {
        result.WinByFours = true;
        if (const int32_t score = FoursWinScore(cell); score > 0) result.Score = score;
    } else if (!IsDecisive(result.Score)) {
        result.StopsFours = StopsWinByFours(cell);
    }
}

// The score of the win by fours whose first four is on cell, as the root's search of fours
// plays it out: an open four wins at once, another four is answered by its block.
int32_t TSearcher::FoursWinScore(int32_t cell) {
    TSearchBoard& board = workers_[0]->Board();
    const int32_t me = board.SideToMove();
    if (board.Level(cell, me) >= clFlex4) return WinIn(3);
    TTrialMove four(board, cell);
    const int32_t block = explainer_->CompletionNear(cell, me);
    if (block < 0) return 0;
    TTrialMove reply(board, block);
    return explainer_->Wins(2, params_->RootFourPlies);
}

// Whether the other side would win by fours if it moved now, and the move on cell leaves it
// no such win.
bool TSearcher::StopsWinByFours(int32_t cell) {
    TSearchBoard& board = workers_[0]->Board();
    const int32_t me = board.SideToMove();
    const int32_t plies = params_->RootFourPlies + 2;  // as far as the root's own looks
    board.Pass();
    const bool threat = explainer_->Wins(0, plies) > 0;
    board.Undo();
    if (!threat) return false;
    TTrialMove move(board, cell);
    if (board.Fives(me).Size() > 0) return false;  // a four of its own only puts the win off
    return explainer_->Wins(0, plies) == 0 && !explainStop_->Stopped();
}

TSearchResult TSearcher::Think(const TSearchPosition& position, const TSearchLimits& asked,
                               const std::atomic<bool>* stop) {
    TSearchLimits limits = asked;  // a deadline made of any time cannot overflow
    limits.TimeMs = std::min(limits.TimeMs, LongestTimeMs);
    assert(position.Rows >= SearchMinRows && position.Rows <= SearchMaxRows);
    assert(position.Cols >= SearchMinCols && position.Cols <= SearchMaxCols);
    assert(position.ConnectLength >= SearchMinConnect &&
           position.ConnectLength <= SearchMaxConnect);
    assert(position.MoveCount >= 0 && position.MoveCount < position.Rows * position.Cols);
    assert(limits.TimeMs >= 0 && limits.MaxNodes >= 0 && limits.MaxDepth >= 0);
    start_ = TClock::now();  // putting the position on the board counts too
    TSearchWorker& worker = *workers_[0];
    TSearchBoard& board = worker.Board();
    [[maybe_unused]] const bool valid = Replay(board, position, *params_);
    assert(valid);
    assert(board.Recount());
    worker.Begin(limits.MaxNodes, start_ + std::chrono::milliseconds(limits.TimeMs),
                 limits.TimeMs > 0, stop);
    table_->NewSearch();

    lastReport_ = start_;

    TSearchResult result;
    auto finish = [&](TSearchMove move, int32_t score, bool byFours = false) {
        assert(board.MoveCount() == position.MoveCount && board.Recount());
        assert(board.IsEmpty(TSearchBoard::CellOf(move.Row, move.Col)));
        result.Move = move;
        result.Score = score;
        result.Nodes += worker.Stop().Nodes;
        result.MainNodes += worker.Stop().MainNodes;
        result.TableProbes += worker.TableProbes();
        result.TableHits += worker.TableHits();
        if (result.PvLength == 0 || result.Pv[0] != move) {
            result.Pv[0] = move;
            result.PvLength = 1;
        }
        Explain(result, limits, stop, byFours);
        assert(board.MoveCount() == position.MoveCount && board.Recount());
        result.TimeMs = MsBetween(start_, TClock::now());
        if (limits.Report.Call != nullptr) limits.Report.Call(limits.Report.Context, result, true);
        return result;
    };

    // Moves that need no search: the first, a line to complete, a line to stop.
    const int32_t me = board.SideToMove();
    if (board.MoveCount() == 0) return finish({position.Rows / 2, position.Cols / 2}, 0);
    TFourSearch& fours = worker.FourSearch();
    if (board.Fives(me).Size() > 0) return finish(MoveOf(fours.FirstCell(me, clWin)), WinIn(1));
    if (board.Fives(1 - me).Size() > 0) {
        const int32_t block = fours.FirstCell(1 - me, clWin);
        return finish(MoveOf(block), board.Fives(1 - me).Size() > 1 ? -WinIn(2) : 0);
    }

    // A win by fours, a win by threats where the table asks for one and the
    // other side has no four to answer with, then the search proper.
    const int32_t count = worker.RootMoves();
    assert(count > 0);
    if (const int32_t win = fours.FirstFour(params_->RootFourPlies); win >= 0)
        return finish(MoveOf(win), WinIn(3), true);
    if (params_->RootThreatNodes > 0 && board.CountAtLeast(1 - me, clFour) == 0) {
        int32_t score = 0;
        const int32_t win = worker.ThreatSearch().FirstMove(
            params_->RootThreatThrees, params_->RootThreatPlies, params_->RootThreatNodes, score);
        if (win >= 0) return finish(MoveOf(win), score);
    }
    if (count == 1 || worker.Stop().Stopped()) return finish(MoveOf(worker.FirstRootMove()), 0);
    StartHelpers(position, limits);
    const TSearchMove move = Iterate(result, limits, count);
    StopHelpers(result);
    return finish(move, result.Score);
}

}  // namespace gridmoor
