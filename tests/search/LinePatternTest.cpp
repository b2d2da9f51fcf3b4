// The class of a line picture for each line length: 'X' own, '_' empty,
// 'O' the other side or '|' the edge, '?' the empty centre.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "search/LinePattern.h"

namespace gridmoor {
namespace {

struct TPicture {
    int32_t Length;
    const char* Picture;
    TLineClass Class;
};

const TPicture Pictures[] = {
    {5, "XXXX?", lcWin},        {5, "XX?XXO", lcWin},
    {5, "XXX?XX", lcWin},  // a longer line wins too
    {5, "__XXX?__", lcFlex4},   {5, "OXXX?_", lcBlock4},
    {5, "X_X?X_X", lcFlex4},  // two fours through one stone
    {5, "_XX?__", lcFlex3},     {5, "_X_?X_", lcFlex3},
    {5, "OXX?__", lcBlock3},    {5, "|X?X__O", lcBlock3},
    {5, "O_X?X_O", lcBlock3},  // no room for an open four
    {5, "__X?___", lcFlex2},    {5, "OX?___", lcBlock2},
    {5, "O?X___O", lcBlock2},   {5, "O?X__O", lcNone},
    {5, "O___?O", lcNone},  // four cells between blocks: no line fits
    {5, "___?___", lcFlex1},    {4, "XXX?", lcWin},
    {4, "_XX?_", lcFlex4},      {4, "OXX?_", lcBlock4},
    {4, "_X?__", lcFlex3},      {4, "O_?__O", lcBlock2},  // a two of a line of four is one stone
    {4, "O?__O", lcNone},       {4, "O?_O", lcNone},
    {6, "XXXXX?", lcWin},       {6, "_XXXX?_", lcFlex4},
    {6, "_XXX?__", lcFlex3},    {6, "_XX_X?_", lcFlex3},
    {6, "OXXX?__O", lcBlock3},  {6, "OXXX?_O", lcNone},
    {7, "XX?XXXX", lcWin},      {7, "_XXXXX?_", lcFlex4},
    {7, "OXXXXX?_", lcBlock4},  {7, "__XXXX?__", lcFlex3},
    {8, "XXXXXXX?", lcWin},     {8, "_XXXXXX?_", lcFlex4},
    {8, "_XXX_XX?_", lcFlex3},  {8, "OXXXXXX?_", lcBlock4},
    {8, "OXXXXX?__", lcBlock3}, {8, "O_______?O", lcBlock1},
    {8, "_X_X_X?__", lcFlex1},
};

TEST(LinePattern, ClassOfEachPicture) {
    for (const TPicture& p : Pictures)
        EXPECT_EQ(ClassifyPicture(p.Picture, p.Length), p.Class)
            << "line of " << p.Length << ": " << p.Picture;
}

// The cells that stop a stone on the centre, shown as '*'.
struct TStopsPicture {
    int32_t Length;
    const char* Picture;
    const char* Stops;
};

const TStopsPicture StopsPictures[] = {
    {5, "__XX?__", "_*XX?*_"},  // the far ends leave an open four on the other side
    {5, "|_XX?__", "|*XX?**"},  // against the edge the far end stops too
    {5, "_X_?X_", "*X*?X*"},    // a split three: its gap and its ends
    {5, "_X?X__", "*X?X**"},       {5, "OXX?_X", "OXX?*X"},  // a four: its completion alone
    {5, "OXX?__O", "OXX?__O"},                               // no room for an open four: no stops
    {4, "_X?__", "*X?**"},         {4, "__X?__", "_*X?*_"},       {6, "_XXX?__", "*XXX?**"},
    {6, "__XX_X?__", "_*XX*X?*_"}, {7, "__XXXX?__", "_*XXXX?*_"}, {8, "_XXX_XX?_", "*XXX*XX?*"},
};

TEST(LinePattern, StopsOfEachPicture) {
    for (const TStopsPicture& p : StopsPictures)
        EXPECT_EQ(StopsPicture(p.Picture, p.Length), p.Stops)
            << "line of " << p.Length << ": " << p.Picture;
}

// The table gives each code's class and stops as the function does, when
// asked the first time and again after other codes may have taken its place.
TEST(LinePattern, StopTableKeepsEachCodesStops) {
    auto table = std::make_unique<TStopTable>();
    uint32_t state = 12345;
    for (int32_t length = 4; length <= 8; ++length) {
        std::vector<uint32_t> codes;
        for (int32_t n = 0; n < 6000; ++n) {
            uint32_t code = 0;
            uint32_t seed = state = state * 1664525u + 1013904223u;
            for (int32_t place = 0; place < 2 * length; ++place, seed >>= 2)
                code = code * 3 + (seed & 3u) % 3;  // empty twice as often as own or blocked
            codes.push_back(code);
        }
        for (int32_t round = 0; round < 2; ++round)
            for (const uint32_t code : codes) {
                const TLineStops kept = table->Stops(code, length);
                const TLineStops direct = StopsOfCode(code, length);
                ASSERT_EQ(kept.Class, ClassifyCode(code, length)) << code;
                ASSERT_EQ(kept.Class, direct.Class) << code;
                ASSERT_EQ(kept.Cells, direct.Cells) << code;
            }
    }
}

}  // namespace
}  // namespace gridmoor
