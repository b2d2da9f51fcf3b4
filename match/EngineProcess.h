// One engine program run as a child process, talked to through pipes: lines
// to its standard input, lines read back from its standard output with a
// deadline, each of them in the game's conversation log. Its standard error
// goes to a file of its own or to /dev/null, never to a pipe that could fill.
#pragma once

#include <sys/types.h>
#include <chrono>
#include <string>
#include <vector>

#include "match/ConversationLog.h"
#include "text/LineReader.h"

namespace gridmoor {

using TClock = std::chrono::steady_clock;

enum class TReadStatus {
    Line,     // a whole line, without its end
    Timeout,  // nothing whole before the deadline
    Closed,   // the engine closed its output (it exited or crashed)
    TooLong,  // a line longer than TLineReader::MaxLineLength, as soon as it is
};

class TEngineProcess {
public:
    TEngineProcess() = default;
    TEngineProcess(const TEngineProcess&) = delete;
    TEngineProcess& operator=(const TEngineProcess&) = delete;
    ~TEngineProcess();

    // Lines sent and read from now on go to the log as engine `engine`'s.
    void Attach(TConversationLog& log, int32_t engine);

    // Runs argv[0] (searched in PATH) with the arguments, its standard error
    // written to errorFile (/dev/null when empty); the child stays in the
    // caller's process group and is killed when the caller dies. Empty on
    // success, otherwise why the program could not be run.
    std::string Start(const std::vector<std::string>& argv, const std::string& errorFile = {});

    // Writes the line and its LF (each line of a text of several); false when the
    // engine no longer reads.
    bool Send(const std::string& line);

    // The next line that is not empty (ended by LF, CR LF or CR) before the deadline.
    TReadStatus ReadLine(TClock::time_point deadline, std::string& line);

    // How the process ended, waiting for it until the deadline: "exited with
    // status 3", "killed by signal 11", or "still running".
    std::string ExitText(TClock::time_point deadline);

    // Sends END, gives the engine until the deadline to exit, then kills it; reaps it.
    void Stop(TClock::time_point deadline);

private:
    bool TakeLine(std::string& line, bool& tooLong);
    bool WaitExit(TClock::time_point deadline);
    void Kill();

    pid_t pid_ = -1;
    int toEngine_ = -1;
    int fromEngine_ = -1;
    int status_ = 0;
    bool exited_ = false;
    bool closed_ = false;
    TLineReader lines_;
    TConversationLog* log_ = nullptr;
    int32_t engine_ = 0;
    bool endlessTold_ = false;  // the line still waiting for its end was reported too long
    std::string unread_;        // bytes read from the engine that lines_ has not taken yet
};

}  // namespace gridmoor
