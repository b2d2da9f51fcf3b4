/*
 * A background thread polls the descriptor, cuts what it reads into lines and queues them under a
 * mutex, while another thread takes them in order with Next. Stop lines are counted as they enter
 * and leave the queue, and the flag a search watches follows that count. Once input ends, fails or
 * yields END, the queue is marked ended, but lines already in it are still delivered before Next
 * returns false.
 */
#include "engine/InputThread.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "engine/Command.h"
#include "text/LineReader.h"

namespace gridmoor {

namespace {

// YXSTOP or END, which a search in progress must see; cmUnknown for any other line.
TCommandKind StopKind(const TInputThread::TInputLine& line) {
    if (line.TooLong) return cmUnknown;
    const TCommandKind kind = ParseCommand(line.Text).Kind;
    return kind == cmStop || kind == cmEnd ? kind : cmUnknown;
}

}  // namespace

TInputThread::TInputThread(int fd) : fd_(fd) {
    if (::pipe(wake_) != 0) wake_[0] = wake_[1] = -1;
    reader_ = std::thread([this] { Read(); });
}

TInputThread::~TInputThread() {
    if (wake_[1] >= 0) {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = ::write(wake_[1], &byte, 1);
    }
    reader_.join();
    if (wake_[0] >= 0) ::close(wake_[0]);
    if (wake_[1] >= 0) ::close(wake_[1]);
}

void TInputThread::Push(TInputLine line, bool stops) {
    std::lock_guard lock(mutex_);
    if (stops) {
        ++pendingStops_;
        stop_.store(true, std::memory_order_relaxed);
    }
    lines_.push_back(std::move(line));
    ready_.notify_one();
}

void TInputThread::Read() {
    TLineReader reader;
    char buffer[65536];
    bool going = true;
    while (going) {
        pollfd waits[2] = {{fd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(waits, wake_[0] >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // Tested before the read, which could block and hold up the destructor's join. Without a
        // wake pipe only the first entry is polled, so this revents keeps its initial 0.
        if (waits[1].revents != 0) break;  // shutting down
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        reader.Feed(std::string_view(buffer, static_cast<size_t>(got)), [&](const TLine& line) {
            TInputLine copy{std::string(line.Text), line.TooLong};
            const TCommandKind stop = StopKind(copy);
            Push(std::move(copy), stop != cmUnknown);
            going = stop != cmEnd;
            return going;
        });
    }
    std::lock_guard lock(mutex_);
    ended_ = true;
    ready_.notify_one();
}

bool TInputThread::Next(TInputLine& line) {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return !lines_.empty() || ended_; });
    if (lines_.empty()) return false;
    line = std::move(lines_.front());
    lines_.pop_front();
    // The same test that counted the line in, so the count balances: with two stops queued, taking
    // the first leaves 1 and the flag stays set.
    if (StopKind(line) != cmUnknown) --pendingStops_;
    stop_.store(pendingStops_ > 0, std::memory_order_relaxed);
    return true;
}

}  // namespace gridmoor
