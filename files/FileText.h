// The one way every reader opens a file, and whole-file reading.
#pragma once

#include <cstdint>
#include <string>

namespace gridmoor {

enum class TReadResult {
    Read,
    Missing,   // no such file
    NotAFile,  // a folder, a pipe, a device or a socket: it could block, or never end
    TooLarge,  // larger than the reader takes
    Failed,    // the errno says why
};

// No bound on the size: for readers that keep nothing of a long text.
constexpr uint64_t AnySize = UINT64_MAX;

// Opens `fileName` for reading without ever waiting: the open itself does not block (a pipe
// with no writer would), then anything but a plain file is refused before a byte is read, and
// so is a plain file larger than `largest` bytes. The descriptor, which blocks again as usual,
// or -1 with the result (and for Failed the errno in `error`).
int OpenPlainFile(const std::string& fileName, uint64_t largest, TReadResult& result, int& error);

// Reads the whole file into `text`, opened as OpenPlainFile does.
TReadResult ReadFileText(const std::string& fileName, std::string& text, int& error,
                         uint64_t largest = AnySize);

// Why a file could not be read, in words for a person: "not a plain file", "larger than
// 16 MiB", or the text of the errno.
std::string ReadFailureText(TReadResult result, int error, uint64_t largest);

}  // namespace gridmoor
