// The four tile pictures, typed in once more for the tests, apart from the
// program's own tables, so that a slip in either shows up.
// Row 0 first; L white, '.' silver, d grey, B blue, R red.
#pragma once

namespace gridmoor::test {

inline const char* const ExpectedTileRows[4][16] = {
    {
        // empty cell
        "LLLLLLLLLLLLLLL.",
        "LLLLLLLLLLLLLL.d",
        "LL............dd",
        "LL............dd",
        "LL............dd",
        "LL............dd",
        "LL............dd",
        "LL............dd",
        "LL............dd",
        "LL............dd",
        "LL............dd",
        "LL............dd",
        "LL............dd",
        "LL............dd",
        "L.dddddddddddddd",
        ".ddddddddddddddd",
    },
    {
        // pressed cell
        "dddddddddddddddd",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
    },
    {
        // cross
        "dddddddddddddddd",
        "d...............",
        "d.BB.........BB.",
        "d.BBB.......BBB.",
        "d..BBB.....BBB..",
        "d...BBB...BBB...",
        "d....BBB.BBB....",
        "d.....BBBBB.....",
        "d......BBB......",
        "d.....BBBBB.....",
        "d....BBB.BBB....",
        "d...BBB...BBB...",
        "d..BBB.....BBB..",
        "d.BBB.......BBB.",
        "d.BB.........BB.",
        "d...............",
    },
    {
        // circle
        "dddddddddddddddd",
        "d.....RRRRR.....",
        "d...RRRRRRRRR...",
        "d..RRR.....RRR..",
        "d.RRR.......RRR.",
        "d.RR.........RR.",
        "dRRR.........RRR",
        "dRR...........RR",
        "dRR...........RR",
        "dRR...........RR",
        "dRRR.........RRR",
        "d.RR.........RR.",
        "d.RRR.......RRR.",
        "d..RRR.....RRR..",
        "d...RRRRRRRRR...",
        "d.....RRRRR.....",
    },
};

}  // namespace gridmoor::test
