// The line-at-a-time reader of files of many games or lines, and the one opener it shares with
// every reader.
#include "settings/FileLines.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "settings/FileText.h"
#include "tests/support/TempFolder.h"

namespace gridmoor {
namespace {

using test::TempFolder;
using test::WriteText;

// Next returns false at the end of the file and on an error alike, so a caller has to look at
// Error() to tell a full reading from one cut short.
std::vector<std::string> AllLines(TFileLines& lines) {
    std::vector<std::string> all;
    std::string line;
    while (lines.Next(line)) all.push_back(line);
    return all;
}

struct LinesCase {
    std::string Text;
    std::vector<std::string> Lines;
};

class FileLines : public testing::TestWithParam<LinesCase> {};

TEST_P(FileLines, GivesEveryLineWithoutItsEnd) {
    TempFolder folder;
    WriteText(folder.File("lines"), GetParam().Text);
    // The bound of 100 is above the longest line in the table, so no case here stops because of
    // it.
    TFileLines lines(folder.File("lines"), 100);
    ASSERT_EQ(lines.Opened(), TReadResult::Read);
    EXPECT_EQ(AllLines(lines), GetParam().Lines);
    EXPECT_EQ(lines.Error(), 0);
    // Number() counts the lines handed out, empty ones included, and the last call that finds
    // nothing adds none: "a\n\nb" ends at 3.
    EXPECT_EQ(lines.Number(), static_cast<int64_t>(GetParam().Lines.size()));
}

// A lone CR ends a line too, so "a\r\r\n" is "a" and then an empty line. The byte order mark is
// dropped only when whole and at the start of the file; on a later line, or with two of its three
// bytes, it stays as text.
INSTANTIATE_TEST_SUITE_P(Texts, FileLines,
                         testing::Values(LinesCase{"", {}}, LinesCase{"a", {"a"}},
                                         LinesCase{"a\n", {"a"}},
                                         LinesCase{"a\n\nb", {"a", "", "b"}},
                                         LinesCase{"a\r\nb\rc\n", {"a", "b", "c"}},
                                         LinesCase{"a\r\r\n", {"a", ""}},
                                         LinesCase{"\xEF\xBB\xBF"
                                                   "a\n",
                                                   {"a"}},
                                         LinesCase{"\xEF\xBB", {"\xEF\xBB"}},
                                         LinesCase{"x\n\xEF\xBB\xBF"
                                                   "y",
                                                   {"x",
                                                    "\xEF\xBB\xBF"
                                                    "y"}}));

// Lines that cross the reader's chunks: a CR LF split between two of them is one line end.
TEST(FileLinesLong, LinesAcrossChunksAndTheLineBound) {
    TempFolder folder;
    // With 65535 letters before it, the CR is at offset 65535 and the LF at 65536, on either side
    // of a 64 KiB edge.
    const std::string first(65535, 'a'), second(100000, 'b');
    WriteText(folder.File("lines"), first + "\r\n" + second + "\n");
    // The bound is inclusive and leaves the line end out: a line of 100000 bytes passes a bound of
    // 100000.
    TFileLines lines(folder.File("lines"), second.size());
    EXPECT_EQ(AllLines(lines), (std::vector<std::string>{first, second}));
    EXPECT_EQ(lines.Error(), 0);

    // One byte less, 99999, still lets the first line through. The second is not handed out even
    // in part, and Error() gives EFBIG.
    TFileLines bounded(folder.File("lines"), second.size() - 1);
    EXPECT_EQ(AllLines(bounded), std::vector<std::string>{first});
    EXPECT_EQ(bounded.Error(), EFBIG);
}

TEST(FileLinesOpen, RefusesWhatIsNotAPlainFileWithoutWaiting) {
    TempFolder folder;
    const std::string pipe = folder.File("pipe");
    // Opening a pipe for reading normally blocks until a writer comes, and this one never gets
    // any.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    ::alarm(20);  // a reader that waits on the pipe ends the test
    for (const std::string& name : {pipe, std::string("/dev/zero"), folder.Path().string()}) {
        TFileLines lines(name, 100);
        EXPECT_EQ(lines.Opened(), TReadResult::NotAFile) << name;
        std::string line;
        // Next may be called on a reader that did not open; it returns false.
        EXPECT_FALSE(lines.Next(line)) << name;
    }
    ::alarm(0);
    TFileLines missing(folder.File("none"), 100);
    EXPECT_EQ(missing.Opened(), TReadResult::Missing);
}

TEST(ReadFileText, RefusesAFileAboveTheBoundBeforeReadingIt) {
    TempFolder folder;
    WriteText(folder.File("ten"), "0123456789");
    // Text from an earlier use must not survive a refusal, or a caller could take it for the
    // file's content.
    std::string text = "left over";
    int error = 0;
    // This bound is inclusive as well: the ten bytes are refused at 9 and read at 10.
    EXPECT_EQ(ReadFileText(folder.File("ten"), text, error, 9), TReadResult::TooLarge);
    EXPECT_EQ(text, "");
    EXPECT_EQ(ReadFileText(folder.File("ten"), text, error, 10), TReadResult::Read);
    EXPECT_EQ(text, "0123456789");
    EXPECT_EQ(ReadFailureText(TReadResult::TooLarge, 0, 16 * 1024 * 1024), "larger than 16 MiB");
    EXPECT_EQ(ReadFailureText(TReadResult::NotAFile, 0, 0), "not a plain file");
}

}  // namespace
}  // namespace gridmoor
