/*
 * Runs an engine as a child process and exchanges lines with it over two pipes. Start forks and
 * learns through a third pipe whether exec worked; after that Send writes blocking, while ReadLine
 * polls and gathers bytes in unread_ until TakeLine can cut a line from them. The flags exited_
 * and closed_ are separate: the first means the child needs no more waiting for, the second that
 * its output has ended. Stop asks the engine to leave, and both Stop and the destructor end in
 * Kill, so no child is left behind.
 */
#include "match/EngineProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

namespace gridmoor {

namespace {

int MillisecondsUntil(TClock::time_point deadline) {
    // Rounded up, so that 0.3 ms left becomes a wait of 1 ms; rounded down it would be 0 and the
    // poll loop would spin until the deadline.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - TClock::now());
    return left.count() < 0 ? 0 : static_cast<int>(std::min<int64_t>(left.count(), 1 << 30));
}

void CloseFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// In the child between fork and exec: only async-signal-safe calls.
[[noreturn]] void RunChild(pid_t parent, int input, int output, int errors, int report,
                           char* const* argv) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, no death signal will come, so the child leaves
    // by itself.
    if (::getppid() != parent) ::_exit(127);
    ::signal(SIGPIPE, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
    // Ignored signals and the signal mask survive exec; the engine must not inherit the caller's.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::dup2(input, 0);
    ::dup2(output, 1);
    if (errors >= 0) ::dup2(errors, 2);
    ::execvp(argv[0], argv);
    // Reached only when exec failed. The errno goes to the parent through the report pipe, which a
    // successful exec would have closed.
    const int error = errno;
    [[maybe_unused]] ssize_t ignored = ::write(report, &error, sizeof error);
    ::_exit(127);
}

}  // namespace

TEngineProcess::~TEngineProcess() {
    Kill();
    CloseFd(toEngine_);
    CloseFd(fromEngine_);
}

void TEngineProcess::Attach(TConversationLog& log, int32_t engine) {
    log_ = &log;
    engine_ = engine;
}

std::string TEngineProcess::Start(const std::vector<std::string>& argv,
                                  const std::string& errorFile) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    int in[2], out[2], report[2];
    // Close-on-exec keeps these ends out of other engines. A stray copy of a write end would hide
    // the end of file from its reader. The dup2 copies made in the child do not carry the flag and
    // so survive exec.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 ||
        ::pipe2(report, O_CLOEXEC) != 0) {
        return std::string("cannot make pipes: ") + std::strerror(errno);
    }
    constexpr int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    int error = errorFile.empty() ? -1 : ::open(errorFile.c_str(), flags, 0644);
    // Also the fallback when errorFile cannot be opened.
    if (error < 0) error = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ == 0) RunChild(parent, in[0], out[1], error, report[1], args.data());
    // The parent must drop its copies of the child's ends: while it held report[1] or out[1],
    // reading the other end would never meet end of file.
    if (error >= 0) ::close(error);
    ::close(in[0]);
    ::close(out[1]);
    ::close(report[1]);
    toEngine_ = in[1];
    fromEngine_ = out[0];
    if (pid_ < 0) {
        ::close(report[0]);
        return std::string("cannot fork: ") + std::strerror(errno);
    }
    int execError = 0;
    ssize_t got;
    // Blocks until exec succeeds, which closes the pipe and gives 0 bytes, or until the child
    // sends its errno.
    do got = ::read(report[0], &execError, sizeof execError);
    while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got == sizeof execError) {
        WaitExit(TClock::now() + std::chrono::seconds(5));
        return "cannot run " + argv[0] + ": " + std::strerror(execError);
    }
    ::fcntl(fromEngine_, F_SETFL, ::fcntl(fromEngine_, F_GETFL) | O_NONBLOCK);
    return {};
}

bool TEngineProcess::Send(const std::string& line) {
    if (log_ != nullptr) {
        // Logs a text of several lines line by line, so the log's line count stays right:
        // "BOARD\nDONE" gives two entries. With <= an empty text still gives one.
        for (size_t at = 0; at <= line.size();) {
            const size_t end = std::min(line.find('\n', at), line.size());
            log_->Sent(engine_, std::string_view(line).substr(at, end - at));
            at = end + 1;
        }
    }
    const std::string text = line + "\n";
    size_t done = 0;
    while (done < text.size()) {
        // A pipe may take only part of the text; done marks where the next write goes on.
        const ssize_t wrote = ::write(toEngine_, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

bool TEngineProcess::TakeLine(std::string& line, bool& tooLong) {
    bool taken = false;
    const size_t used = lines_.Feed(unread_, [&](const TLine& next) {
        line = next.Text;
        tooLong = next.TooLong;
        taken = true;
        return false;
    });
    // Bytes that Feed did not use wait here for the next call, so several lines that arrive in one
    // read come out one at a time.
    unread_.erase(0, used);
    if (taken) endlessTold_ = false;
    // An endless line is judged at its first byte over the limit, not at a deadline.
    if (!taken && lines_.PendingTooLong() && !endlessTold_) {
        line = lines_.Pending();
        tooLong = taken = endlessTold_ = true;
    }
    if (taken && log_ != nullptr) {
        log_->Received(engine_, tooLong ? line + " [longer than " +
                                              std::to_string(TLineReader::MaxLineLength) + " bytes]"
                                        : line);
    }
    return taken;
}

TReadStatus TEngineProcess::ReadLine(TClock::time_point deadline, std::string& line) {
    for (;;) {
        bool tooLong = false;
        // Lines already received come before the deadline and the closed flag, so an engine's last
        // words are returned even if it has exited.
        if (TakeLine(line, tooLong)) return tooLong ? TReadStatus::TooLong : TReadStatus::Line;
        if (closed_) return TReadStatus::Closed;
        pollfd wait{fromEngine_, POLLIN, 0};
        const int ready = ::poll(&wait, 1, MillisecondsUntil(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            // The clock decides, not poll: a wait cut short by the cap in MillisecondsUntil must
            // go on.
            if (TClock::now() >= deadline) return TReadStatus::Timeout;
            continue;
        }
        char chunk[4096];
        const ssize_t got = ::read(fromEngine_, chunk, sizeof chunk);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) {
            // A read error counts as the end of output too. The flag stays set, so later calls do
            // not poll the pipe again.
            closed_ = true;
            continue;
        }
        unread_.append(chunk, static_cast<size_t>(got));
    }
}

bool TEngineProcess::WaitExit(TClock::time_point deadline) {
    if (pid_ < 0 || exited_) return true;
    // The exit is usually a matter of microseconds: short naps first.
    for (auto nap = std::chrono::microseconds(50);; nap = std::min(2 * nap, decltype(nap)(2000))) {
        const pid_t done = ::waitpid(pid_, &status_, WNOHANG);
        if (done == pid_ || (done < 0 && errno != EINTR)) {
            exited_ = true;
            return true;
        }
        // Tested after waitpid, so a deadline already past still gets one look at the child.
        if (TClock::now() >= deadline) return false;
        std::this_thread::sleep_for(nap);
    }
}

std::string TEngineProcess::ExitText(TClock::time_point deadline) {
    if (!WaitExit(deadline)) return "still running";
    if (WIFSIGNALED(status_)) {
        return "killed by signal " + std::to_string(WTERMSIG(status_)) + " (" +
               ::strsignal(WTERMSIG(status_)) + ")";
    }
    return "exited with status " + std::to_string(WEXITSTATUS(status_));
}

void TEngineProcess::Kill() {
    // Once reaped, the pid may belong to another process and must not be signalled.
    if (pid_ < 0 || exited_) return;
    ::kill(pid_, SIGKILL);
    while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {}
    exited_ = true;
}

void TEngineProcess::Stop(TClock::time_point deadline) {
    if (pid_ < 0 || exited_) return;
    if (Send("END")) {
        // Its output closes when it exits; what it says before that is of no interest.
        std::string ignored;
        TReadStatus status;
        do status = ReadLine(deadline, ignored);
        while (status == TReadStatus::Line || status == TReadStatus::TooLong);
        // Output can close shortly before the process ends; waiting here lets it exit on its own.
        // After a timeout or a failed Send it goes straight to Kill, which does nothing if the
        // child was reaped.
        if (status == TReadStatus::Closed) WaitExit(deadline);
    }
    Kill();
}

}  // namespace gridmoor
