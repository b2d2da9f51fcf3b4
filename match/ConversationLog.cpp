/*
 * Stamps each line of a game's conversation with the time since the log object was made. Sent,
 * Received and Note differ only in the mark they hand to Write, which does nothing until Open has
 * succeeded.
 */
#include "match/ConversationLog.h"

#include <cerrno>
#include <cstring>

namespace gridmoor {

TConversationLog::~TConversationLog() {
    if (file_ != nullptr) std::fclose(file_);
}

std::string TConversationLog::Open(const std::string& fileName) {
    // The "e" asks for close-on-exec, so an engine started later does not inherit the log file.
    file_ = std::fopen(fileName.c_str(), "we");
    if (file_ == nullptr) return "cannot write " + fileName + ": " + std::strerror(errno);
    return {};
}

void TConversationLog::Sent(int32_t engine, std::string_view line) {
    const char mark[] = {' ', static_cast<char>('1' + engine), '>', ' ', '\0'};
    Write(mark, line);
}

void TConversationLog::Received(int32_t engine, std::string_view line) {
    const char mark[] = {' ', static_cast<char>('1' + engine), '<', ' ', '\0'};
    Write(mark, line);
}

void TConversationLog::Note(std::string_view text) { Write(" -- ", text); }

void TConversationLog::Write(std::string_view mark, std::string_view text) {
    if (file_ == nullptr) return;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start_)
                        .count();
    std::fprintf(file_, "%7lld ms%.*s%.*s\n", static_cast<long long>(ms),
                 static_cast<int>(mark.size()), mark.data(), static_cast<int>(text.size()),
                 text.data());
    std::fflush(file_);
    // Equals the line number in the file as long as text holds no line break.
    ++lines_;
}

}  // namespace gridmoor
