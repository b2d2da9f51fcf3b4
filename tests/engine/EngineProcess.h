// A small scripted manager: starts a program with pipes on its standard input
// and output, writes lines to it and reads its reply lines with a time limit,
// so that an engine that hangs fails the test instead of stalling it.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern char** environ;

namespace gridmoor::test {

// Generous: a reply takes milliseconds, far less than this even under the sanitizers.
inline constexpr std::chrono::milliseconds ReplyTimeout{30000};

class TEngineProcess {
public:
    // program is also the name the child sees as argv[0].
    explicit TEngineProcess(const std::string& program, const std::vector<std::string>& args = {}) {
        ::signal(SIGPIPE, SIG_IGN);  // a dead child shows as a failed write, not a dead test
        int toChild[2];
        int fromChild[2];
        if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe2 failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const int failed =
            ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(toChild[0]);
        ::close(fromChild[1]);
        in_ = toChild[1];
        out_ = fromChild[0];
        if (failed != 0) throw std::runtime_error("cannot start " + program);
    }

    ~TEngineProcess() {
        CloseInput();
        if (out_ >= 0) ::close(out_);
        if (pid_ > 0 && ExitStatus(std::chrono::milliseconds{5000}) == NotExited) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    TEngineProcess(const TEngineProcess&) = delete;
    TEngineProcess& operator=(const TEngineProcess&) = delete;

    // Writes the bytes as they are; false when the child no longer reads.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t put = ::write(in_, bytes.data(), bytes.size());
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) return false;
            bytes.remove_prefix(static_cast<size_t>(put));
        }
        return true;
    }
    bool SendLine(std::string_view line) { return Send(std::string(line) + "\n"); }

    // The next line the child writes, without its line end; nothing after the
    // time limit or at the end of its output. MESSAGE lines are passed over, as managers
    // pass over them, and kept in Messages().
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout = ReplyTimeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            const size_t end = pending_.find('\n');
            if (end != std::string::npos) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (line.starts_with("MESSAGE ")) {
                    messages_.push_back(line);
                    continue;
                }
                return line;
            }
            if (ended_) return std::nullopt;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd fd{out_, POLLIN, 0};
            const int ready = ::poll(&fd, 1, static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) return std::nullopt;
            char buffer[65536];
            const ssize_t got = ::read(out_, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0)
                ended_ = true;
            else
                pending_.append(buffer, static_cast<size_t>(got));
        }
    }

    // The MESSAGE lines read so far, in order; TakeMessages empties the list.
    const std::vector<std::string>& Messages() const { return messages_; }
    std::vector<std::string> TakeMessages() { return std::exchange(messages_, {}); }

    // Sends a line and reads the reply; "<no reply>" when none came in time.
    std::string Ask(std::string_view line) {
        SendLine(line);
        return ReadLine().value_or("<no reply>");
    }

    // True when the child's output has ended (it closed or exited) within the time limit.
    bool OutputEnds(std::chrono::milliseconds timeout = ReplyTimeout) {
        while (ReadLine(timeout)) {}
        return ended_;
    }

    void CloseInput() {
        if (in_ >= 0) ::close(in_);
        in_ = -1;
    }

    static constexpr int NotExited = -1;

    // The exit status once the child has exited, NotExited when it has not in time
    // (or ended by a signal).
    pid_t Pid() const { return pid_; }

    int ExitStatus(std::chrono::milliseconds timeout = ReplyTimeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        int status = 0;
        for (;;) {
            const pid_t done = ::waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : NotExited;
            }
            if (done < 0 || std::chrono::steady_clock::now() > deadline) return NotExited;
            ::poll(nullptr, 0, 10);  // waitpid has no time limit of its own
        }
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string pending_;
    std::vector<std::string> messages_;
    bool ended_ = false;
};

}  // namespace gridmoor::test
