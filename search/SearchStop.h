// When one worker's search must end: its node limit, its deadline, a stop
// asked from outside, checked every few nodes so that the clock costs little.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace gridmoor {

class TSearchStop {
public:
    using TClock = std::chrono::steady_clock;

    void Begin(int64_t maxNodes, TClock::time_point deadline, bool timed,
               const std::atomic<bool>* stop) {
        Nodes = MainNodes = 0;
        stopped_ = false;
        maxNodes_ = maxNodes;
        deadline_ = deadline;
        timed_ = timed;
        stop_ = stop;
    }

    // Counts a node; whether the search must end now.
    bool Visit() {
        ++Nodes;
        if (stopped_) return true;
        if (maxNodes_ > 0 && Nodes >= maxNodes_) return stopped_ = true;
        if (Nodes % CheckNodes != 0) return false;
        if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) return stopped_ = true;
        if (timed_ && TClock::now() >= deadline_) return stopped_ = true;
        return false;
    }
    bool Stopped() const { return stopped_; }

    int64_t Nodes = 0;      // positions visited, the searches of fours included
    int64_t MainNodes = 0;  // of them, the main search's

private:
    static constexpr int64_t CheckNodes = 64;
    bool stopped_ = false;
    int64_t maxNodes_ = 0;
    TClock::time_point deadline_;
    bool timed_ = false;
    const std::atomic<bool>* stop_ = nullptr;
};

}  // namespace gridmoor
