// The lines of one game's conversation with both engines, in order, each with
// the milliseconds since the game's start, written to a file as they pass so
// that a game that hangs or is killed still leaves its log.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace gridmoor {

class TConversationLog {
public:
    TConversationLog() : start_(std::chrono::steady_clock::now()) {}
    TConversationLog(const TConversationLog&) = delete;
    TConversationLog& operator=(const TConversationLog&) = delete;
    ~TConversationLog();

    // Writes to the file from now on; empty on success, otherwise why not.
    std::string Open(const std::string& fileName);
    bool IsOpen() const { return file_ != nullptr; }

    // "   12 ms  1> START 20": a line sent to engine 1 (0 or 1), 12 ms into the game.
    void Sent(int32_t engine, std::string_view line);
    // "   13 ms  1< OK": a line the engine sent back.
    void Received(int32_t engine, std::string_view line);
    // "   14 ms  -- ...": the referee's own remark.
    void Note(std::string_view text);

    // The number of the last line written, 0 without a file.
    int32_t LastLine() const { return lines_; }
    // Why the file could not be written whole, once it could not; empty while it could.
    const std::string& Failure() const { return failure_; }
    // Closes the file, noting a write that fails only then.
    void Close();

private:
    void Write(std::string_view mark, std::string_view text);
    void Failed(int error);

    std::FILE* file_ = nullptr;
    std::chrono::steady_clock::time_point start_;
    int32_t lines_ = 0;
    std::string fileName_;
    std::string failure_;
};

}  // namespace gridmoor
