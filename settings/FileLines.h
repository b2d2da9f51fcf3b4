// A file of many games or lines read a line at a time, so that its size costs no memory: the
// reader keeps one buffer and the line it hands out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/FileText.h"

namespace gridmoor {

class TFileLines {
public:
    // Opens the file as OpenPlainFile does, with no bound on its size.
    TFileLines(const std::string& fileName, size_t longestLine);
    ~TFileLines();
    TFileLines(const TFileLines&) = delete;
    TFileLines& operator=(const TFileLines&) = delete;

    // Read when the file is open; otherwise why not (Error() holds the errno of Failed).
    TReadResult Opened() const { return opened_; }

    // The next line without its end (LF, CRLF or a lone CR); a UTF-8 byte order mark at the
    // start of the file is skipped. False at the end of the file, and when reading fails or a
    // line is longer than the bound (Error() then holds the errno, EFBIG for the long line).
    bool Next(std::string& line);

    int64_t Number() const { return number_; }  // of the line last handed out, from 1
    int Error() const { return error_; }

private:
    bool Fill();

    // Set by the opening of fd_, so declared before it.
    TReadResult opened_ = TReadResult::Read;
    int error_ = 0;
    int fd_;
    size_t longestLine_;
    std::string buffer_;
    size_t pos_ = 0;  // the next byte of buffer_ to look at
    bool atEnd_ = false;
    bool started_ = false;  // the byte order mark has been looked for
    bool afterCr_ = false;  // the last line ended at a CR: an LF first belongs to it
    int64_t number_ = 0;
};

}  // namespace gridmoor
