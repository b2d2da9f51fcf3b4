// The data file: a position's line reads back as the same position, and a line
// that breaks the search's contract is refused with its number and reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tune/TuneData.h"

namespace gridmoor {
namespace {

TEST(TuneData, LinesReadBackAsWritten) {
    const std::vector<TTunePosition> written = {
        {20, 20, 5, 1.0, -35, {{9, 9}, {10, 10}, {9, 10}}},
        {16, 64, 8, 0.5, 30000, {}},
        {32, 17, 4, 0.0, 12, {{31, 16}, {0, 0}}},
    };
    std::string text = "# a comment\n\n";
    for (const TTunePosition& position : written) text += TuneLine(position);
    text += "  20 20 5 0 7 1,2\t3,4 \r\n";  // blanks at the ends and a tab between

    std::vector<TTunePosition> read;
    std::string error;
    ASSERT_TRUE(ReadTuneData(text, read, error)) << error;
    ASSERT_EQ(read.size(), 4u);
    for (size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(TuneLine(read[i]), TuneLine(written[i]));
        EXPECT_EQ(read[i].Result, written[i].Result);
        EXPECT_EQ(read[i].Moves, written[i].Moves);
    }
    EXPECT_EQ(TuneLine(read[3]), "20 20 5 0 7 1,2 3,4\n");
}

TEST(TuneData, RefusesLinesOutsideTheSearchContract) {
    struct TCase {
        const char* Line;
        const char* Reason;
    };
    const TCase cases[] = {
        {"15 20 5 1 0", "the size"},
        {"20 65 5 1 0", "the size"},
        {"20 20 9 1 0", "the size"},
        {"20 20 5", "the result"},
        {"20 20 5 0.7 0", "the result"},
        {"20 20 5 1 30001", "the score"},
        {"20 20 5 1 1.5", "the score"},
        {"20 20 5 1 0 20,0", "move 1 is no row,column"},
        {"20 20 5 1 0 1,1 -1,3", "move 2 is no row,column"},
        {"20 20 5 1 0 1;1", "move 1 is no row,column"},
        {"20 20 5 1 0 1,1 2,2 1,1", "move 3 is on a taken cell"},
        // the first side's fifth stone in a row ends the game: no position holds it
        {"20 20 5 1 0 0,0 9,9 0,1 9,10 0,2 9,11 0,3 9,12 0,4", "move 9 completes a line"},
    };
    for (const TCase& c : cases) {
        std::vector<TTunePosition> read;
        std::string error;
        const std::string text = "20 20 5 1 0 9,9\n# comment\n" + std::string(c.Line) + "\n";
        EXPECT_FALSE(ReadTuneData(text, read, error)) << c.Line;
        EXPECT_EQ(error.rfind("line 3: " + std::string(c.Reason), 0), 0u)
            << c.Line << ": " << error;
    }
}

}  // namespace
}  // namespace gridmoor
