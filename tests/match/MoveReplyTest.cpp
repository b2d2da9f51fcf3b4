// Engine replies as the referee reads them: moves, chatter, and what is neither.
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "match/MoveReply.h"
#include "text/Words.h"

namespace gridmoor {
namespace {

// Runs one engine line per case through ParseMoveReply and compares the optional cell it returns,
// where nullopt means the line is no move. Separate checks cover IsChatter and the match of a
// leading keyword in StartsWithWord.
struct TReplyCase {
    std::string Line;
    std::optional<TCellPos> Move;

    // googletest finds this by argument-dependent lookup, so a case prints as its line and not as
    // raw bytes.
    friend void PrintTo(const TReplyCase& c, std::ostream* out) { *out << "'" << c.Line << "'"; }
};

class MoveReplyTest : public ::testing::TestWithParam<TReplyCase> {};

TEST_P(MoveReplyTest, ReadsColumnThenRow) {
    EXPECT_EQ(ParseMoveReply(GetParam().Line), GetParam().Move) << "'" << GetParam().Line << "'";
}

// The line gives the column first but TCellPos takes the row first, so "10,3" expects {3, 10}.
// 2147483647 is the largest signed 32-bit value; one more must be refused, not wrapped.
INSTANTIATE_TEST_SUITE_P(
    Lines, MoveReplyTest,
    ::testing::Values(TReplyCase{"10,3", TCellPos{3, 10}}, TReplyCase{" 0 ,\t19 ", TCellPos{19, 0}},
                      TReplyCase{"007,08", TCellPos{8, 7}},
                      TReplyCase{"2147483647,0", TCellPos{0, 2147483647}},
                      TReplyCase{"2147483648,0", std::nullopt}, TReplyCase{"-1,5", std::nullopt},
                      TReplyCase{"+1,5", std::nullopt}, TReplyCase{"1,2,3", std::nullopt},
                      TReplyCase{"1 2,3", std::nullopt}, TReplyCase{"1,", std::nullopt},
                      TReplyCase{",1", std::nullopt}, TReplyCase{"", std::nullopt},
                      TReplyCase{"OK", std::nullopt}, TReplyCase{"ERROR 1,2", std::nullopt},
                      TReplyCase{"0x1,2", std::nullopt}, TReplyCase{"1.5,2", std::nullopt}));

// A longer word such as MESSAGES must not match, nor a text shorter than the word, as "O" against
// "OK".
TEST(MoveReplyChatterTest, MessageAndDebugInAnyCaseAsWholeWords) {
    EXPECT_TRUE(IsChatter("MESSAGE a winning line"));
    EXPECT_TRUE(IsChatter("message"));
    EXPECT_TRUE(IsChatter("Debug\tdepth 2"));
    EXPECT_FALSE(IsChatter("MESSAGES 1"));
    EXPECT_FALSE(IsChatter("10,10 MESSAGE"));
    EXPECT_FALSE(IsChatter(""));
    EXPECT_TRUE(StartsWithWord("ok", "OK"));
    EXPECT_TRUE(StartsWithWord("OK ready", "OK"));
    EXPECT_FALSE(StartsWithWord("OKAY", "OK"));
    EXPECT_FALSE(StartsWithWord("O", "OK"));
}

}  // namespace
}  // namespace gridmoor
