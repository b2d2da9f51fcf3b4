#include "settings/IniFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "settings/MemoryIni.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"

namespace gridmoor {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

constexpr int32_t Default = -99;

struct ReadCase {
    std::string FileText;
    int32_t Expected;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << testing::PrintToString(c.FileText); }

class ReadInteger : public testing::TestWithParam<ReadCase> {
protected:
    TempFolder folder;
};

// The file and the same text in memory read alike.
TEST_P(ReadInteger, ReadsTheValueOrTheDefault) {
    const std::string name = folder.File("grid.INI");
    WriteText(name, GetParam().FileText);
    EXPECT_EQ(TIniFile(name).ReadInteger("OPTIONS", "SizeY", Default), GetParam().Expected)
        << "file:\n"
        << GetParam().FileText;
    const TIniInteger key[] = {{"SizeY", Default}};
    EXPECT_EQ(TMemoryIni(GetParam().FileText).ReadIntegers("OPTIONS", key).front(),
              GetParam().Expected)
        << "in memory:\n"
        << GetParam().FileText;
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReadInteger,
    testing::Values(ReadCase{"[OPTIONS]\nSizeY=20\n", 20}, ReadCase{"[OPTIONS]\nSizeY=0x14\n", 20},
                    ReadCase{"[OPTIONS]\nSizeY=$14\n", 20}, ReadCase{"[OPTIONS]\nSizeY=  20\n", 20},
                    ReadCase{"[OPTIONS]\nSizeY=-7", -7}, ReadCase{"[OPTIONS]\nSizeY=\n", Default},
                    ReadCase{"[OPTIONS]\nSizeY=abc\n", Default},
                    ReadCase{"[OPTIONS]\nSizeY=20 rows\n", Default},
                    ReadCase{"[OPTIONS]\nSizeY=0x\n", Default},
                    ReadCase{"[OPTIONS]\nSizeY=12345678901\n", Default},
                    ReadCase{"[OPTIONS]\nSizeY=\"20\"\n", Default}));

INSTANTIATE_TEST_SUITE_P(
    Layout, ReadInteger,
    testing::Values(ReadCase{"[OPTIONS]\r\nSizeY=20\r\nSizeX=30\r\n", 20},
                    ReadCase{" [ OPTIONS ] \n\t SizeY \t=\t 20 \t\n", 20},
                    ReadCase{"[options]\nsizey=20\n", 20}, ReadCase{"[Options]\nSIZEY=20\n", 20},
                    ReadCase{"\xEF\xBB\xBF[OPTIONS]\nSizeY=20\n", 20},
                    ReadCase{"; comment\n\n[OTHER]\nSizeY=5\n[OPTIONS]\n# "
                             "note\nSizeX=1\nSizeY=20\n[LATER]\nSizeY=6\n",
                             20},
                    ReadCase{"[OPTIONS]\nSizeY=20\nSizeY=21\n", 20},
                    ReadCase{"[OPTIONS]\nSizeX=1\n[OTHER]\n[OPTIONS]\nSizeY=20\n", 20},
                    ReadCase{"", Default}, ReadCase{"SizeY=20\n[OPTIONS]\n", Default},
                    ReadCase{"[OTHER]\nSizeY=20\n", Default},
                    ReadCase{"[OPTIONS2]\nSizeY=20\n", Default},
                    ReadCase{"[OPTIONS\nSizeY=20\n", Default},
                    ReadCase{"[OPTIONS]\n;SizeY=20\n#SizeY=20\n", Default},
                    ReadCase{"[OPTIONS]\nSizeY\nSize Y=20\nSizeY:20\nSizeYY=20\n", Default},
                    ReadCase{"[OPTIONS]\rSizeY=20\r", Default}));

TEST(ReadIntegerWithoutFile, GivesTheDefault) {
    TempFolder folder;
    EXPECT_EQ(TIniFile(folder.File("none.INI")).ReadInteger("OPTIONS", "SizeY", 32), 32);
    EXPECT_EQ(TIniFile(folder.File("no/folder.INI")).ReadInteger("OPTIONS", "SizeY", 32), 32);
    EXPECT_EQ(TIniFile(folder.Path().string()).ReadInteger("OPTIONS", "SizeY", 32), 32);
    EXPECT_FALSE(std::filesystem::exists(folder.File("none.INI")));
}

// A pipe with no writer and the endless devices read as a missing file, and are not written:
// the box names the file. An alarm ends the test should a reader wait on the pipe.
class NotAPlainFile : public testing::TestWithParam<std::string> {};

TEST_P(NotAPlainFile, ReadsAsMissingAndRefusesTheWrite) {
    TempFolder folder;
    const std::string pipe = folder.File("grid.INI");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    const std::string name = GetParam() == "pipe" ? pipe : GetParam();
    ::alarm(20);
    TIniFile file(name);
    EXPECT_EQ(file.ReadInteger("OPTIONS", "SizeY", Default), Default);
    try {
        file.WriteInteger("OPTIONS", "SizeY", 20);
        ADD_FAILURE() << "no error for " << name;
    } catch (const EIniFileError& error) {
        EXPECT_EQ(error.Message(), "Unable to write to " + name + ": not a plain file");
    }
    ::alarm(0);
    struct stat info {};
    ASSERT_EQ(::stat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

INSTANTIATE_TEST_SUITE_P(Files, NotAPlainFile,
                         testing::Values("pipe", "/dev/zero", "/dev/urandom"));

struct WriteCase {
    std::string Before;
    std::string Key;
    int32_t Value;
    std::string After;
};

void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.Before) << " with " << c.Key << "=" << c.Value;
}

class WriteInteger : public testing::TestWithParam<WriteCase> {
protected:
    TempFolder folder;
};

// The file and the same text in memory are written alike.
TEST_P(WriteInteger, ChangesOnlyTheKey) {
    const std::string name = folder.File("grid.INI");
    if (!GetParam().Before.empty()) WriteText(name, GetParam().Before);
    TIniFile file(name);
    file.WriteInteger("OPTIONS", GetParam().Key, GetParam().Value);
    EXPECT_EQ(ReadText(name), GetParam().After);
    TMemoryIni memory(GetParam().Before);
    memory.WriteInteger("OPTIONS", GetParam().Key, GetParam().Value);
    EXPECT_EQ(memory.Text(), GetParam().After);
    EXPECT_EQ(file.ReadInteger("OPTIONS", GetParam().Key, Default), GetParam().Value);
    // Only the file itself is left in the folder: no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WriteInteger,
    testing::Values(
        // No file: the file and the section are made.
        WriteCase{"", "SizeY", 20, "[OPTIONS]\nSizeY=20\n"},
        // The value is replaced in place, whatever the spelling and blanks of the line.
        WriteCase{"[OPTIONS]\nSizeY=20\nSizeX=30\n", "SizeY", 32,
                  "[OPTIONS]\nSizeY=32\nSizeX=30\n"},
        WriteCase{"[options]\n  sizey =  abc  \n", "SizeY", -4, "[options]\n  sizey =  -4  \n"},
        WriteCase{"[OPTIONS]\nSizeY=\n", "SizeY", 5, "[OPTIONS]\nSizeY=5\n"},
        WriteCase{"[OPTIONS]\nSizeY=1\nSizeY=2\n", "SizeY", 7, "[OPTIONS]\nSizeY=7\nSizeY=2\n"},
        // A new key goes after the last line of the section, before blank lines and the next
        // section.
        WriteCase{"; top\n[OPTIONS]\nSizeY=20\n; c\n\n[Window]\nLeft=5\n", "BeginTile", 1,
                  "; top\n[OPTIONS]\nSizeY=20\n; c\nBeginTile=1\n\n[Window]\nLeft=5\n"},
        WriteCase{"[OPTIONS]", "SizeY", 20, "[OPTIONS]\nSizeY=20\n"},
        WriteCase{"[OPTIONS]\r\nSizeY=20", "SizeX", 30, "[OPTIONS]\r\nSizeY=20\r\nSizeX=30\r\n"},
        WriteCase{"[OPTIONS]\r\nSizeY=20\r\n[X]\r\n", "SizeX", 30,
                  "[OPTIONS]\r\nSizeY=20\r\nSizeX=30\r\n[X]\r\n"},
        // A missing section is added at the end.
        WriteCase{"[Window]\nLeft=5", "SizeY", 20, "[Window]\nLeft=5\n[OPTIONS]\nSizeY=20\n"},
        WriteCase{"[Window]\r\nLeft=5\r\n", "SizeY", 20,
                  "[Window]\r\nLeft=5\r\n[OPTIONS]\r\nSizeY=20\r\n"},
        WriteCase{"\xEF\xBB\xBF[OPTIONS]\nSizeX=1\n", "SizeY", 20,
                  "\xEF\xBB\xBF[OPTIONS]\nSizeX=1\nSizeY=20\n"},
        WriteCase{"\xEF\xBB\xBF", "SizeY", 20, "\xEF\xBB\xBF[OPTIONS]\nSizeY=20\n"},
        // Keys in other sections of the same name are not touched.
        WriteCase{"[OTHER]\nSizeY=1\n[OPTIONS]\nSizeY=2\n", "SizeY", 3,
                  "[OTHER]\nSizeY=1\n[OPTIONS]\nSizeY=3\n"}));

TEST(WriteIntegerFile, KeepsThePermissionsOfTheFile) {
    TempFolder folder;
    const std::string name = folder.File("grid.INI");
    WriteText(name, "[OPTIONS]\nSizeY=20\n");
    namespace fs = std::filesystem;
    fs::permissions(name, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    TIniFile(name).WriteInteger("OPTIONS", "SizeY", 21);
    EXPECT_EQ(fs::status(name).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Paths that cannot be written by anyone, root included.
class WriteIntegerFailure : public testing::TestWithParam<std::string> {};

TEST_P(WriteIntegerFailure, RaisesAnErrorNamingTheFile) {
    TempFolder folder;
    WriteText(folder.File("plain"), "not a folder");
    std::filesystem::create_directory(folder.File("folder"));
    const std::string name = folder.File(GetParam());
    TIniFile file(name);
    try {
        file.WriteInteger("OPTIONS", "SizeY", 20);
        ADD_FAILURE() << "no error for " << name;
    } catch (const EIniFileError& error) {
        EXPECT_NE(error.Message().find(name), std::string::npos) << error.Message();
    }
    EXPECT_EQ(ReadText(folder.File("plain")), "not a folder");
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("folder")));
}

INSTANTIATE_TEST_SUITE_P(Paths, WriteIntegerFailure,
                         testing::Values("plain/grid.INI", "missing/grid.INI", "folder"));

namespace fs = std::filesystem;

long FilesIn(const fs::path& folder) { return std::distance(fs::directory_iterator(folder), {}); }

ino_t InodeOf(const std::string& fileName) {
    struct stat info {};
    if (::stat(fileName.c_str(), &info) != 0) throw std::runtime_error("cannot stat " + fileName);
    return info.st_ino;
}

// Permissions of the settings file and its folder, checked by a user they apply to, which root
// is not.
struct PermissionCase {
    fs::perms Folder;
    fs::perms File;
    bool Written;
};

void PrintTo(const PermissionCase& c, std::ostream* out) {
    *out << "folder " << std::oct << static_cast<int>(c.Folder) << ", file "
         << static_cast<int>(c.File);
}

class WriteIntegerPermissions : public testing::TestWithParam<PermissionCase> {};

TEST_P(WriteIntegerPermissions, WritesOnlyAWritableFileAndKeepsItsMode) {
    TempFolder folder;
    const std::string name = folder.File("grid.INI");
    const std::string before = "[OPTIONS]\nSizeY=20\n";
    const PermissionCase c = GetParam();
    const auto check = [&] {
        WriteText(name, before);
        fs::permissions(name, c.File);
        fs::permissions(folder.Path(), c.Folder);
        std::string message;
        try {
            TIniFile(name).WriteInteger("OPTIONS", "SizeY", 30);
        } catch (const EIniFileError& error) {
            message = error.Message();
        }
        if (c.Written) {
            EXPECT_EQ(message, "");
            EXPECT_EQ(ReadText(name), "[OPTIONS]\nSizeY=30\n");
        } else {
            EXPECT_EQ(message, "Unable to write to " + name + ": " + std::strerror(EACCES));
            EXPECT_EQ(ReadText(name), before);
        }
        EXPECT_EQ(fs::status(name).permissions(), c.File);
        EXPECT_EQ(FilesIn(folder.Path()), 1);
    };
    EXPECT_TRUE(test::RunUnprivileged(folder, check));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, WriteIntegerPermissions,
    testing::Values(
        // Renaming a new file over a read-only one would bypass its permissions.
        PermissionCase{fs::perms(0755), fs::perms(0444), false},
        // No temporary file can be made beside it: the file is rewritten in place.
        PermissionCase{fs::perms(0555), fs::perms(0644), true},
        PermissionCase{fs::perms(0555), fs::perms(0444), false}));

TEST(WriteIntegerLink, WritesThroughAChainOfRelativeLinks) {
    TempFolder folder;
    fs::create_directory(folder.File("sub"));
    fs::create_directory(folder.File("data"));
    const std::string name = folder.File("grid.INI");
    const std::string target = folder.File("data/grid.INI");
    WriteText(target, "[OPTIONS]\nSizeY=20\n");
    fs::permissions(target, fs::perms(0640));
    fs::create_symlink("sub/next.INI", name);
    // Relative to the folder of the link that holds it, not to that of the first link.
    fs::create_symlink("../data/grid.INI", folder.File("sub/next.INI"));
    TIniFile(name).WriteInteger("OPTIONS", "SizeY", 30);
    EXPECT_TRUE(fs::is_symlink(name));
    EXPECT_TRUE(fs::is_symlink(folder.File("sub/next.INI")));
    EXPECT_EQ(ReadText(target), "[OPTIONS]\nSizeY=30\n");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
    EXPECT_EQ(FilesIn(folder.File("data")), 1);
}

TEST(WriteIntegerLink, DanglingLinkGetsItsTargetMade) {
    TempFolder folder;
    fs::create_directory(folder.File("data"));
    const std::string name = folder.File("grid.INI");
    fs::create_symlink(folder.File("data/new.INI"), name);
    TIniFile(name).WriteInteger("OPTIONS", "SizeY", 30);
    EXPECT_TRUE(fs::is_symlink(name));
    EXPECT_EQ(ReadText(folder.File("data/new.INI")), "[OPTIONS]\nSizeY=30\n");
}

TEST(WriteIntegerLink, ReplacesTheTargetFromItsOwnFolder) {
    // The link's folder cannot be written, the target's can: the target is replaced by a new
    // file, which a temporary file beside the link could not do.
    TempFolder folder;
    const std::string name = folder.File("links/grid.INI");
    const std::string target = folder.File("data/grid.INI");
    const auto check = [&] {
        fs::create_directory(folder.File("links"));
        fs::create_directory(folder.File("data"));
        WriteText(target, "[OPTIONS]\nSizeY=20\n");
        fs::create_symlink("../data/grid.INI", name);
        fs::permissions(folder.File("links"), fs::perms(0555));
        const ino_t before = InodeOf(target);
        EXPECT_NO_THROW(TIniFile(name).WriteInteger("OPTIONS", "SizeY", 30));
        EXPECT_TRUE(fs::is_symlink(name));
        EXPECT_EQ(ReadText(target), "[OPTIONS]\nSizeY=30\n");
        EXPECT_NE(InodeOf(target), before);
        EXPECT_EQ(FilesIn(folder.File("data")), 1);
        // So that this user may remove the folder again.
        fs::permissions(folder.File("links"), fs::perms(0755));
    };
    EXPECT_TRUE(test::RunUnprivileged(folder, check));
}

// The id of a process that has ended.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    if (child < 0 || ::waitpid(child, nullptr, 0) != child) throw std::runtime_error("fork failed");
    return child;
}

TEST(WriteIntegerFile, RemovesOnlyTemporariesOfEndedProcesses) {
    TempFolder folder;
    const std::string name = folder.File("grid.INI");
    WriteText(name, "[OPTIONS]\nSizeY=20\n");
    const std::string ended = std::to_string(EndedProcess());
    const std::vector<std::string> stale = {"grid.INI.tmp" + ended + "-3",
                                            "grid.INI.tmp" + ended + "-12"};
    const std::vector<std::string> kept = {// Another copy of the game may be about to rename it.
                                           "grid.INI.tmp" + std::to_string(::getppid()) + "-0",
                                           "grid.INI.tmp" + ended,
                                           "grid.INI.tmp" + ended + "-",
                                           "grid.INI.tmp" + ended + "-1x",
                                           "grid.INI.tmp" + ended + "-1.bak",
                                           "grid.INI.tmp-" + ended + "-1",
                                           "grid.INI.tmpx" + ended + "-1",
                                           "grid.INI.tmp99999999999999999999-1",
                                           "other.INI.tmp" + ended + "-1",
                                           "xgrid.INI.tmp" + ended + "-1"};
    for (const std::string& file : stale) WriteText(folder.File(file), "[OPTIONS]\nSizeY=");
    for (const std::string& file : kept) WriteText(folder.File(file), "");
    TIniFile(name).WriteInteger("OPTIONS", "SizeY", 30);
    for (const std::string& file : stale) EXPECT_FALSE(fs::exists(folder.File(file))) << file;
    for (const std::string& file : kept) EXPECT_TRUE(fs::exists(folder.File(file))) << file;
}

// Limits the size of files this process may write, so that writes fail for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    sighandler_t oldHandler_;
};

TEST(WriteIntegerFailure, LeavesTheOldFileIntactAndNoTemporary) {
    TempFolder folder;
    const std::string name = folder.File("grid.INI");
    const std::string before = "[OPTIONS]\nSizeY=20\n[Window]\nLeft=5\n";
    WriteText(name, before);
    {
        FileSizeLimit limit(before.size() + 2);
        EXPECT_THROW(TIniFile(name).WriteInteger("OPTIONS", "ConnectLength", 6), EIniFileError);
    }
    EXPECT_EQ(ReadText(name), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// In a folder that takes no new file, the settings file is rewritten in place; on a full disk
// the write fails with the box and the old file stays whole, to its last line. The write runs
// as an unprivileged user, whom the folder refuses a temporary file; mounting needs root.
TEST(WriteIntegerFullDisk, LeavesTheOldFileWhole) {
    TempFolder folder;
    test::SmallDisk disk(folder.File("disk"), "size=32k,mode=0755");
    if (!disk.Mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(disk.Error());
    const std::string name = folder.File("disk/grid.INI");
    std::string before = "[OPTIONS]\nSizeY=20\n[Window]\n";
    before += std::string(4096 - before.size() - 8, ';') + "\nKeep=me";
    ASSERT_EQ(before.size(), 4096u);
    WriteText(name, before);
    const test::TUser user = test::UnprivilegedUser();
    ASSERT_EQ(::chown(name.c_str(), user.Uid, user.Gid), 0) << std::strerror(errno);
    test::FillDisk(folder.File("disk/filler"));
    const auto check = [&name] {
        // The folder is root's: the user may write the file but not beside it.
        EXPECT_NE(::access(std::filesystem::path(name).parent_path().c_str(), W_OK), 0);
        try {
            TIniFile(name).WriteInteger("OPTIONS", "ConnectLength", 6);
            ADD_FAILURE() << "the write on a full disk succeeded";
        } catch (const EIniFileError& error) {
            EXPECT_EQ(error.Message(), "Unable to write to " + name + ": " + std::strerror(ENOSPC));
        }
    };
    EXPECT_TRUE(test::RunUnprivileged(folder, check));
    EXPECT_EQ(ReadText(name), before);
    // With room again, the same write succeeds in place.
    std::filesystem::remove(folder.File("disk/filler"));
    EXPECT_TRUE(test::RunUnprivileged(
        folder, [&name] { TIniFile(name).WriteInteger("OPTIONS", "ConnectLength", 6); }));
    EXPECT_EQ(ReadText(name), "[OPTIONS]\nSizeY=20\nConnectLength=6\n" + before.substr(19));
}

}  // namespace
}  // namespace gridmoor
