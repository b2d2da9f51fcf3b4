// The settings written by a process that is killed before each of the system calls that change
// files: every kill leaves the old seven settings or the new ones, each complete, and the next
// run writes the file a run without the kill would have written.
//
// The calls are counted through the linker's --wrap (see CMakeLists.txt): every call of this
// program to write, pwrite, fsync, fdatasync, ftruncate, posix_fallocate, fchmod, close,
// rename, unlink and unlinkat goes through a wrapper, which in the writing child raises SIGKILL
// before the Nth of them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "settings/IniFile.h"
#include "settings/IniText.h"
#include "settings/MemoryIni.h"
#include "settings/SettingsFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"

namespace {

// In the writing child: the call before which it is killed (0: none), and the calls so far.
int killBefore = 0;
int callsMade = 0;

void CountCall() {
    if (killBefore > 0 && ++callsMade == killBefore) ::raise(SIGKILL);
}

}  // namespace

extern "C" {
ssize_t __real_write(int fd, const void* buffer, size_t size);
ssize_t __real_pwrite(int fd, const void* buffer, size_t size, off_t offset);
ssize_t __real_pwrite64(int fd, const void* buffer, size_t size, off64_t offset);
int __real_fsync(int fd);
int __real_fdatasync(int fd);
int __real_ftruncate(int fd, off_t size);
int __real_ftruncate64(int fd, off64_t size);
int __real_posix_fallocate(int fd, off_t offset, off_t size);
int __real_posix_fallocate64(int fd, off64_t offset, off64_t size);
int __real_fchmod(int fd, mode_t mode);
int __real_close(int fd);
int __real_rename(const char* from, const char* to);
int __real_unlink(const char* name);
int __real_unlinkat(int folder, const char* name, int flags);

ssize_t __wrap_write(int fd, const void* buffer, size_t size);
ssize_t __wrap_pwrite(int fd, const void* buffer, size_t size, off_t offset);
ssize_t __wrap_pwrite64(int fd, const void* buffer, size_t size, off64_t offset);
int __wrap_fsync(int fd);
int __wrap_fdatasync(int fd);
int __wrap_ftruncate(int fd, off_t size);
int __wrap_ftruncate64(int fd, off64_t size);
int __wrap_posix_fallocate(int fd, off_t offset, off_t size);
int __wrap_posix_fallocate64(int fd, off64_t offset, off64_t size);
int __wrap_fchmod(int fd, mode_t mode);
int __wrap_close(int fd);
int __wrap_rename(const char* from, const char* to);
int __wrap_unlink(const char* name);
int __wrap_unlinkat(int folder, const char* name, int flags);

ssize_t __wrap_write(int fd, const void* buffer, size_t size) {
    CountCall();
    return __real_write(fd, buffer, size);
}
ssize_t __wrap_pwrite(int fd, const void* buffer, size_t size, off_t offset) {
    CountCall();
    return __real_pwrite(fd, buffer, size, offset);
}
ssize_t __wrap_pwrite64(int fd, const void* buffer, size_t size, off64_t offset) {
    CountCall();
    return __real_pwrite64(fd, buffer, size, offset);
}
int __wrap_fsync(int fd) {
    CountCall();
    return __real_fsync(fd);
}
int __wrap_fdatasync(int fd) {
    CountCall();
    return __real_fdatasync(fd);
}
int __wrap_ftruncate(int fd, off_t size) {
    CountCall();
    return __real_ftruncate(fd, size);
}
int __wrap_ftruncate64(int fd, off64_t size) {
    CountCall();
    return __real_ftruncate64(fd, size);
}
int __wrap_posix_fallocate(int fd, off_t offset, off_t size) {
    CountCall();
    return __real_posix_fallocate(fd, offset, size);
}
int __wrap_posix_fallocate64(int fd, off64_t offset, off64_t size) {
    CountCall();
    return __real_posix_fallocate64(fd, offset, size);
}
int __wrap_fchmod(int fd, mode_t mode) {
    CountCall();
    return __real_fchmod(fd, mode);
}
int __wrap_close(int fd) {
    CountCall();
    return __real_close(fd);
}
int __wrap_rename(const char* from, const char* to) {
    CountCall();
    return __real_rename(from, to);
}
int __wrap_unlink(const char* name) {
    CountCall();
    return __real_unlink(name);
}
int __wrap_unlinkat(int folder, const char* name, int flags) {
    CountCall();
    return __real_unlinkat(folder, name, flags);
}
}

namespace gridmoor {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

using TSeven = std::array<int32_t, 7>;

// A value no key holds, so that a key lost or spoilt reads as neither the old nor the new.
constexpr int32_t Unreadable = -99;

TSeven SevenValues(std::string_view text) {
    static constexpr TIniInteger Keys[] = {
        {"SizeY", Unreadable},       {"SizeX", Unreadable},       {"ConnectLength", Unreadable},
        {"PlayerType0", Unreadable}, {"PlayerType1", Unreadable}, {"HintType", Unreadable},
        {"BeginTile", Unreadable},
    };
    const std::vector<int32_t> values = IniIntegers(text, "OPTIONS", Keys);
    TSeven seven{};
    std::copy(values.begin(), values.end(), seven.begin());
    return seven;
}

// The settings the runs write, set in Game.
void SetNewSettings() {
    Game = TGameState{};
    Game.SizeY = 24;
    Game.SizeX = 40;
    Game.ConnectLength = 6;
    Game.PlayerType[0] = ptCOM1;
    Game.PlayerType[1] = ptCOM2;
    Game.HintType = htCOM2;
    Game.BeginTile = btCross;
}

enum class TOutcome { Finished, Killed, Failed };

// Runs the program's write of its settings in a child process as the unprivileged user, killed
// before its `killAt`th counted call (0: never).
TOutcome RunWriter(const std::string& name, int killAt, const std::string& home) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return TOutcome::Failed;
    if (child == 0) {
        const std::string reason = test::detail::BecomeUser(test::UnprivilegedUser(), home);
        if (!reason.empty()) {
            std::fprintf(stderr, "cannot become the unprivileged user: %s\n", reason.c_str());
            ::_exit(2);
        }
        SetNewSettings();
        killBefore = killAt;
        int status = 0;
        try {
            TIniFile file(name);
            WriteSettings(file);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "the write failed: %s\n", error.what());
            status = 3;
        }
        ::_exit(status);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return TOutcome::Failed;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return TOutcome::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? TOutcome::Finished : TOutcome::Failed;
}

struct KillCase {
    const char* Name;
    std::string Before;
    bool InPlace;  // the folder takes no new file
};

void PrintTo(const KillCase& c, std::ostream* out) { *out << c.Name; }

// Old values in long forms and a last line without its line end: the new text is shorter, and
// a tail of the old one after it would spoil BeginTile.
const std::string LongerOld =
    "; by hand\n[OPTIONS]\nSizeY=0x0014\nSizeX=$0030\nConnectLength=0005\nPlayerType0=0\n"
    "PlayerType1=1\nHintType=1\nBeginTile=1";
// Five keys missing, CRLF line ends and a section after: the new text is longer.
const std::string ShorterOld = "[OPTIONS]\r\nSizeY=20\r\nSizeX=30\r\n\r\n[Window]\r\nLeft=5\r\n";

class RewriteKill : public testing::TestWithParam<KillCase> {};

TEST_P(RewriteKill, LeavesTheOldOrTheNewSettingsAtEveryCall) {
    const KillCase& c = GetParam();
    TempFolder folder;
    TempFolder home;
    const std::string name = folder.File("gridmoor.INI");
    const test::TUser user = test::UnprivilegedUser();
    ASSERT_EQ(::chown(folder.Path().c_str(), user.Uid, user.Gid), 0);
    ASSERT_EQ(::chown(home.Path().c_str(), user.Uid, user.Gid), 0);
    WriteText(name, c.Before);
    ASSERT_EQ(::chown(name.c_str(), user.Uid, user.Gid), 0);
    ASSERT_EQ(::chmod(folder.Path().c_str(), c.InPlace ? 0555 : 0755), 0);

    SetNewSettings();
    TMemoryIni memory(c.Before);
    WriteSettings(memory);
    const std::string expected = memory.Text();
    const TSeven oldValues = SevenValues(c.Before);
    const TSeven newValues = SevenValues(expected);
    ASSERT_NE(oldValues, newValues);
    const size_t longest = std::max(c.Before.size(), expected.size());

    int killPoints = 0;
    bool sawPadding = false;
    const auto start = std::chrono::steady_clock::now();
    for (int killAt = 1;; ++killAt) {
        ASSERT_LT(killAt, 100) << "the write never ran to its end";
        WriteText(name, c.Before);
        const TOutcome outcome = RunWriter(name, killAt, home.Path().string());
        ASSERT_NE(outcome, TOutcome::Failed) << "killed before call " << killAt;
        const std::string text = ReadText(name);
        const TSeven values = SevenValues(text);
        EXPECT_TRUE(values == oldValues || values == newValues)
            << "killed before call " << killAt << ", the file:\n"
            << testing::PrintToString(text);
        EXPECT_LE(text.size(), longest) << "killed before call " << killAt;
        if (outcome == TOutcome::Finished) {
            EXPECT_EQ(text, expected);
            break;
        }
        ++killPoints;
        sawPadding = sawPadding || (values == newValues && text != expected);
        // The next run writes what a run that was never killed writes, padding and all gone.
        ASSERT_EQ(RunWriter(name, 0, home.Path().string()), TOutcome::Finished);
        EXPECT_EQ(ReadText(name), expected) << "after a kill before call " << killAt;
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    RecordProperty("kill_points", killPoints);
    RecordProperty("milliseconds", static_cast<int>(took.count()));
    // At least the new text's write, its flush and the close, or the rename, were each a point.
    EXPECT_GE(killPoints, 3);
    // In place, some kill fell between the flush and the truncation.
    EXPECT_EQ(sawPadding, c.InPlace && c.Before.size() > expected.size());
    std::printf("%s: %d kill points in %lld ms\n", c.Name, killPoints,
                static_cast<long long>(took.count()));
}

INSTANTIATE_TEST_SUITE_P(Cases, RewriteKill,
                         testing::Values(KillCase{"ShorterNewTextInPlace", LongerOld, true},
                                         KillCase{"LongerNewTextInPlace", ShorterOld, true},
                                         KillCase{"ShorterNewTextRenamed", LongerOld, false},
                                         KillCase{"LongerNewTextRenamed", ShorterOld, false}),
                         [](const testing::TestParamInfo<KillCase>& info) {
                             return std::string(info.param.Name);
                         });

}  // namespace
}  // namespace gridmoor
