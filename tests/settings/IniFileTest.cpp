#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/Exception.h"
#include "tests/settings/TempFolder.h"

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

TEST_P(ReadInteger, ReadsTheValueOrTheDefault) {
    const std::string name = folder.File("grid.INI");
    WriteText(name, GetParam().FileText);
    EXPECT_EQ(TIniFile(name).ReadInteger("OPTIONS", "SizeY", Default), GetParam().Expected)
        << "file:\n" << GetParam().FileText;
}

INSTANTIATE_TEST_SUITE_P(Values, ReadInteger, testing::Values(
    ReadCase{"[OPTIONS]\nSizeY=20\n", 20},
    ReadCase{"[OPTIONS]\nSizeY=0x14\n", 20},
    ReadCase{"[OPTIONS]\nSizeY=$14\n", 20},
    ReadCase{"[OPTIONS]\nSizeY=  20\n", 20},
    ReadCase{"[OPTIONS]\nSizeY=-7", -7},
    ReadCase{"[OPTIONS]\nSizeY=\n", Default},
    ReadCase{"[OPTIONS]\nSizeY=abc\n", Default},
    ReadCase{"[OPTIONS]\nSizeY=20 rows\n", Default},
    ReadCase{"[OPTIONS]\nSizeY=0x\n", Default},
    ReadCase{"[OPTIONS]\nSizeY=12345678901\n", Default},
    ReadCase{"[OPTIONS]\nSizeY=\"20\"\n", Default}));

INSTANTIATE_TEST_SUITE_P(Layout, ReadInteger, testing::Values(
    ReadCase{"[OPTIONS]\r\nSizeY=20\r\nSizeX=30\r\n", 20},
    ReadCase{" [ OPTIONS ] \n\t SizeY \t=\t 20 \t\n", 20},
    ReadCase{"[options]\nsizey=20\n", 20},
    ReadCase{"[Options]\nSIZEY=20\n", 20},
    ReadCase{"\xEF\xBB\xBF[OPTIONS]\nSizeY=20\n", 20},
    ReadCase{"; comment\n\n[OTHER]\nSizeY=5\n[OPTIONS]\n# note\nSizeX=1\nSizeY=20\n[LATER]\nSizeY=6\n", 20},
    ReadCase{"[OPTIONS]\nSizeY=20\nSizeY=21\n", 20},
    ReadCase{"[OPTIONS]\nSizeX=1\n[OTHER]\n[OPTIONS]\nSizeY=20\n", 20},
    ReadCase{"", Default},
    ReadCase{"SizeY=20\n[OPTIONS]\n", Default},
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

TEST_P(WriteInteger, ChangesOnlyTheKey) {
    const std::string name = folder.File("grid.INI");
    if (!GetParam().Before.empty()) WriteText(name, GetParam().Before);
    TIniFile file(name);
    file.WriteInteger("OPTIONS", GetParam().Key, GetParam().Value);
    EXPECT_EQ(ReadText(name), GetParam().After);
    EXPECT_EQ(file.ReadInteger("OPTIONS", GetParam().Key, Default), GetParam().Value);
    // Only the file itself is left in the folder: no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, WriteInteger, testing::Values(
    // No file: the file and the section are made.
    WriteCase{"", "SizeY", 20, "[OPTIONS]\nSizeY=20\n"},
    // The value is replaced in place, whatever the spelling and blanks of the line.
    WriteCase{"[OPTIONS]\nSizeY=20\nSizeX=30\n", "SizeY", 32, "[OPTIONS]\nSizeY=32\nSizeX=30\n"},
    WriteCase{"[options]\n  sizey =  abc  \n", "SizeY", -4, "[options]\n  sizey =  -4  \n"},
    WriteCase{"[OPTIONS]\nSizeY=\n", "SizeY", 5, "[OPTIONS]\nSizeY=5\n"},
    WriteCase{"[OPTIONS]\nSizeY=1\nSizeY=2\n", "SizeY", 7, "[OPTIONS]\nSizeY=7\nSizeY=2\n"},
    // A new key goes after the last line of the section, before blank lines and the next section.
    WriteCase{"; top\n[OPTIONS]\nSizeY=20\n; c\n\n[Window]\nLeft=5\n", "BeginTile", 1,
              "; top\n[OPTIONS]\nSizeY=20\n; c\nBeginTile=1\n\n[Window]\nLeft=5\n"},
    WriteCase{"[OPTIONS]", "SizeY", 20, "[OPTIONS]\nSizeY=20\n"},
    WriteCase{"[OPTIONS]\r\nSizeY=20", "SizeX", 30, "[OPTIONS]\r\nSizeY=20\r\nSizeX=30\r\n"},
    WriteCase{"[OPTIONS]\r\nSizeY=20\r\n[X]\r\n", "SizeX", 30, "[OPTIONS]\r\nSizeY=20\r\nSizeX=30\r\n[X]\r\n"},
    // A missing section is added at the end.
    WriteCase{"[Window]\nLeft=5", "SizeY", 20, "[Window]\nLeft=5\n[OPTIONS]\nSizeY=20\n"},
    WriteCase{"[Window]\r\nLeft=5\r\n", "SizeY", 20, "[Window]\r\nLeft=5\r\n[OPTIONS]\r\nSizeY=20\r\n"},
    WriteCase{"\xEF\xBB\xBF[OPTIONS]\nSizeX=1\n", "SizeY", 20, "\xEF\xBB\xBF[OPTIONS]\nSizeX=1\nSizeY=20\n"},
    WriteCase{"\xEF\xBB\xBF", "SizeY", 20, "\xEF\xBB\xBF[OPTIONS]\nSizeY=20\n"},
    // Keys in other sections of the same name are not touched.
    WriteCase{"[OTHER]\nSizeY=1\n[OPTIONS]\nSizeY=2\n", "SizeY", 3, "[OTHER]\nSizeY=1\n[OPTIONS]\nSizeY=3\n"}));

TEST(WriteIntegerFile, KeepsThePermissionsOfTheFile) {
    TempFolder folder;
    const std::string name = folder.File("grid.INI");
    WriteText(name, "[OPTIONS]\nSizeY=20\n");
    namespace fs = std::filesystem;
    fs::permissions(name, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    TIniFile(name).WriteInteger("OPTIONS", "SizeY", 21);
    EXPECT_EQ(fs::status(name).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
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

TEST(WriteIntegerFailure, ReadOnlyFolderRaisesAnError) {
    if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not stop root";
    TempFolder folder;
    const std::string name = folder.File("grid.INI");
    WriteText(name, "[OPTIONS]\nSizeY=20\n");
    std::filesystem::permissions(folder.Path(), std::filesystem::perms(0555));
    EXPECT_THROW(TIniFile(name).WriteInteger("OPTIONS", "SizeY", 30), EIniFileError);
    EXPECT_EQ(ReadText(name), "[OPTIONS]\nSizeY=20\n");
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

}  // namespace
}  // namespace gridmoor
