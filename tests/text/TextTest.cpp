// The text pieces every reader shares, each against the inputs its readers rely on.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "text/CellText.h"
#include "text/Excerpt.h"
#include "text/Integer.h"
#include "text/Words.h"

namespace gridmoor {
namespace {

// The blank between a and b stays, and a text of blanks alone becomes empty.
TEST(Words, TrimTakesBlanksOffBothEndsOnly) {
    EXPECT_EQ(Trim(" \t a b \t"), "a b");
    EXPECT_EQ(Trim(" \t "), "");
    EXPECT_EQ(Trim(""), "");
    EXPECT_EQ(Trim("\ra\r"), "\ra\r");         // a CR is no blank here ...
    EXPECT_EQ(Trim("\r a\r ", " \t\r"), "a");  // ... unless the caller says so
}

// Only the ends of the rest are trimmed: the two blanks inside "timeout_turn  500" stay, and a
// second split would take that apart. A missing word or rest comes back empty, not as a failure.
TEST(Words, SplitWordGivesTheFirstWordAndTheTrimmedRest) {
    EXPECT_EQ(SplitWord("  INFO  timeout_turn  500 "),
              (std::pair<std::string_view, std::string_view>{"INFO", "timeout_turn  500"}));
    EXPECT_EQ(SplitWord("END"), (std::pair<std::string_view, std::string_view>{"END", ""}));
    EXPECT_EQ(SplitWord("\t"), (std::pair<std::string_view, std::string_view>{"", ""}));
}

// Both texts must have the same length, so a prefix is not enough. Bytes above 0x7F must match
// exactly: 0xA9 and 0x89 differ by 0x20 too, just as "a" and "A" do, yet they stay different.
TEST(Words, CaseIsIgnoredForAsciiLettersOnly) {
    EXPECT_TRUE(EqualsNoCase("Options", "OPTIONS"));
    EXPECT_TRUE(EqualsNoCase("", ""));
    EXPECT_FALSE(EqualsNoCase("Option", "Options"));
    EXPECT_FALSE(EqualsNoCase("[", "{"));  // 0x5B and 0x7B differ by the case bit, not letters
    EXPECT_FALSE(EqualsNoCase("\xC3\xA9", "\xC3\x89"));  // é and É are not ASCII
}

// The line comes first and the word second. Leading blanks are not skipped, so a caller with an
// indented line has to trim it first.
TEST(Words, AWordStartsALineWhenABlankOrTheEndFollowsIt) {
    EXPECT_TRUE(StartsWithWord("ok", "OK"));
    EXPECT_TRUE(StartsWithWord("Message\thello", "MESSAGE"));
    EXPECT_FALSE(StartsWithWord("OKAY", "OK"));
    EXPECT_FALSE(StartsWithWord("O", "OK"));
    EXPECT_FALSE(StartsWithWord(" OK", "OK"));
}

// Both bounds belong to the range, as the rows for 10 and 11 with High 10 show; an empty Value
// means that the text is refused.
struct TIntegerCase {
    const char* Text;
    int64_t Low;
    int64_t High;
    std::optional<int64_t> Value;
};

class ParseIntegerTest : public testing::TestWithParam<TIntegerCase> {};

TEST_P(ParseIntegerTest, GivesTheValueOnlyForDecimalDigitsInRange) {
    const TIntegerCase& c = GetParam();
    // The quoted text in the message tells the rows apart on failure and makes blanks at its ends
    // visible.
    EXPECT_EQ(ParseInteger(c.Text, c.Low, c.High), c.Value) << '"' << c.Text << '"';
}

// The rows near the 64-bit limits catch wrapping: 9223372036854775808 is one above INT64_MAX and
// must be refused, while the same digits with a minus sign are INT64_MIN and must pass. Length
// alone cannot decide overflow, because the long run of leading zeros before 42 still gives 42. In
// the range -10 to -5, 3 is refused and -7 accepted, so a High below zero has to work as well.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseIntegerTest,
    testing::Values(TIntegerCase{"0", 0, 10, 0}, TIntegerCase{"007", 0, 10, 7},
                    TIntegerCase{"10", 0, 10, 10}, TIntegerCase{"11", 0, 10, std::nullopt},
                    TIntegerCase{"-1", -5, 5, -1}, TIntegerCase{"-1", 0, 5, std::nullopt},
                    TIntegerCase{"-0", 0, 5, std::nullopt},  // no sign where none is allowed
                    TIntegerCase{"-6", -5, 5, std::nullopt},
                    TIntegerCase{"+1", -5, 5, std::nullopt}, TIntegerCase{" 1", 0, 5, std::nullopt},
                    TIntegerCase{"1 ", 0, 5, std::nullopt}, TIntegerCase{"", 0, 5, std::nullopt},
                    TIntegerCase{"-", -5, 5, std::nullopt}, TIntegerCase{"0x1", 0, 5, std::nullopt},
                    TIntegerCase{"1e3", 0, 5000, std::nullopt},
                    TIntegerCase{"9223372036854775807", INT64_MIN, INT64_MAX, INT64_MAX},
                    TIntegerCase{"-9223372036854775808", INT64_MIN, INT64_MAX, INT64_MIN},
                    TIntegerCase{"9223372036854775808", INT64_MIN, INT64_MAX, std::nullopt},
                    TIntegerCase{"-9223372036854775809", INT64_MIN, INT64_MAX, std::nullopt},
                    TIntegerCase{"99999999999999999999999999", 0, INT64_MAX, std::nullopt},
                    TIntegerCase{"000000000000000000000000000042", 0, 100, 42},
                    TIntegerCase{"3", -10, -5, std::nullopt}, TIntegerCase{"-7", -10, -5, -7}));

// Without bounds the limits of the type apply: 4294967296 is one above the largest 32-bit unsigned
// value, and "-1" must be refused, not wrapped round to 4294967295. Explicit bounds narrow the
// range further, so 33 fails for 16 to 32 although it fits the type.
TEST(ParseInteger, TheCallersTypeBoundsTheValue) {
    EXPECT_EQ(ParseInteger<int32_t>("2147483647"), INT32_MAX);
    EXPECT_EQ(ParseInteger<int32_t>("-2147483648"), INT32_MIN);
    EXPECT_EQ(ParseInteger<int32_t>("2147483648"), std::nullopt);
    EXPECT_EQ(ParseInteger<unsigned>("4294967295"), UINT32_MAX);
    EXPECT_EQ(ParseInteger<unsigned>("4294967296"), std::nullopt);
    EXPECT_EQ(ParseInteger<unsigned>("-1"), std::nullopt);
    EXPECT_EQ(ParseInteger<int32_t>("20", 16, 32), 20);
    EXPECT_EQ(ParseInteger<int32_t>("33", 16, 32), std::nullopt);
}

// This looks at the characters and not at the value: the long run of nines passes here, though
// ParseInteger refuses it as too large. The empty text has no digit and fails.
TEST(IsDigits, OnlyDecimalDigits) {
    EXPECT_TRUE(IsDigits("0123456789"));
    EXPECT_TRUE(IsDigits("99999999999999999999999999"));
    EXPECT_FALSE(IsDigits(""));
    EXPECT_FALSE(IsDigits("-1"));
    EXPECT_FALSE(IsDigits("1 "));
}

// The limit counts bytes of the text and leaves out the three dots, so "abcd" cut at 3 comes back
// six bytes long. A text that just fits gets no dots.
TEST(Excerpt, CutsOnACharacterBoundary) {
    EXPECT_EQ(Excerpt("abc", 3), "abc");
    EXPECT_EQ(Excerpt("abcd", 3), "abc...");
    // "é" is two bytes; a cut in its middle goes back before it.
    EXPECT_EQ(Excerpt("ab\xC3\xA9z", 3), "ab...");
    EXPECT_EQ(Excerpt("", 0), "");
}

TEST(Printable, ShowsOtherBytesAsQuestionMarks) {
    EXPECT_EQ(Printable("OK", 60), "OK");
    // The length 7 is given because a plain literal would end at the zero byte. Each byte that is
    // not printable ASCII gives its own question mark, so the two bytes of "é" give two.
    EXPECT_EQ(Printable(std::string("a\0b\x1B\x7F\xC3\xA9", 7), 60), "a?b????");
    EXPECT_EQ(Printable("abcdef", 4), "abcd...");
    EXPECT_EQ(Printable("\xFF\xFF\xFF", 2), "??...");
}

// The numbers keep their order, with no blank after the comma, and a negative one is written with
// its sign.
TEST(CellText, TwoNumbersAndAComma) {
    EXPECT_EQ(CellText(3, 14), "3,14");
    EXPECT_EQ(CellText(-1, 0), "-1,0");
}

}  // namespace
}  // namespace gridmoor
