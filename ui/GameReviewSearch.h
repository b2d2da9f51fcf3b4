// The review's searches: a thread that finds the positions of one game in
// order (FindPositions) while the window goes on, and keeps what it has found
// for the window to copy under a short lock. A stop ends the search under way
// within a few milliseconds.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "levels/MoveVerdict.h"
#include "search/Searcher.h"

namespace gridmoor {

class TGameReviewSearch {
public:
    TGameReviewSearch();
    ~TGameReviewSearch();  // stops the review and ends its thread
    TGameReviewSearch(const TGameReviewSearch&) = delete;
    TGameReviewSearch& operator=(const TGameReviewSearch&) = delete;

    // Stops a review under way, then finds the positions of `game`, which ended with `outcome`,
    // each under `limits`, on a searcher that starts cold. Contract: as FindPositions's.
    void Start(const TSearchPosition& game, int32_t outcome, const TSearchLimits& limits);
    // Stops the review under way, if any, and waits for its thread.
    void Stop();
    // What has been found so far, each position's finding, the empty board first; whether the
    // review has ended, every position found or stopped.
    bool Found(std::vector<TPositionFinding>& findings) const;

private:
    void Run(int32_t outcome, TSearchLimits limits);  // on the thread

    std::unique_ptr<TSearchPosition> game_;
    mutable std::mutex mutex_;  // guards the two below
    std::vector<TPositionFinding> found_;
    bool ended_ = true;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace gridmoor
