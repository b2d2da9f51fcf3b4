#include "match/MatchRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <thread>

#include "match/MatchGame.h"

namespace gridmoor {

namespace {

volatile sig_atomic_t stopSignal = 0;
int wakePipe[2] = {-1, -1};

void OnStopSignal(int signal) {
    stopSignal = signal;
    const char byte = 1;
    [[maybe_unused]] ssize_t ignored = ::write(wakePipe[1], &byte, 1);
}

// The exit status of a worker whose game has a result but whose records could not be written.
constexpr int WorkerUnrecorded = 2;

struct TWorker {
    pid_t Pid;
    int Fd;
    int32_t Index;
    std::string Text;
};

void CatchStopSignals() {
    if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) std::perror("pipe");
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

// The children of this process, from /proc/self/task/*/children.
std::vector<pid_t> Children() {
    std::vector<pid_t> pids;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream list(task.path() / "children");
        for (pid_t pid; list >> pid;) pids.push_back(pid);
    }
    return pids;
}

// Kills and reaps every child left, the orphans this subreaper inherited included, until
// none is left.
void KillChildren() {
    for (std::vector<pid_t> pids; !(pids = Children()).empty();) {
        for (const pid_t pid : pids) ::kill(pid, SIGKILL);
        for (const pid_t pid : pids) {
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
        }
    }
}

[[noreturn]] void RunWorker(const TMatchOptions& options, int32_t index, int fd, pid_t master,
                            const TGameDone& inWorker) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != master) ::_exit(1);
    ::signal(SIGPIPE, SIG_IGN);
    // Descendants of the engines that leave their process group come here when orphaned.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    int status = 0;
    try {
        std::string logFailure;
        const TGameResult result =
            PlayMatchGame(options, index, OpeningOfGame(options, index), &logFailure);
        KillChildren();
        // A game whose record cannot be written still counts; the worker's status tells.
        std::string appended;
        try {
            if (inWorker) appended = inWorker(options, result);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "gridmoor-match: game %d: %s\n", index + 1, error.what());
            status = WorkerUnrecorded;
        }
        std::replace(logFailure.begin(), logFailure.end(), '\n', ' ');
        const std::string line = ResultLine(result) + "\n" + logFailure + "\n" + appended;
        size_t done = 0;
        while (done < line.size()) {
            const ssize_t wrote = ::write(fd, line.data() + done, line.size() - done);
            if (wrote <= 0) ::_exit(1);
            done += static_cast<size_t>(wrote);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gridmoor-match: game %d: %s\n", index + 1, error.what());
        KillChildren();
        ::_exit(1);
    }
    ::_exit(status);
}

TWorker StartWorker(const TMatchOptions& options, int32_t index, const TGameDone& inWorker) {
    int result[2];
    if (::pipe2(result, O_CLOEXEC) != 0) throw Exception("cannot make a pipe");
    std::fflush(nullptr);
    // The stop signals wait until the worker has left this process's group and their handler.
    sigset_t stops, before;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    ::sigprocmask(SIG_BLOCK, &stops, &before);
    const pid_t master = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        ::close(result[0]);
        ::signal(SIGINT, SIG_DFL);
        ::signal(SIGTERM, SIG_DFL);
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        RunWorker(options, index, result[1], master, inWorker);
    }
    if (pid > 0) ::setpgid(pid, pid);
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    if (pid < 0) throw Exception("cannot fork a worker");
    ::close(result[1]);
    return {pid, result[0], index, {}};
}

// Kills what is left in the worker's group and reaps the worker; its wait status. A worker that
// has closed its end of the pipe is past its exit, and the kill no longer changes its status.
int EndWorker(const TWorker& worker) {
    ::killpg(worker.Pid, SIGKILL);
    int status = 0;
    while (::waitpid(worker.Pid, &status, 0) < 0 && errno == EINTR) {}
    ::close(worker.Fd);
    return status;
}

// Reads what the worker wrote; true once it has closed its end.
bool ReadWorker(TWorker& worker) {
    char chunk[512];
    const ssize_t got = ::read(worker.Fd, chunk, sizeof chunk);
    if (got < 0) return errno != EINTR && errno != EAGAIN;
    if (got == 0) return true;
    worker.Text.append(chunk, static_cast<size_t>(got));
    return false;
}

// What a worker sends: its result line, why its log was lost (or an empty line), and what
// the match is to append.
struct TWorkerReport {
    std::string_view Result, LogFailure;
    std::string Appended;
};

TWorkerReport SplitReport(std::string_view text) {
    TWorkerReport report;
    const size_t first = std::min(text.find('\n'), text.size());
    report.Result = text.substr(0, first);
    text.remove_prefix(std::min(first + 1, text.size()));
    const size_t second = std::min(text.find('\n'), text.size());
    report.LogFailure = text.substr(0, second);
    report.Appended = text.substr(std::min(second + 1, text.size()));
    return report;
}

// Ends the games at or after `end`, which are no longer wanted.
void StopUnwanted(std::vector<TWorker>& workers, int32_t end) {
    std::erase_if(workers, [&](const TWorker& worker) {
        if (worker.Index < end) return false;
        EndWorker(worker);
        return true;
    });
}

}  // namespace

std::vector<int32_t> MatchGames(const TMatchOptions& options) {
    std::vector<int32_t> games;
    for (int32_t index = 0; index < options.Games; ++index) {
        if ((index / 2) % options.ShardCount == options.ShardIndex - 1) games.push_back(index);
    }
    return games;
}

TOpening OpeningOfGame(const TMatchOptions& options, int32_t index) {
    const int32_t pair = index / 2;
    if (!options.FileOpenings.empty()) {
        return options.FileOpenings[static_cast<size_t>(pair) % options.FileOpenings.size()];
    }
    return RandomOpening(options.Seed, pair, options.OpeningStones, options.SizeY, options.SizeX);
}

TMatchRun RunMatch(const TMatchOptions& options, const TGameDone& inWorker,
                   const TGameEnded& onResult) {
    return RunMatch(options, inWorker, onResult, MatchGames(options));
}

TMatchRun RunMatch(const TMatchOptions& options, const TGameDone& inWorker,
                   const TGameEnded& onResult, const std::vector<int32_t>& games) {
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    stopSignal = 0;
    CatchStopSignals();
    TMatchRun run;
    std::vector<TWorker> workers;
    size_t next = 0;
    int32_t end = std::numeric_limits<int32_t>::max();
    auto more = [&] { return next < games.size() && games[next] < end; };
    while (stopSignal == 0 && (more() || !workers.empty())) {
        while (static_cast<int32_t>(workers.size()) < options.Concurrency && more()) {
            workers.push_back(StartWorker(options, games[next++], inWorker));
        }
        std::vector<pollfd> waits{{wakePipe[0], POLLIN, 0}};
        for (const TWorker& worker : workers) waits.push_back({worker.Fd, POLLIN, 0});
        if (::poll(waits.data(), waits.size(), -1) < 0) continue;
        char drained[16];
        while (::read(wakePipe[0], drained, sizeof drained) > 0) {}
        for (size_t i = workers.size(); i-- > 0;) {
            if (waits[i + 1].revents == 0 || !ReadWorker(workers[i])) continue;
            const int status = EndWorker(workers[i]);
            const TWorkerReport report = SplitReport(workers[i].Text);
            const auto result = ParseResultLine(report.Result);
            if (result) {
                if (WIFEXITED(status) && WEXITSTATUS(status) == WorkerUnrecorded)
                    run.Unrecorded.push_back(result->Number - 1);
                if (!report.LogFailure.empty() && run.LostLogs++ == 0)
                    run.LostLog = report.LogFailure;
                run.Results.push_back(*result);
                end = std::min(end, onResult(*result, report.Appended));
            } else {
                ++run.FailedWorkers;
            }
            workers.erase(workers.begin() + static_cast<std::ptrdiff_t>(i));
        }
        StopUnwanted(workers, end);
    }
    for (const TWorker& worker : workers) ::killpg(worker.Pid, SIGKILL);
    for (const TWorker& worker : workers) EndWorker(worker);
    // What the workers that were killed left (engines, and what those started) came here.
    KillChildren();
    run.Interrupted = stopSignal != 0;
    std::erase_if(run.Results, [&](const TGameResult& r) { return r.Number - 1 >= end; });
    std::erase_if(run.Unrecorded, [&](int32_t index) { return index >= end; });
    for (size_t i = 0; i < next; ++i) {
        if (games[i] >= end) run.LeftOut.push_back(games[i]);
    }
    std::sort(run.Results.begin(), run.Results.end(),
              [](const TGameResult& a, const TGameResult& b) { return a.Number < b.Number; });
    return run;
}

}  // namespace gridmoor
