/*
 * Writes each line to the file with the time elapsed since the log was constructed and flushes it
 * at once. Sent, Received and Note differ only in the mark they hand to Write, which does nothing
 * until Open has succeeded. Failures are remembered rather than thrown.
 */
#include "match/ConversationLog.h"

#include <cerrno>
#include <cstring>

namespace gridmoor {

TConversationLog::~TConversationLog() { Close(); }

std::string TConversationLog::Open(const std::string& fileName) {
    fileName_ = fileName;
    // The e flag closes the file on exec, so engines started later do not inherit it.
    file_ = std::fopen(fileName.c_str(), "we");
    if (file_ == nullptr) Failed(errno);
    return failure_;
}

void TConversationLog::Close() {
    if (file_ != nullptr && std::fclose(file_) != 0) Failed(errno);
    file_ = nullptr;
}

void TConversationLog::Failed(int error) {
    // Keeps the first failure, so later ones cannot replace the original cause.
    if (failure_.empty()) failure_ = "cannot write " + fileName_ + ": " + std::strerror(error);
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
    // Cleared so that an old error is not reported; a failure that sets none is told as EIO.
    errno = 0;
    const bool written = std::fprintf(file_, "%7lld ms%.*s%.*s\n", static_cast<long long>(ms),
                                      static_cast<int>(mark.size()), mark.data(),
                                      static_cast<int>(text.size()), text.data()) >= 0 &&
                         std::fflush(file_) == 0;
    if (!written) Failed(errno != 0 ? errno : EIO);
    ++lines_;
}

}  // namespace gridmoor
