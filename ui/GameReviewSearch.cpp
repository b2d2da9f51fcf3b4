/*
 * Runs one game's position searches on a background thread while the window polls for results.
 * Start copies the game and launches Run, whose callback stores each finding for Found to copy
 * out. The game copy needs no lock, because Start joins the old thread before writing it.
 */
#include "ui/GameReviewSearch.h"

namespace gridmoor {

TGameReviewSearch::TGameReviewSearch() : game_(std::make_unique<TSearchPosition>()) {}

TGameReviewSearch::~TGameReviewSearch() { Stop(); }

void TGameReviewSearch::Start(const TSearchPosition& game, int32_t outcome,
                              const TSearchLimits& limits) {
    Stop();
    *game_ = game;
    {
        const std::lock_guard lock(mutex_);
        // A game of 5 moves gets 6 slots, sized before the thread starts so that the callback can
        // index them directly.
        found_.assign(static_cast<size_t>(game.MoveCount) + 1, TPositionFinding{});
        ended_ = false;
    }
    stop_.store(false);
    thread_ = std::thread([this, outcome, limits] { Run(outcome, limits); });
}

void TGameReviewSearch::Stop() {
    stop_.store(true);
    // Joined before the mutex is taken: Run needs that mutex to finish, so holding it here would
    // deadlock.
    if (thread_.joinable()) thread_.join();
    const std::lock_guard lock(mutex_);
    ended_ = true;
}

bool TGameReviewSearch::Found(std::vector<TPositionFinding>& findings) const {
    const std::lock_guard lock(mutex_);
    findings = found_;
    return ended_;
}

// The searcher is made here, not on the window's thread: its table is large, and clearing it
// takes a while.
void TGameReviewSearch::Run(int32_t outcome, TSearchLimits limits) {
    TSearcher searcher;
    FindPositions(searcher, *game_, outcome, limits, &stop_,
                  [this](int32_t moves, const TPositionFinding& finding) {
                      const std::lock_guard lock(mutex_);
                      found_[static_cast<size_t>(moves)] = finding;
                  });
    const std::lock_guard lock(mutex_);
    ended_ = true;
}

}  // namespace gridmoor
