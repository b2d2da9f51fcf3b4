#include "files/FileReplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <memory>
#include <optional>
#include <set>

#include "files/FileDescriptor.h"
#include "text/Integer.h"

namespace gridmoor {

namespace {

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
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : fileName.substr(0, slash);
}

// Reads where the symbolic link `link` points; 0 or errno.
int ReadLink(const std::string& link, std::string& target) {
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size());
        if (length < 0) return errno;
        if (static_cast<size_t>(length) < buffer.size()) {
            target.assign(buffer, 0, static_cast<size_t>(length));
            return 0;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Follows symbolic links from `fileName` to the file they lead to, which need not exist yet.
int FollowLinks(const std::string& fileName, std::string& target) {
    constexpr int MaxLinks = 40;
    target = fileName;
    for (int link = 0; link < MaxLinks; ++link) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return 0;
        std::string next;
        if (const int error = ReadLink(target, next)) return error;
        // A relative link is relative to the folder holding the link.
        const size_t slash = target.rfind('/');
        const bool relative = !next.starts_with('/') && slash != std::string::npos;
        target = relative ? target.substr(0, slash + 1) + next : next;
    }
    return ELOOP;
}

std::string TemporaryPrefix(const std::string& fileName) { return fileName + ".tmp"; }

// Creates a new temporary file beside `fileName`; -1 with errno on failure.
int CreateTemporary(const std::string& fileName, std::string& tempName) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = TemporaryPrefix(fileName) + std::to_string(::getpid()) + "-" +
                   std::to_string(counter++);
        const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Errors of a folder that takes no new file, though its files may still be written.
bool FolderRefuses(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// The process that made `name`, when it is one of our temporaries of the file `baseName`.
bool TemporaryOwner(std::string_view name, const std::string& baseName, pid_t& pid) {
    const std::string prefix = TemporaryPrefix(baseName);
    if (!name.starts_with(prefix)) return false;
    name.remove_prefix(prefix.size());
    const size_t dash = name.find('-');
    if (dash == std::string_view::npos) return false;
    if (!IsDigits(name.substr(dash + 1))) return false;
    const std::optional<pid_t> owner = ParseInteger<pid_t>(name.substr(0, dash), 1);
    if (owner) pid = *owner;
    return owner.has_value();
}

// Removes the temporaries of `fileName` left by processes killed before their rename. Those of
// running processes stay: another copy of the game may be writing the same file.
void RemoveStaleTemporaries(const std::string& fileName) {
    std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(FolderOf(fileName).c_str()), ::closedir);
    if (!folder) return;
    const std::string baseName = fileName.substr(fileName.rfind('/') + 1);
    while (const dirent* entry = ::readdir(folder.get())) {
        pid_t pid = 0;
        if (TemporaryOwner(entry->d_name, baseName, pid) && ::kill(pid, 0) != 0 && errno == ESRCH)
            ::unlinkat(::dirfd(folder.get()), entry->d_name, 0);
    }
}

// True the first time it is asked of a file in this process: the folder is searched for stale
// temporaries once, not at each of the settings' seven writes.
bool FirstWriteOf(const std::string& fileName) {
    static std::set<std::string> written;
    return written.insert(fileName).second;
}

// Flushes the folder entry of the rename; a folder that cannot be opened is no error.
void SyncFolder(const std::string& fileName) {
    const int fd = ::open(FolderOf(fileName).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

int WriteAndClose(TFileDescriptor& file, std::string_view text) {
    if (const int error = WriteAll(file.Get(), text)) return error;
    if (::fsync(file.Get()) != 0) return errno;
    if (file.Close() != 0) return errno;
    return 0;
}

// Writes the temporary `temp` and renames it over `fileName`, whose old version is `old` or -1.
int RenameOver(TFileDescriptor& temp, const std::string& tempName, int old,
               const std::string& fileName, std::string_view text) {
    // The new file carries the permissions of the one it replaces.
    struct stat oldInfo {};
    if (old >= 0 && ::fstat(old, &oldInfo) == 0) ::fchmod(temp.Get(), oldInfo.st_mode & 07777);
    int error = WriteAndClose(temp, text);
    if (error == 0 && ::rename(tempName.c_str(), fileName.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(tempName.c_str());
        return error;
    }
    SyncFolder(fileName);
    return 0;
}

int WriteAllAt(int fd, std::string_view text, off_t offset) {
    while (!text.empty()) {
        const ssize_t written = ::pwrite(fd, text.data(), text.size(), offset);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? errno : EIO;
        text.remove_prefix(static_cast<size_t>(written));
        offset += written;
    }
    return 0;
}

// Takes the room for `size` bytes before a byte of the old text changes, so that a full disk
// leaves the old file as it was: by writing padding after the old text, which reads as the old
// text still, or without padding by reserving (posix_fallocate, which adds zeros). A failure
// part way cuts the file back to its old size.
int Reserve(int fd, off_t oldSize, off_t size, std::optional<char> padding) {
    int error = 0;
    if (padding && size > oldSize)
        error = WriteAllAt(fd, std::string(static_cast<size_t>(size - oldSize), *padding), oldSize);
    else if (!padding && size > 0)
        error = ::posix_fallocate(fd, 0, size);
    if (error != 0 && ::ftruncate(fd, oldSize) != 0) return errno;
    return error;
}

// Reserve first, write the new text over the old in one piece (padded to the old length),
// flush, truncate last: a kill at any step leaves the old text or the new one, each maybe with
// padding after it, and a full disk leaves the old file as it was.
int RewriteInPlace(TFileDescriptor& file, std::string_view text, std::optional<char> padding) {
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) return errno;
    const auto size = static_cast<off_t>(text.size());
    if (const int error = Reserve(file.Get(), info.st_size, size, padding)) return error;
    std::string padded;
    if (padding && info.st_size > size) {
        padded.reserve(static_cast<size_t>(info.st_size));
        padded.assign(text).append(static_cast<size_t>(info.st_size - size), *padding);
        text = padded;
    }
    if (const int error = WriteAllAt(file.Get(), text, 0)) return error;
    if (::fsync(file.Get()) != 0) return errno;
    if (::ftruncate(file.Get(), size) != 0) return errno;
    if (::fsync(file.Get()) != 0) return errno;
    if (file.Close() != 0) return errno;
    return 0;
}

// Makes `folder` after the folders above it; 0 or errno.
int MakeFolders(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT) return errno;
    const std::string parent = FolderOf(folder);
    if (parent != folder) {
        if (const int error = MakeFolders(parent)) return error;
    }
    // Another copy of the game may have made it in the meantime.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    return 0;
}

}  // namespace

int ReplaceFileText(const std::string& fileName, std::string_view text,
                    std::optional<char> padding) {
    std::string target;
    if (const int error = FollowLinks(fileName, target)) return error;
    // Opening the old file for writing asks whether this user may change it: a rename over it
    // would not. The open does not wait (a pipe with no reader would), and a pipe or a device is
    // never written nor renamed over. Writes to a plain file do not wait in any case.
    TFileDescriptor old(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (old.Get() < 0 && errno != ENOENT) return errno;
    struct stat oldInfo {};
    if (old.Get() >= 0 && (::fstat(old.Get(), &oldInfo) != 0 || !S_ISREG(oldInfo.st_mode)))
        return EINVAL;
    std::string tempName;
    TFileDescriptor temp(CreateTemporary(target, tempName));
    const int createError = temp.Get() < 0 ? errno : 0;
    int error = createError;
    if (createError == 0)
        error = RenameOver(temp, tempName, old.Get(), target, text);
    else if (old.Get() >= 0 && FolderRefuses(createError))
        error = RewriteInPlace(old, text, padding);
    if (error == 0 && FirstWriteOf(target)) RemoveStaleTemporaries(target);
    return error;
}

int MakeFolderOf(const std::string& fileName) { return MakeFolders(FolderOf(fileName)); }

void RemoveStaleTemporariesIn(const std::string& folder) {
    std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(folder.c_str()), ::closedir);
    if (!entries) return;
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::string_view name = entry->d_name;
        const size_t at = name.rfind(".tmp");
        pid_t pid = 0;
        if (at != std::string_view::npos && at > 0 &&
            TemporaryOwner(name, std::string(name.substr(0, at)), pid) && ::kill(pid, 0) != 0 &&
            errno == ESRCH)
            ::unlinkat(::dirfd(entries.get()), entry->d_name, 0);
    }
}

}  // namespace gridmoor
