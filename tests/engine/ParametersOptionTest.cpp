// pbrain-gridmoor --parameters: a table it cannot take ends it with status 2
// and the reason before any game; a table it takes is the strong level's.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/engine/EngineProcess.h"

namespace gridmoor {
namespace {

using test::TEngineProcess;

std::string WriteTable(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + "/" + name;
    std::ofstream(path) << text;
    return path;
}

TEST(ParametersOption, RefusesATableItCannotTake) {
    const std::string cases[] = {
        WriteTable("unknown.txt", "BranchWidth 1\nBranchWidht 2\n"),
        WriteTable("range.txt", "BranchWidth 0\n"),
        WriteTable("short.txt", "LineValue 0 1 2\n"),
        ::testing::TempDir() + "/no-such-table.txt",
        ::testing::TempDir(),  // a folder
    };
    for (const std::string& path : cases) {
        TEngineProcess engine(PBRAIN_PROGRAM, {"--parameters", path});
        EXPECT_EQ(engine.ExitStatus(), 2) << path;
        EXPECT_FALSE(engine.ReadLine()) << path;  // nothing on standard output
    }
}

TEST(ParametersOption, PlaysWithTheTableItTakes) {
    // one move tried at each quiet node: the narrowest search still answers legal moves
    const std::string path =
        WriteTable("narrow.txt", "# narrow\nBranchWidth 1\n\nLeafFourPlies 0\n");
    TEngineProcess engine(PBRAIN_PROGRAM, {"--seed", "1", "--parameters", path});
    engine.SendLine("INFO max_node 2000");
    ASSERT_EQ(engine.Ask("START 20"), "OK");
    const std::string first = engine.Ask("BEGIN");
    EXPECT_TRUE(first.find(',') != std::string::npos) << first;
    const std::string second = engine.Ask("TURN 0,0");
    EXPECT_TRUE(second.find(',') != std::string::npos && second != "0,0" && second != first)
        << second;
    engine.SendLine("END");
    EXPECT_EQ(engine.ExitStatus(), 0);
}

}  // namespace
}  // namespace gridmoor
