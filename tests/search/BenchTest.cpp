// The search's signature: the bench's node count is pinned, so a change to the
// search's tree shows here and its commit says why the count moved.
#include <gtest/gtest.h>

#include "search/Bench.h"

namespace gridmoor {
namespace {

TEST(BenchTest, NodeCountIsTheSignature) {
    const TBenchResult bench = RunBench();
    EXPECT_EQ(bench.Positions, 7);
    EXPECT_EQ(bench.Nodes, 11958);
}

}  // namespace
}  // namespace gridmoor
