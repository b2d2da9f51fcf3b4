// The analysis's search: a thread of its own that lives as long as its owner
// and thinks about one position at a time, with no limit but a newer position
// or a stop. The window hands it a position and never waits for it: a new one
// stops the old search, which the thread leaves within a few milliseconds for
// the next, and what the search has found so far is published, a few times a
// second, as a small summary that the window copies under a short lock.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "search/Searcher.h"
#include "ui/AnalysisLine.h"

namespace gridmoor {

// What the search of the position last handed has found so far.
struct TAnalysisFinding {
    uint64_t Serial = 0;   // grows with every finding published
    bool Final = false;    // the search has ended on its own: no finding comes after
    TSearchResult Result;  // score, depth, nodes, flags; of its line, Pv's first moves only
};

class TAnalysisSearch {
public:
    TAnalysisSearch();
    ~TAnalysisSearch();  // stops a search and ends the thread
    TAnalysisSearch(const TAnalysisSearch&) = delete;
    TAnalysisSearch& operator=(const TAnalysisSearch&) = delete;

    // Stops the search under way, if any, and has the thread think about `position`.
    // Contract: as TSearcher::Think's.
    void Start(const TSearchPosition& position);
    // Stops the search under way, if any; nothing more is published of it.
    void Stop();
    // The latest finding of the position last started, if it has one and it is newer than
    // `serial`.
    bool Newer(uint64_t serial, TAnalysisFinding& finding) const;

    // How often what the search has found so far is published, at most.
    static constexpr int64_t ReportEveryMs = 250;

private:
    void Run();  // on the thread
    static void Report(void* context, const TSearchResult& soFar, bool last);

    mutable std::mutex mutex_;  // guards everything below but the stop flag and the searcher
    std::condition_variable wake_;
    std::unique_ptr<TSearchPosition> next_;     // handed by the window
    std::unique_ptr<TSearchPosition> current_;  // the thread's own
    bool hasNext_ = false;
    bool quit_ = false;
    uint64_t asked_ = 0;     // the position last started or stopped, counted
    uint64_t thinking_ = 0;  // the one the thread thinks about
    TAnalysisFinding found_;
    bool hasFound_ = false;
    uint64_t foundOf_ = 0;  // the position found_ is of
    std::atomic<bool> stop_{false};
    std::unique_ptr<TSearcher> searcher_;  // made on the thread by its first search
    std::thread thread_;
};

}  // namespace gridmoor
