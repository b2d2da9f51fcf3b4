// The threat class of one cell in one direction for one side: what a stone
// there would make of the line through it, for lines of 4 to 8.
#pragma once

#include <cstdint>
#include <string>

namespace gridmoor {

// From weakest to strongest. A "block" n can still become a line only one
// way; a "flex" n (open n) has room at both ends. For a line of length L a
// four is L-1 stones of a possible line, a three L-2, and so on.
enum TLineClass : uint8_t {
    lcNone,    // no line of L can pass here
    lcBlock1,  // one stone where a line of L still fits
    lcFlex1,
    lcBlock2,
    lcFlex2,
    lcBlock3,
    lcFlex3,   // an open three: one more stone makes an open four
    lcBlock4,  // a four: one cell left to complete the line
    lcFlex4,   // an open four: two cells complete the line
    lcWin,     // the stone completes a line of L or longer
    lcCount
};

// The cells of a line around an empty centre, for one side.
enum TLineCell : uint8_t {
    lnEmpty,
    lnOwn,
    lnBlocked,  // the other side's stone or the edge of the board
};

// cells[0 .. 2*length] with the empty centre at cells[length].
TLineClass ClassifyLine(const TLineCell* cells, int32_t length);

// The same line as two masks of the 2*length cells around the centre, bit i
// for cells[i] left of it and bit length+i for cells[length+1+i] right of it.
TLineClass ClassifyMasks(uint32_t own, uint32_t blocked, int32_t length);

// The same line as a base-3 code of the 2*length cells around the centre:
// place i holds cells[i] left of it and place length+i holds cells[length+1+i]
// right of it, each as its TLineCell (0 empty, 1 own, 2 blocked).
TLineClass ClassifyCode(uint32_t code, int32_t length);

// Every code's class for lines short enough that the whole table is small
// (3^(2*length) bytes), made once: for lines of four and five on the first
// call, for lines of six on a thread of its own that the first call starts,
// nullptr until it is done. nullptr for longer lines, whose classes the board
// caches. Safe to call from several threads.
const uint8_t* FullClassTable(int32_t length);
constexpr int32_t FullTableMaxLength = 6;

// Starts making a length's table, so that it is ready when a board needs it.
void PrepareFullClassTable(int32_t length);

// The cells that stop the threat a stone on a line's empty centre makes,
// with the class it makes: for a three (lcFlex3), every cell where the other
// side's stone leaves the line no open four; for a four (lcBlock4), the cell
// that completes it; none for any other class. Bit i is place i of the
// line's code (see ClassifyCode). Cells past the 2*length around the centre
// count as blocked, so that a cell is left out only where it surely fails.
struct TLineStops {
    TLineClass Class;
    uint32_t Cells;
};
TLineStops StopsOfLine(const TLineCell* cells, int32_t length);
TLineStops StopsOfCode(uint32_t code, int32_t length);

// The stops of the codes asked for, kept as they are found: a fixed table
// beside the classes, for a search's hot path.
class TStopTable {
public:
    TLineStops Stops(uint32_t code, int32_t length) {
        const uint32_t key = code | static_cast<uint32_t>(length) << 27;
        TEntry& entry = entries_[(key * 0x9E3779B1u) >> (32 - SizeBits)];
        if (entry.Key != key) entry = {key, StopsOfCode(code, length)};
        return entry.Stops;
    }

private:
    struct TEntry {
        uint32_t Key = ~uint32_t{0};
        TLineStops Stops = {lcNone, 0};
    };
    static constexpr int32_t SizeBits = 12;
    TEntry entries_[1 << SizeBits];
};

// The class of a picture such as "X_X?XX" ('X' own, '_' empty, 'O' or '|'
// blocked, '?' the centre), padded with blocked cells: for tests and tables.
TLineClass ClassifyPicture(const char* picture, int32_t length);
// The stops of the stone on a picture's centre, as the picture with each stop
// shown as '*': "_XX?__" gives "*XX?**" on a line of five.
std::string StopsPicture(const char* picture, int32_t length);

}  // namespace gridmoor
