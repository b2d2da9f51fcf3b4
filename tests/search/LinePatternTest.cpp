// The class of a line picture for each line length: 'X' own, '_' empty,
// 'O' the other side or '|' the edge, '?' the empty centre.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace gridmoor
