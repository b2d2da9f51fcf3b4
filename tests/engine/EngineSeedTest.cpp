// The default seed: engines started in the same instant, or one after the
// other in the same second, seed their generators differently.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineSeed.h"
#include "tests/engine/EngineProcess.h"

namespace gridmoor {
namespace {

TEST(EngineSeed, NeighbouringProcessesAndInstantsGetDistinctSeeds) {
    const uint64_t instant = 1'797'000'000'123'456'789ULL;
    std::set<unsigned> byProcess, byInstant;
    for (uint64_t i = 0; i < 4096; ++i) {
        byProcess.insert(MixClockAndProcess(instant, 1000 + i));
        byInstant.insert(MixClockAndProcess(instant + i * 1000, 1000));  // a microsecond apart
    }
    EXPECT_EQ(byProcess.size(), 4096U);
    EXPECT_EQ(byInstant.size(), 4096U);
}

// Four engines started together, each asked ten times for COM1's reply to one
// opponent tile (one of its eight neighbours, drawn at random): with seeds of
// their own, two engines give the same ten answers once in 8^10.
TEST(EngineSeed, EnginesStartedTogetherDrawDifferently) {
    std::vector<std::unique_ptr<test::TEngineProcess>> engines;
    for (int i = 0; i < 4; ++i)
        engines.push_back(std::make_unique<test::TEngineProcess>(
            PBRAIN_PROGRAM, std::vector<std::string>{"--level", "COM1"}));
    std::string ask = "START 20\n";
    for (int i = 0; i < 10; ++i) ask += "BOARD\n10,10,2\nDONE\n";
    std::set<std::string> answers;
    for (auto& engine : engines) {
        engine->Send(ask);
        std::string replies;
        for (int i = 0; i < 11; ++i) replies += engine->ReadLine().value_or("<none>") + " ";
        answers.insert(replies);
    }
    EXPECT_EQ(answers.size(), engines.size());
}

}  // namespace
}  // namespace gridmoor
