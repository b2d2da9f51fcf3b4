// The line reader: every line end, lines split across reads, and a runaway
// line that keeps only its start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/LineReader.h"

namespace gridmoor {
namespace {

// The lines of `bytes` fed in pieces of `piece` bytes; a too-long line shows
// as its length and a '+'.
std::vector<std::string> Lines(const std::string& bytes, size_t piece) {
    // One reader takes all the pieces, since a line or a CR LF pair cut between two feeds can only
    // be joined by what the reader keeps from the earlier one.
    TLineReader reader;
    std::vector<std::string> lines;
    // The last piece may be shorter, because substr stops at the end of the bytes.
    for (size_t at = 0; at < bytes.size(); at += piece) {
        reader.Feed(std::string_view(bytes).substr(at, piece), [&](const TLine& line) {
            lines.push_back(line.TooLong ? std::to_string(line.Text.size()) + "+"
                                         : std::string(line.Text));
            // Returning false would end the feed early, and the rest of that piece would be lost,
            // as the count Feed returns is not used here.
            return true;
        });
    }
    return lines;
}

struct TCase {
    const char* Name;
    std::string Bytes;
    std::vector<std::string> Expected;
};

TEST(LineReader, EveryLineEndInPiecesOfAnySize) {
    const std::string huge(1 << 20, 'A');
    const TCase cases[] = {
        {"lf", "START 20\nBEGIN\n", {"START 20", "BEGIN"}},
        {"crlf", "START 20\r\nBEGIN\r\n", {"START 20", "BEGIN"}},
        {"cr", "START 20\rBEGIN\r", {"START 20", "BEGIN"}},
        {"mixed", "A\rB\nC\r\nD\n\rE\r", {"A", "B", "C", "D", "E"}},
        {"empty lines", "\n\r\n\r\r\nA\n\n\n\rB\r\r", {"A", "B"}},
        {"no end yet", "A\nB", {"A"}},
        {"megabyte line", huge + "\r\nABOUT\n", {"4096+", "ABOUT"}},
        {"line of exactly the limit", std::string(4096, 'B') + "\n", {std::string(4096, 'B')}},
    };
    for (const TCase& c : cases) {
        // Pieces of 1 split every CR LF pair, while 1 << 21 exceeds even the megabyte case, so
        // each input then arrives in a single feed.
        for (const size_t piece : {size_t{1}, size_t{2}, size_t{3}, size_t{7}, size_t{1} << 21}) {
            EXPECT_EQ(Lines(c.Bytes, piece), c.Expected) << c.Name << ", pieces of " << piece;
        }
    }
}

TEST(LineReader, RunawayLineKeepsOnlyItsStart) {
    TLineReader reader;
    const std::string block(1 << 16, 'x');
    // 64 blocks of 65536 bytes make 4 MiB without a line end; the bound is checked after each
    // block, not just at the end.
    for (int i = 0; i < 64; ++i) {
        reader.Feed(block, [](const TLine&) { return true; });
        ASSERT_LE(reader.Pending().size(), TLineReader::MaxLineLength);
    }
}

TEST(LineReader, StopsWhereTheCallerSaysAndLeavesTheRest) {
    TLineReader reader;
    std::vector<std::string> seen;
    const std::string bytes = "ABOUT\nEND\nABOUT\n";
    const size_t used = reader.Feed(bytes, [&](const TLine& line) {
        seen.emplace_back(line.Text);
        return line.Text != "END";
    });
    // "ABOUT\n" is 6 bytes and "END\n" is 4, so the count includes the stopping line's own end.
    EXPECT_EQ(used, 10u);
    EXPECT_EQ(seen, (std::vector<std::string>{"ABOUT", "END"}));
}

}  // namespace
}  // namespace gridmoor
