#include "search/LinePattern.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstring>
#include <mutex>
#include <thread>

namespace gridmoor {

TLineClass ClassifyLine(const TLineCell* cells, int32_t length) {
    const int32_t L = length;
    const int32_t n = 2 * L + 1;
    assert(L >= 4 && L <= 8 && cells[L] == lnEmpty);
    // Prefix counts with the centre taken as the own stone placed there.
    int32_t own[2 * 8 + 2] = {};
    int32_t blocked[2 * 8 + 2] = {};
    int32_t emptyIndex[2 * 8 + 2] = {};  // sum of the indices of empty cells
    for (int32_t i = 0; i < n; ++i) {
        const bool isOwn = cells[i] == lnOwn || i == L;
        const bool isEmpty = cells[i] == lnEmpty && i != L;
        own[i + 1] = own[i] + (isOwn ? 1 : 0);
        blocked[i + 1] = blocked[i] + (cells[i] == lnBlocked ? 1 : 0);
        emptyIndex[i + 1] = emptyIndex[i] + (isEmpty ? i : 0);
    }
    // Windows of L cells through the centre: the longest part of a line.
    int32_t block = 0;
    uint32_t completions = 0;  // cells that finish a line with the centre
    for (int32_t start = 1; start <= L; ++start) {
        const int32_t end = start + L;
        if (blocked[end] - blocked[start] != 0) continue;
        const int32_t count = own[end] - own[start];
        if (count > block) block = count;
        if (count == L - 1) completions |= 1u << (emptyIndex[end] - emptyIndex[start]);
    }
    if (block == L) return lcWin;
    if ((completions & (completions - 1)) != 0) return lcFlex4;  // two cells or more
    if (block == L - 1) return lcBlock4;
    // Windows of L+1 cells with both ends empty: room to become open.
    int32_t flex = 0;
    for (int32_t start = 1; start <= L - 1; ++start) {
        const int32_t last = start + L;
        if (cells[start] != lnEmpty || cells[last] != lnEmpty) continue;
        if (blocked[last] - blocked[start + 1] != 0) continue;
        const int32_t count = own[last] - own[start + 1];
        if (count > flex) flex = count;
    }
    if (flex >= L - 2) return lcFlex3;
    if (block == L - 2) return lcBlock3;
    if (flex == L - 3) return lcFlex2;
    if (block == L - 3) return lcBlock2;
    if (flex == L - 4 && flex >= 1) return lcFlex1;
    if (block >= 1) return lcBlock1;
    return lcNone;
}

TLineClass ClassifyMasks(uint32_t own, uint32_t blocked, int32_t length) {
    TLineCell cells[2 * 8 + 1];
    for (int32_t i = 0; i < length; ++i) {
        const uint32_t before = 1u << i;            // cells[i], left of the centre
        const uint32_t after = 1u << (length + i);  // cells[length + 1 + i]
        cells[i] = own & before ? lnOwn : blocked & before ? lnBlocked : lnEmpty;
        cells[length + 1 + i] = own & after ? lnOwn : blocked & after ? lnBlocked : lnEmpty;
    }
    cells[length] = lnEmpty;
    return ClassifyLine(cells, length);
}

TLineClass ClassifyCode(uint32_t code, int32_t length) {
    TLineCell cells[2 * 8 + 1];
    for (int32_t place = 0; place < 2 * length; ++place, code /= 3)
        cells[place < length ? place : place + 1] = static_cast<TLineCell>(code % 3);
    cells[length] = lnEmpty;
    return ClassifyLine(cells, length);
}

namespace {

// Whether an empty cell of the line (cells[0 .. 2*length], the centre
// included) makes at least threat for its own side, with the cells past it
// taken as blocked.
bool MakesAtLeast(const TLineCell* line, int32_t length, TLineClass threat) {
    const int32_t n = 2 * length + 1;
    for (int32_t j = 0; j < n; ++j) {
        if (line[j] != lnEmpty) continue;
        TLineCell around[2 * 8 + 1];
        for (int32_t i = 0; i < n; ++i) {
            const int32_t k = j - length + i;
            around[i] = k >= 0 && k < n ? line[k] : lnBlocked;
        }
        if (ClassifyLine(around, length) >= threat) return true;
    }
    return false;
}

}  // namespace

TLineStops StopsOfLine(const TLineCell* cells, int32_t length) {
    const TLineClass made = ClassifyLine(cells, length);
    if (made != lcFlex3 && made != lcBlock4) return {made, 0};
    const TLineClass threat = made == lcFlex3 ? lcFlex4 : lcWin;
    TLineCell line[2 * 8 + 1];
    std::copy(cells, cells + 2 * length + 1, line);
    line[length] = lnOwn;
    uint32_t stops = 0;
    for (int32_t i = 0; i <= 2 * length; ++i) {
        if (line[i] != lnEmpty) continue;
        line[i] = lnBlocked;
        if (!MakesAtLeast(line, length, threat)) stops |= 1u << (i < length ? i : i - 1);
        line[i] = lnEmpty;
    }
    return {made, stops};
}

TLineStops StopsOfCode(uint32_t code, int32_t length) {
    TLineCell cells[2 * 8 + 1];
    for (int32_t place = 0; place < 2 * length; ++place, code /= 3)
        cells[place < length ? place : place + 1] = static_cast<TLineCell>(code % 3);
    cells[length] = lnEmpty;
    return StopsOfLine(cells, length);
}

namespace {

uint32_t CodeCount(int32_t length) {
    uint32_t codes = 1;
    for (int32_t i = 0; i < 2 * length; ++i) codes *= 3;
    return codes;
}

// A length's table, made once and kept for the program's life.
const uint8_t* MakeFullTable(int32_t length) {
    const uint32_t codes = CodeCount(length);
    auto* table = new uint8_t[codes];
    for (uint32_t code = 0; code < codes; ++code) table[code] = ClassifyCode(code, length);
    return table;
}

// Lines of six: a table of 531441 codes takes tens of milliseconds to make,
// so it is made on a thread of its own, started by the first ask; the end of
// the program waits for it.
std::atomic<const uint8_t*> sixTable{nullptr};
std::once_flag sixStarted;
struct TTableMaker {
    std::thread Thread;
    ~TTableMaker() {
        if (Thread.joinable()) Thread.join();
    }
} sixMaker;

}  // namespace

const uint8_t* FullClassTable(int32_t length) {
    if (length == 4) {
        static const uint8_t* const four = MakeFullTable(4);
        return four;
    }
    if (length == 5) {
        static const uint8_t* const five = MakeFullTable(5);
        return five;
    }
    if (length != 6) return nullptr;
    std::call_once(sixStarted, [] {
        sixMaker.Thread =
            std::thread([] { sixTable.store(MakeFullTable(6), std::memory_order_release); });
    });
    return sixTable.load(std::memory_order_acquire);
}

void PrepareFullClassTable(int32_t length) {
    if (length >= 4 && length <= FullTableMaxLength) FullClassTable(length);
}

namespace {

// A picture's cells around its centre, padded with blocked cells; the
// centre's place in the picture.
int32_t CellsOfPicture(const char* picture, int32_t length, TLineCell* cells) {
    const int32_t size = static_cast<int32_t>(std::strlen(picture));
    const char* centre = std::strchr(picture, '?');
    assert(centre != nullptr);
    const int32_t at = static_cast<int32_t>(centre - picture);
    for (int32_t i = 0; i <= 2 * length; ++i) {
        const int32_t k = at - length + i;
        const char c = k >= 0 && k < size ? picture[k] : '|';
        cells[i] = c == 'X' ? lnOwn : c == '_' || c == '?' ? lnEmpty : lnBlocked;
    }
    return at;
}

}  // namespace

TLineClass ClassifyPicture(const char* picture, int32_t length) {
    TLineCell cells[2 * 8 + 1];
    CellsOfPicture(picture, length, cells);
    return ClassifyLine(cells, length);
}

std::string StopsPicture(const char* picture, int32_t length) {
    TLineCell cells[2 * 8 + 1];
    const int32_t at = CellsOfPicture(picture, length, cells);
    const uint32_t stops = StopsOfLine(cells, length).Cells;
    std::string shown = picture;
    for (int32_t i = 0; i <= 2 * length; ++i) {
        const int32_t k = at - length + i;
        if (i == length || k < 0 || k >= static_cast<int32_t>(shown.size())) continue;
        if ((stops >> (i < length ? i : i - 1) & 1u) != 0) shown[static_cast<size_t>(k)] = '*';
    }
    return shown;
}

}  // namespace gridmoor
