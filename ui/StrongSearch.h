// The strong level's search on a thread of its own. It takes a copy of the
// game's position and the window goes on; a later tick finds the search done
// and takes its move. Used from the window's thread only; the search thread
// sees nothing but its copy of the position, its limits and the stop flag.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "search/Searcher.h"

namespace gridmoor {

class TStrongSearch {
public:
    TStrongSearch();
    ~TStrongSearch();  // drops a search in progress
    TStrongSearch(const TStrongSearch&) = delete;
    TStrongSearch& operator=(const TStrongSearch&) = delete;

    // Starts a search of the game's position, copied. Contract: none is running, and the
    // game is in play.
    void Start(const TSearchLimits& limits);
    // A search was started and has been neither taken nor dropped.
    bool Running() const { return thread_.joinable(); }
    // The running search has its move.
    bool Done() const { return Running() && done_.load(std::memory_order_acquire); }
    // The position the running search was handed.
    const TSearchPosition& Position() const { return *position_; }
    // The result of the search that is done, which ends it. Contract: Done().
    TSearchResult Take();
    // Stops a running search, waits the few milliseconds it takes to return
    // and forgets its move; nothing when none runs.
    void Drop();
    // When the last search taken returned, on the steady clock.
    std::chrono::steady_clock::time_point FinishedAt() const { return finishedAt_; }

private:
    void Think();  // on the search thread

    std::unique_ptr<TSearcher> searcher_;  // made by the first search, on its thread
    std::unique_ptr<TSearchPosition> position_;
    TSearchLimits limits_;
    TSearchResult result_;
    std::chrono::steady_clock::time_point finishedAt_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> done_{false};
    std::thread thread_;
};

}  // namespace gridmoor
