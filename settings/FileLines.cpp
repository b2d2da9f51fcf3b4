#include "settings/FileLines.h"

#include <unistd.h>
#include <cerrno>

namespace gridmoor {

namespace {

constexpr size_t ChunkSize = 65536;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

TFileLines::TFileLines(const std::string& fileName, size_t longestLine)
    : fd_(OpenPlainFile(fileName, AnySize, opened_, error_)), longestLine_(longestLine) {}

TFileLines::~TFileLines() {
    if (fd_ >= 0) ::close(fd_);
}

// Appends the next chunk of the file to the buffer; false at its end or on a failure.
bool TFileLines::Fill() {
    if (atEnd_ || fd_ < 0) return false;
    buffer_.erase(0, pos_);
    pos_ = 0;
    const size_t kept = buffer_.size();
    buffer_.resize(kept + ChunkSize);
    ssize_t got = 0;
    do {
        got = ::read(fd_, buffer_.data() + kept, ChunkSize);
    } while (got < 0 && errno == EINTR);
    buffer_.resize(kept + (got > 0 ? static_cast<size_t>(got) : 0));
    if (got < 0) error_ = errno;
    atEnd_ = got <= 0;
    return got > 0;
}

bool TFileLines::Next(std::string& line) {
    if (fd_ < 0 || error_ != 0) return false;
    if (!started_) {
        started_ = true;
        while (buffer_.size() < ByteOrderMark.size() && Fill()) {}
        if (std::string_view(buffer_).starts_with(ByteOrderMark)) pos_ = ByteOrderMark.size();
    }
    if (afterCr_) {  // the LF of a CR LF may come with the next chunk
        afterCr_ = false;
        if (pos_ == buffer_.size()) Fill();
        if (pos_ < buffer_.size() && buffer_[pos_] == '\n') ++pos_;
    }
    size_t scanned = 0;  // bytes after pos_ known to hold no line end
    size_t end = std::string::npos;
    while ((end = buffer_.find_first_of("\r\n", pos_ + scanned)) == std::string::npos) {
        scanned = buffer_.size() - pos_;
        if (scanned > longestLine_ || !Fill()) break;
    }
    if (error_ != 0) return false;
    const size_t last = end == std::string::npos ? buffer_.size() : end;
    if (last - pos_ > longestLine_) {
        error_ = EFBIG;
        return false;
    }
    if (end == std::string::npos && pos_ == buffer_.size()) return false;  // the end of the file
    line.assign(buffer_, pos_, last - pos_);
    pos_ = end == std::string::npos ? last : end + 1;
    afterCr_ = end != std::string::npos && buffer_[end] == '\r';
    ++number_;
    return true;
}

}  // namespace gridmoor
