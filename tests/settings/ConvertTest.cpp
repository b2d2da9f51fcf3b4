/*
 * Pins down which texts convert to a 32-bit integer, in decimal or hex. Each table entry goes
 * through both TryStrToInt and StrToInt, so the two cannot drift apart: an accepted text gives the
 * same value from both, while a refused one makes the first return false and the second raise
 * EConvertError. A last test fixes the wording of that error.
 */
#include "settings/Convert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace gridmoor {
namespace {

struct GoodText {
    std::string Text;
    int32_t Value;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GoodText.
void PrintTo(const GoodText& c, std::ostream* out) { *out << testing::PrintToString(c.Text); }

class ConvertGood : public testing::TestWithParam<GoodText> {};

TEST_P(ConvertGood, BothConversionsGiveTheValue) {
    // No accepted text stands for -12345, so a conversion that returns true without storing its
    // result is caught.
    int32_t value = -12345;
    ASSERT_TRUE(TryStrToInt(GetParam().Text, value));
    EXPECT_EQ(value, GetParam().Value);
    EXPECT_EQ(StrToInt(GetParam().Text), GetParam().Value);
}

// The range applies to the signed result: $80000000 is 2147483648, one above INT32_MAX, but with a
// minus it is exactly INT32_MIN.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConvertGood,
    testing::Values(GoodText{"0", 0}, GoodText{"20", 20}, GoodText{"+5", 5}, GoodText{" -7", -7},
                    GoodText{"  20", 20}, GoodText{"\t12", 12}, GoodText{"-0", 0},
                    GoodText{"007", 7}, GoodText{"00000000000000000000000000000020", 20},
                    GoodText{"$14", 20}, GoodText{"-$14", -20}, GoodText{"$ff", 255},
                    GoodText{"$FF", 255}, GoodText{"0x14", 20}, GoodText{"0X1f", 31},
                    GoodText{"-0x10", -16}, GoodText{" +0x7fffffff", INT32_MAX},
                    GoodText{"2147483647", INT32_MAX}, GoodText{"-2147483648", INT32_MIN},
                    GoodText{"$7FFFFFFF", INT32_MAX}, GoodText{"-$80000000", INT32_MIN},
                    GoodText{"$000000000000000000001", 1}));

class ConvertBad : public testing::TestWithParam<std::string> {};

TEST_P(ConvertBad, TryFailsAndStrToIntRaises) {
    int32_t value = 0;
    EXPECT_FALSE(TryStrToInt(GetParam(), value));
    EXPECT_THROW(StrToInt(GetParam()), EConvertError);
}

// The length 2 keeps the zero byte after the 5, and the last text is split because \xBF5 would be
// read as one escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConvertBad,
    testing::Values("", " ", "\t", "-", "+", "$", "-$", "0x", "0X", "-0x", "+-5", "--5", "- 5",
                    "2147483648", "-2147483649", "$80000000", "$FFFFFFFF", "0x100000000",
                    "12345678901", "99999999999999999999999999999999999999999",
                    std::string(100000, '9'), std::string(100000, 'f').insert(0, "$"), "20 ",
                    "20 rows", "abc", "1e3", "1.5", "1,000", "14h", "x14", "0b1", "$g", "0xg",
                    "0x-14", "$-14", "$$14", "0x$14", "$0x14", "5\xD9\xA3", std::string("5\0", 2),
                    "\xEF\xBB\xBF"
                    "5"));

TEST(StrToInt, MessageQuotesTheText) {
    for (const std::string text : {"abc", "", "20 rows"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
        }
    }
}

}  // namespace
}  // namespace gridmoor
