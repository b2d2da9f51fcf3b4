// The fixed seeded games on the core alone: every game of each run keeps its hash.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#include "game/GameState.h"
#include "game/Settings.h"
#include "tests/frozen/FrozenRuns.h"
#include "tools/SelfPlay.h"

namespace gridmoor {

// Names the run in the test list by its board and seed.
void PrintTo(const FrozenRun& run, std::ostream* out) {
    const TSettings& s = run.Settings;
    *out << s.SizeY << "x" << s.SizeX << "_L" << s.ConnectLength << "_seed" << run.Seed;
}

namespace {

class FrozenGames : public ::testing::TestWithParam<FrozenRun> {};

TEST_P(FrozenGames, MoveListsKeepTheirHashes) {
    const FrozenRun& run = GetParam();
    ApplySettings(run.Settings);
    std::srand(run.Seed);
    for (size_t game = 0; game < run.Hashes.size(); ++game) {
        const SelfPlayResult result = PlaySelfPlayGame();
        EXPECT_EQ(result.Hash, run.Hashes[game])
            << "game " << game + 1 << " of seed " << run.Seed << " (" << result.Moves << " moves)";
    }
}

INSTANTIATE_TEST_SUITE_P(SeededSelfPlay, FrozenGames, ::testing::ValuesIn(FrozenRuns));

}  // namespace
}  // namespace gridmoor
