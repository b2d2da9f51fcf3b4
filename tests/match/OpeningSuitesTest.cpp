// The balanced opening suites in bench/openings, read as the referee reads them
// for the board each is made for.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "match/MatchRecords.h"

namespace gridmoor {
namespace {

// Each entry pairs an opening file with the board it must fit. The parameterised test turns an
// entry into match options, lets ReadOpenings parse the file, then holds the result against a
// separate count of the file's lines, the board's edges, the connect length and the other
// openings. Rows come before columns here, so 64x32 is entered as 32, 64.
struct TSuite {
    const char* File;
    int32_t SizeY, SizeX, Connect;
};

class OpeningSuitesTest : public ::testing::TestWithParam<TSuite> {};

// Counts without the parser, skipping blank lines; a file that can't be opened gives 0.
size_t OpeningLines(const std::string& path) {
    std::ifstream in(path);
    size_t lines = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.find_first_not_of(" \t\r") != std::string::npos) ++lines;
    }
    return lines;
}

// The longest run of one side's stones along a row, a column or a diagonal.
int32_t LongestRun(const std::vector<TCellPos>& stones) {
    std::map<std::pair<int32_t, int32_t>, size_t> side;
    // Sides alternate, so the parity of a stone's index tells whose it is.
    for (size_t i = 0; i < stones.size(); ++i) side[{stones[i].Row, stones[i].Col}] = i % 2;
    int32_t longest = 0;
    for (const auto& [cell, who] : side) {
        for (const auto& [dr, dc] : {std::pair{0, 1}, {1, 0}, {1, 1}, {1, -1}}) {
            int32_t run = 1;
            // `run` is both the length so far and the offset of the next cell. Four directions are
            // enough because every stone is tried as a start: columns 3, 4, 5 of a row give 3, 2
            // and 1.
            for (;; ++run) {
                const auto next = side.find({cell.first + run * dr, cell.second + run * dc});
                if (next == side.end() || next->second != who) break;
            }
            longest = std::max(longest, run);
        }
    }
    return longest;
}

TEST_P(OpeningSuitesTest, EveryLineIsAnOpeningOfItsBoardWithNoLine) {
    const TSuite suite = GetParam();
    TMatchOptions options;
    options.SizeY = suite.SizeY;
    options.SizeX = suite.SizeX;
    options.ConnectLength = suite.Connect;
    options.OpeningFiles = {std::string(GRIDMOOR_SOURCE_DIR) + "/bench/openings/" + suite.File};
    const std::vector<TOpening> openings = ReadOpenings(options);
    // Stops here on an empty list, which would equal a line count of 0 and leave the loop nothing
    // to check.
    ASSERT_FALSE(openings.empty());
    EXPECT_EQ(openings.size(), OpeningLines(options.OpeningFiles[0]));

    std::set<std::vector<std::pair<int32_t, int32_t>>> seen;
    for (const TOpening& opening : openings) {
        // Kept in playing order, so the same stones in another order are a different opening.
        std::vector<std::pair<int32_t, int32_t>> cells;
        for (const TCellPos s : opening.Stones) {
            EXPECT_TRUE(s.Row >= 0 && s.Row < suite.SizeY && s.Col >= 0 && s.Col < suite.SizeX);
            cells.push_back({s.Row, s.Col});
        }
        EXPECT_LT(LongestRun(opening.Stones), suite.Connect);
        EXPECT_TRUE(seen.insert(cells).second) << "an opening twice: a suite would weigh it double";
    }
}

INSTANTIATE_TEST_SUITE_P(Suites, OpeningSuitesTest,
                         ::testing::Values(TSuite{"20x20-5.txt", 20, 20, 5},
                                           TSuite{"32x32-6.txt", 32, 32, 6},
                                           TSuite{"64x32-8.txt", 32, 64, 8}),
                         [](const ::testing::TestParamInfo<TSuite>& info) {
                             // Test names allow only letters, digits and underscores:
                             // "20x20-5.txt" becomes "board20x20_5". A file name needs both a '-'
                             // and a '.', since neither search is checked for failure.
                             std::string name = info.param.File;
                             name[name.find('-')] = '_';
                             name.erase(name.find('.'));
                             return "board" + name;
                         });

}  // namespace
}  // namespace gridmoor
