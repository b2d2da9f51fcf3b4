#include "ui/AnalysisSearch.h"

#include <algorithm>

namespace gridmoor {

TAnalysisSearch::TAnalysisSearch()
    : next_(std::make_unique<TSearchPosition>()),
      current_(std::make_unique<TSearchPosition>()),
      thread_([this] { Run(); }) {}

TAnalysisSearch::~TAnalysisSearch() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        stop_.store(true);
    }
    wake_.notify_one();
    thread_.join();
}

void TAnalysisSearch::Start(const TSearchPosition& position) {
    {
        const std::lock_guard lock(mutex_);
        *next_ = position;
        hasNext_ = true;
        ++asked_;
        stop_.store(true);
    }
    wake_.notify_one();
}

void TAnalysisSearch::Stop() {
    const std::lock_guard lock(mutex_);
    hasNext_ = false;
    ++asked_;
    stop_.store(true);
}

bool TAnalysisSearch::Newer(uint64_t serial, TAnalysisFinding& finding) const {
    const std::lock_guard lock(mutex_);
    if (!hasFound_ || foundOf_ != asked_ || found_.Serial <= serial) return false;
    finding.Serial = found_.Serial;
    finding.Final = found_.Final;
    // The summary alone: the line's first moves, not the whole result's.
    const TSearchResult& from = found_.Result;
    TSearchResult& to = finding.Result;
    to.Move = from.Move;
    to.Score = from.Score;
    to.Depth = from.Depth;
    to.Nodes = from.Nodes;
    to.WinByFours = from.WinByFours;
    to.StopsFours = from.StopsFours;
    to.PvLength = std::min(from.PvLength, AnalysisLineMax);
    std::copy(from.Pv, from.Pv + to.PvLength, to.Pv);
    return true;
}

// The stop flag is cleared only under the lock, on taking a position, and set only under it,
// with a newer one: a stop meant for a search never reaches the next one, nor misses it.
void TAnalysisSearch::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || hasNext_; });
        if (quit_) return;
        std::swap(next_, current_);
        hasNext_ = false;
        thinking_ = asked_;
        stop_.store(false);
        lock.unlock();
        // Made here, not on the window's thread: its table is large, and clearing it takes a
        // while.
        if (!searcher_) searcher_ = std::make_unique<TSearcher>();
        TSearchLimits limits;
        limits.Explains = true;  // the words say whether a win is by fours
        limits.Report = {&TAnalysisSearch::Report, this, ReportEveryMs};
        searcher_->Think(*current_, limits, &stop_);
        lock.lock();
    }
}

// On the thread, from inside the search: a stopped search's last word is not its finding.
void TAnalysisSearch::Report(void* context, const TSearchResult& soFar, bool last) {
    auto& self = *static_cast<TAnalysisSearch*>(context);
    if (self.stop_.load()) return;
    const std::lock_guard lock(self.mutex_);
    if (self.thinking_ != self.asked_) return;
    self.found_.Serial += 1;
    self.found_.Final = last;
    self.found_.Result = soFar;
    self.hasFound_ = true;
    self.foundOf_ = self.thinking_;
}

}  // namespace gridmoor
