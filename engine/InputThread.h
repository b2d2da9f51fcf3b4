// Standard input read on a thread of its own, a line at a time, so that a
// stop request reaches a search in progress: a line that asks the engine to
// move now (YXSTOP) or to end (END) sets the stop flag until the main thread
// has taken every such line from the queue.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace gridmoor {

class TInputThread {
public:
    explicit TInputThread(int fd);
    ~TInputThread();  // wakes the reader and waits for it
    TInputThread(const TInputThread&) = delete;
    TInputThread& operator=(const TInputThread&) = delete;

    struct TInputLine {
        std::string Text;  // at most TLineReader::MaxLineLength bytes, without the line end
        bool TooLong = false;
    };

    // The next line, waiting for it; false at the end of input.
    bool Next(TInputLine& line);

    // True while a stop line waits in the queue.
    const std::atomic<bool>& Stop() const { return stop_; }

private:
    void Read();
    void Push(TInputLine line, bool stops);

    int fd_;
    int wake_[2] = {-1, -1};  // a pipe that ends the reader's wait at shut-down
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<TInputLine> lines_;
    bool ended_ = false;
    int pendingStops_ = 0;
    std::atomic<bool> stop_{false};
    std::thread reader_;
};

}  // namespace gridmoor
