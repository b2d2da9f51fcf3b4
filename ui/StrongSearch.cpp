#include "ui/StrongSearch.h"

#include <cassert>

#include "levels/SearchPosition.h"

namespace gridmoor {

TStrongSearch::TStrongSearch() : position_(std::make_unique<TSearchPosition>()) {}

TStrongSearch::~TStrongSearch() { Drop(); }

void TStrongSearch::Start(const TSearchLimits& limits) {
    assert(!Running());
    PositionOfGame(*position_);
    limits_ = limits;
    stop_.store(false);
    done_.store(false);
    thread_ = std::thread([this] { Think(); });
}

void TStrongSearch::Think() {
    // Made here, not on the window's thread: its table is large, and clearing it takes a while.
    // One worker: helpers sharing its table have so far made it play weaker, not stronger.
    if (!searcher_) searcher_ = std::make_unique<TSearcher>();
    result_ = searcher_->Think(*position_, limits_, &stop_);
    finishedAt_ = std::chrono::steady_clock::now();
    done_.store(true, std::memory_order_release);
}

TSearchResult TStrongSearch::Take() {
    assert(Done());
    thread_.join();
    return result_;
}

void TStrongSearch::Drop() {
    if (!Running()) return;
    stop_.store(true);
    thread_.join();
}

}  // namespace gridmoor
