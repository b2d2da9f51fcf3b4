/*
 * Reads files whole and replaces them through a temporary file. A replacement creates that file,
 * copies the old permissions, writes and syncs the text, renames it over the target and then syncs
 * the folder. The order matters: the rename happens only once the new contents have reached the
 * disk. Errors travel as errno values rather than exceptions.
 */
#include "platform/FileText.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gridmoor {

namespace {

// Closes a descriptor when it goes out of scope, unless released.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : fd_(fd) {}
    ~TFileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now and reports the result, which matters after writing.
    int Close() {
        const int result = ::close(fd_);
        // Forgotten even when closing failed, so the destructor cannot close the same number again
        // after it may have been given to another file.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// A write may take only part of the text, so the loop drops what was taken and goes on. A write of
// zero bytes is reported as EIO, since retrying it could loop forever.
int WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? errno : EIO;
        text.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

std::string FolderOf(const std::string& fileName) {
    const size_t slash = fileName.rfind('/');
    // A bare name lies in the current folder, and "/a.ini" lies in the root, where cutting at the
    // slash would leave nothing; "conf/a.ini" gives "conf".
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : fileName.substr(0, slash);
}

// Creates a new temporary file beside `fileName`; -1 with errno on failure.
int CreateTemporary(const std::string& fileName, std::string& tempName) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = fileName + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        // O_EXCL refuses an existing name, so no other file is overwritten. Only that case is
        // retried, with the next counter value; after 100 tries errno is still EEXIST for the
        // caller.
        const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Makes the new file carry the permissions of the one it replaces.
void KeepMode(int fd, const std::string& fileName) {
    struct stat old {};
    // The mask drops the file type bits from the mode. When there is no old file, the new one
    // keeps the mode it was created with.
    if (::stat(fileName.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
}

// Flushes the folder entry of the rename; a folder that cannot be opened is no error.
void SyncFolder(const std::string& fileName) {
    const int fd = ::open(FolderOf(fileName).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

int WriteTemporary(TFileDescriptor& file, std::string_view text) {
    if (const int error = WriteAll(file.Get(), text)) return error;
    if (::fsync(file.Get()) != 0) return errno;
    if (file.Close() != 0) return errno;
    return 0;
}

}  // namespace

// The error is set only when the result is not Read. If reading fails midway, the text keeps the
// part already read.
TReadResult ReadFileText(const std::string& fileName, std::string& text, int& error) {
    text.clear();
    TFileDescriptor file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        error = errno;
        return error == ENOENT ? TReadResult::Missing : TReadResult::Failed;
    }
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = errno;
            return TReadResult::Failed;
        }
        if (got == 0) return TReadResult::Read;
        text.append(buffer, static_cast<size_t>(got));
    }
}

int ReplaceFileText(const std::string& fileName, std::string_view text) {
    std::string tempName;
    TFileDescriptor file(CreateTemporary(fileName, tempName));
    if (file.Get() < 0) return errno;
    KeepMode(file.Get(), fileName);
    int error = WriteTemporary(file, text);
    // Both names are in the same folder, hence on one file system, which rename needs to swap the
    // file in one step.
    if (error == 0 && ::rename(tempName.c_str(), fileName.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(tempName.c_str());
        return error;
    }
    SyncFolder(fileName);
    return 0;
}

}  // namespace gridmoor
