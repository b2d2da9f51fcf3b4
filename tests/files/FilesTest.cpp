// The one way every reader opens and reads a file, and the atomic rewrite every writer uses.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "files/FileReplace.h"
#include "files/FileText.h"
#include "tests/support/TempFolder.h"

namespace gridmoor {
namespace {

using test::TempFolder;
using test::WriteText;

TEST(ReadFileText, RefusesAFileAboveTheBoundBeforeReadingIt) {
    TempFolder folder;
    WriteText(folder.File("ten"), "0123456789");
    std::string text = "left over";
    int error = 0;
    EXPECT_EQ(ReadFileText(folder.File("ten"), text, error, 9), TReadResult::TooLarge);
    EXPECT_EQ(text, "");
    EXPECT_EQ(ReadFileText(folder.File("ten"), text, error, 10), TReadResult::Read);
    EXPECT_EQ(text, "0123456789");
    EXPECT_EQ(ReadFailureText(TReadResult::TooLarge, 0, 16 * 1024 * 1024), "larger than 16 MiB");
    EXPECT_EQ(ReadFailureText(TReadResult::NotAFile, 0, 0), "not a plain file");
}

// A pipe without a writer, a device that never ends and a folder are refused before a byte is
// read; an alarm ends the test should the opener wait on the pipe.
TEST(OpenPlainFile, RefusesWhatIsNotAPlainFileWithoutWaiting) {
    TempFolder folder;
    const std::string pipe = folder.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    ::alarm(20);
    for (const std::string& name : {pipe, std::string("/dev/zero"), folder.Path().string()}) {
        TReadResult result = TReadResult::Read;
        int error = 0;
        EXPECT_EQ(OpenPlainFile(name, AnySize, result, error), -1) << name;
        EXPECT_EQ(result, TReadResult::NotAFile) << name;
        std::string text = "left over";
        EXPECT_EQ(ReadFileText(name, text, error), TReadResult::NotAFile) << name;
        EXPECT_EQ(text, "") << name;
    }
    ::alarm(0);
    std::string text;
    int error = 0;
    EXPECT_EQ(ReadFileText(folder.File("none"), text, error), TReadResult::Missing);
    EXPECT_EQ(error, ENOENT);
}

// The writer used by the settings, the records and the referee does not wait on a pipe, with or
// without a reader, and leaves it a pipe.
TEST(ReplaceFileText, RefusesAPipeWithoutWaiting) {
    TempFolder folder;
    const std::string pipe = folder.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    ::alarm(20);
    EXPECT_EQ(ReplaceFileText(pipe, "text"), ENXIO);  // no reader
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0) << std::strerror(errno);
    EXPECT_EQ(ReplaceFileText(pipe, "text"), EINVAL);
    char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0);  // nothing was written to it
    ::close(reader);
    ::alarm(0);
    struct stat info {};
    ASSERT_EQ(::stat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

}  // namespace
}  // namespace gridmoor
