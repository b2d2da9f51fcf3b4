/*
 * Opens a plain file without blocking and reads it whole in pieces of up to 8 KiB, within a size
 * limit. OpenPlainFile judges the file through its open descriptor, so the checks and the later
 * reads concern the same file; ReadFileText then applies the limit again to the bytes that arrive.
 */
#include "files/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "files/FileDescriptor.h"

namespace gridmoor {

int OpenPlainFile(const std::string& fileName, uint64_t largest, TReadResult& result, int& error) {
    error = 0;
    TFileDescriptor file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat info {};
    if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0) {
        // Saved at once, since the close in the descriptor's destructor may change errno.
        error = errno;
        result = error == ENOENT ? TReadResult::Missing : TReadResult::Failed;
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        result = TReadResult::NotAFile;
        return -1;
    }
    if (static_cast<uint64_t>(info.st_size) > largest) {
        result = TReadResult::TooLarge;
        return -1;
    }
    const int flags = ::fcntl(file.Get(), F_GETFL);
    // Clears this one flag and keeps the other status flags as they were read.
    if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        error = errno;
        result = TReadResult::Failed;
        return -1;
    }
    result = TReadResult::Read;
    return file.Release();
}

std::string ReadFailureText(TReadResult result, int error, uint64_t largest) {
    switch (result) {
        case TReadResult::NotAFile: return "not a plain file";
        case TReadResult::TooLarge:
            return "larger than " + std::to_string(largest / (1024 * 1024)) + " MiB";
        // Needs no `error` from the caller, unlike the default case.
        case TReadResult::Missing: return std::strerror(ENOENT);
        default: return std::strerror(error);
    }
}

TReadResult ReadFileText(const std::string& fileName, std::string& text, int& error,
                         uint64_t largest) {
    text.clear();
    TReadResult result = TReadResult::Read;
    TFileDescriptor file(OpenPlainFile(fileName, largest, result, error));
    if (file.Get() < 0) return result;
    // One allocation, so that a large file costs its size once, not twice.
    struct stat info {};
    if (::fstat(file.Get(), &info) == 0) text.reserve(static_cast<size_t>(info.st_size));
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = errno;
            return TReadResult::Failed;
        }
        if (got == 0) return TReadResult::Read;
        // A file that grows while it is read (or a kernel file that tells no size) stays bounded.
        if (static_cast<uint64_t>(got) > largest - text.size()) return TReadResult::TooLarge;
        // The limit test subtracts because a sum could wrap when `largest` is AnySize; the text
        // never exceeds `largest`, so the difference cannot. With a limit of 10000 and 8192 bytes
        // held, 1808 more fit, while 1809 give TooLarge and leave the first 8192 in `text`.
        text.append(buffer, static_cast<size_t>(got));
    }
}

}  // namespace gridmoor
