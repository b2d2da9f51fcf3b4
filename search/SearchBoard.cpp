/*
 * Keeps a grid of stones in step with everything derived from it as moves are played and taken
 * back. Each cell holds a base-3 code of the line around it per direction and side; Refresh
 * changes one digit in the codes near a stone, Lookup turns a code into a class, and SetClasses
 * and SetLevel carry a changed class into levels, lists, counts and sums. Those totals cover empty
 * cells only, so AddCell and RemoveCell bring a cell in and out. Recount works them out again from
 * the stones as a check.
 */
#include "search/SearchBoard.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "search/Random.h"

namespace gridmoor {

namespace {

// The reach of near_ and of the area. It must not exceed Pad, or the window around an edge cell
// would run past the wall.
constexpr int32_t NearRadius = 2;

// TCellSet spells out the size of place_ for itself, so this ties that size to CellCount.
static_assert(sizeof(int16_t[TSearchBoard::CellCount]) ==
              sizeof(int16_t[(SearchMaxCols + 16) * (SearchMaxRows + 16)]));
// TCellSet keeps cell numbers as int16_t.
static_assert(TSearchBoard::CellCount <= INT16_MAX);

// A cell's level from the classes of its four lines, in any order.
constexpr TCellLevel LevelOfClasses(const int32_t count[lcCount]) {
    // The strongest result is tested first, so each test may assume that those above it failed:
    // one lcBlock4 with one lcFlex3 is clFourThree, but two lcBlock4 have already returned
    // clFlex4.
    if (count[lcWin] > 0) return clWin;
    if (count[lcFlex4] > 0 || count[lcBlock4] >= 2) return clFlex4;
    if (count[lcBlock4] > 0) return count[lcFlex3] > 0 ? clFourThree : clFour;
    if (count[lcFlex3] >= 2) return clDoubleThree;
    if (count[lcFlex3] > 0) return clThree;
    return clNone;
}

// Every combination of four classes' level, made once: the board looks a
// level up on every class change.
struct TLevelTable {
    // The index holds the four classes as digits to the base lcCount, which is 10. Index 67 reads
    // as lcBlock4 (7) in direction 0, lcFlex3 (6) in direction 1 and lcNone twice, which gives
    // clFourThree.
    uint8_t Level[lcCount * lcCount * lcCount * lcCount] = {};
    constexpr TLevelTable() {
        for (int32_t index = 0; index < lcCount * lcCount * lcCount * lcCount; ++index) {
            int32_t count[lcCount] = {};
            for (int32_t d = 0, rest = index; d < 4; ++d, rest /= lcCount) ++count[rest % lcCount];
            Level[index] = LevelOfClasses(count);
        }
    }
};

constexpr TLevelTable LevelTable;

}  // namespace

void TCellSet::Insert(int32_t cell) {
    assert(size_ < Capacity);
    place_[cell] = static_cast<int16_t>(size_);
    cells_[size_++] = static_cast<int16_t>(cell);
}

// Fills the gap with the last entry, which takes constant time but does not keep the order:
// erasing a from {a, b, c} leaves {c, b}. Playing and undoing a move can therefore reorder a list
// that a caller is walking.
void TCellSet::Erase(int32_t cell) {
    const int32_t place = place_[cell];
    assert(place < size_ && cells_[place] == cell);
    const int16_t last = cells_[--size_];
    cells_[place] = last;
    place_[last] = static_cast<int16_t>(place);
}

// The combination table and the values must be set before Reset runs, since its AddCell calls read
// both.
TSearchBoard::TSearchBoard(uint64_t seed)
    : combinationOf_(CombinationTable()), values_(&DefaultParameters()) {
    TSearchRandom random(seed);
    for (auto& keys : zobrist_) {
        keys[0] = random.Next();
        keys[1] = random.Next();
    }
    sideKey_ = random.Next();
    Reset(SearchMinRows, SearchMinCols, 5);
}

// The order matters: all cells become wall, the board's own are opened, the codes are built from
// those, and AddCell comes last because it reads the codes. Entries in cache_ stay valid, as their
// keys carry the length.
void TSearchBoard::Reset(int32_t rows, int32_t cols, int32_t connect) {
    assert(rows >= SearchMinRows && rows <= SearchMaxRows);
    assert(cols >= SearchMinCols && cols <= SearchMaxCols);
    assert(connect >= SearchMinConnect && connect <= SearchMaxConnect);
    rows_ = rows;
    cols_ = cols;
    connect_ = connect;
    stones_ = plies_ = side_ = 0;
    key_ = 0;
    // While a length's table is still being made this is nullptr, and Lookup uses the cache until
    // a later Reset asks again.
    classTable_ = FullClassTable(connect);
    power3_[0] = 1;
    for (int32_t i = 1; i < 2 * connect; ++i) power3_[i] = power3_[i - 1] * 3;
    std::memset(stone_, Wall, sizeof stone_);
    std::memset(near_, 0, sizeof near_);
    std::memset(class_, lcNone, sizeof class_);
    std::memset(level_, clNone, sizeof level_);
    std::memset(levelCount_, 0, sizeof levelCount_);
    std::memset(classCount_, 0, sizeof classCount_);
    std::memset(combination_, 0, sizeof combination_);
    ownSum_[0] = ownSum_[1] = otherSum_[0] = otherSum_[1] = 0;
    for (int32_t side = 0; side < 2; ++side) {
        fours_[side].Clear();
        fives_[side].Clear();
    }
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c) stone_[CellOf(r, c)] = Empty;
    std::memset(code_, 0, sizeof code_);
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c)
            for (int32_t d = 0; d < 4; ++d) {
                const int32_t cell = CellOf(r, c);
                const int32_t step = Directions[d];
                // Cells past the edge are blocked for both sides alike. On a line of five, the
                // five wall cells to the left of column 0 give 2 * (81 + 27 + 9 + 3 + 1) = 242.
                uint32_t wall = 0;
                for (int32_t k = 1; k <= connect; ++k) {
                    if (stone_[cell - k * step] == Wall) wall += lnBlocked * power3_[connect - k];
                    if (stone_[cell + k * step] == Wall)
                        wall += lnBlocked * power3_[connect + k - 1];
                }
                code_[cell][d][0] = code_[cell][d][1] = wall;
            }
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c) AddCell(CellOf(r, c));
    area_[0] = {rows, -1, cols, -1};  // empty: no cell is near a stone
}

void TSearchBoard::Flip() {
    side_ ^= 1;
    key_ ^= sideKey_;
}

void TSearchBoard::Play(int32_t cell) {
    assert(stone_[cell] == Empty && stones_ < rows_ * cols_);
    const int32_t side = side_;
    RemoveCell(cell);
    stone_[cell] = static_cast<uint8_t>(Stone0 + side);
    key_ ^= zobrist_[cell][side];
    Refresh(cell, side, 1);
    MarkNear(cell, 1);
    const int32_t row = RowOf(cell);
    const int32_t col = ColOf(cell);
    TArea area = area_[plies_];
    auto clamp = [](int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; };
    // The old value is one of the bounds, so the area only grows. On 15 rows a first stone in row
    // 1 turns Top 15 and Bottom -1 into 0 and 3; a second in row 9 keeps Top and makes Bottom 11.
    area.Top = clamp(row - NearRadius, 0, area.Top);
    area.Bottom = clamp(row + NearRadius, area.Bottom, rows_ - 1);
    area.Left = clamp(col - NearRadius, 0, area.Left);
    area.Right = clamp(col + NearRadius, area.Right, cols_ - 1);
    moves_[plies_] = cell;
    ++plies_;
    ++stones_;
    area_[plies_] = area;
    Flip();
}

// A pass takes a place in moves_ as a stone does, so stones and passes together must stay within 2
// * SearchMaxMoves.
void TSearchBoard::Pass() {
    moves_[plies_] = PassMove;
    area_[plies_ + 1] = area_[plies_];
    ++plies_;
    Flip();
}

void TSearchBoard::Undo() {
    assert(plies_ > 0);
    // Flipping first makes side_ the side that moved. The area needs no work, as area_[plies_]
    // still holds the earlier rectangle.
    Flip();
    --plies_;
    const int32_t cell = moves_[plies_];
    if (cell == PassMove) return;
    const int32_t side = side_;
    assert(stone_[cell] == Stone0 + side);
    --stones_;
    MarkNear(cell, -1);
    stone_[cell] = Empty;
    key_ ^= zobrist_[cell][side];
    Refresh(cell, side, -1);
    AddCell(cell);
}

int32_t TSearchBoard::CountAtLeast(int32_t side, TCellLevel level) const {
    int32_t count = 0;
    for (int32_t l = level; l < clCount; ++l) count += levelCount_[side][l];
    return count;
}

// near_ counts stones instead of flagging them, so that taking one back leaves a cell near while
// another is in reach. The count is at most 25, the whole window.
void TSearchBoard::MarkNear(int32_t cell, int32_t delta) {
    for (int32_t dr = -NearRadius; dr <= NearRadius; ++dr)
        for (int32_t dc = -NearRadius; dc <= NearRadius; ++dc)
            near_[cell + dr * Width + dc] =
                static_cast<uint8_t>(near_[cell + dr * Width + dc] + delta);
}

TLineClass TSearchBoard::Lookup(uint32_t code) {
    if (classTable_ != nullptr) return static_cast<TLineClass>(classTable_[code]);
    // Codes for lines of up to 8 stay below 3^16 = 43046721, which is under 2^27, so the length
    // fits above them. Keys that share an entry replace each other, which costs only another
    // ClassifyCode.
    const uint32_t key = code | static_cast<uint32_t>(connect_) << 27;
    TCachedClass& entry = cache_[(key * 0x9E3779B1u) >> 16];
    if (entry.Code != key) {
        entry.Code = key;
        entry.Class = ClassifyCode(code, connect_);
    }
    return static_cast<TLineClass>(entry.Class);
}

// A stone of side put on cell (sign 1) or taken off it (sign -1): the codes
// of the cells within a line's length of it change, and the empty ones among
// them see a new line.
void TSearchBoard::Refresh(int32_t cell, int32_t side, int32_t sign) {
    for (int32_t d = 0; d < 4; ++d) {
        const int32_t step = Directions[d];
        for (int32_t dirSign = -1; dirSign <= 1; dirSign += 2) {
            for (int32_t k = 1; k <= connect_; ++k) {
                const int32_t q = cell + dirSign * k * step;
                // Beyond the first wall cell there is only wall, and its digits were settled in
                // Reset.
                if (stone_[q] == Wall) break;
                // cell lies k before q (dirSign 1) or k after it
                const uint32_t place = power3_[dirSign > 0 ? connect_ - k : connect_ + k - 1];
                uint32_t* codes = code_[q][d];
                // For lines of five and a q two steps after cell, the place is 27: side's code
                // gains 27 and the other side's 54. With sign -1 the unsigned arithmetic wraps
                // round to an exact subtraction.
                codes[side] += static_cast<uint32_t>(sign) * lnOwn * place;
                codes[1 - side] += static_cast<uint32_t>(sign) * lnBlocked * place;
                // An occupied cell has its codes kept up, since AddCell reads them when its stone
                // is taken back, but not its classes.
                if (stone_[q] != Empty) continue;
                for (int32_t s = 0; s < 2; ++s) {
                    const TLineClass now = Lookup(codes[s]);
                    const uint8_t before = class_[q][d][s];
                    if (now == before) continue;
                    --classCount_[s][before];
                    ++classCount_[s][now];
                    // This must be stored before SetClasses, which reads all four of the cell's
                    // classes from class_.
                    class_[q][d][s] = now;
                    SetClasses(q, s);
                }
            }
        }
    }
}

// A cell's classes for a side changed: its level and combination follow.
void TSearchBoard::SetClasses(int32_t cell, int32_t side) {
    const int32_t index = ClassIndex(class_[cell], side);
    SetLevel(cell, side, static_cast<TCellLevel>(LevelTable.Level[index]));
    const int32_t combination = combinationOf_[index];
    if (combination == combination_[cell][side]) return;
    AddValue(combination_[cell][side], side, -1);
    AddValue(combination, side, 1);
    combination_[cell][side] = static_cast<uint16_t>(combination);
}

void TSearchBoard::AddValue(int32_t combination, int32_t side, int32_t sign) {
    ownSum_[side] += sign * values_->CellOwn.Value[combination];
    otherSum_[side] += sign * values_->CellOther.Value[combination];
}

// Combinations do not depend on the values, so only the sums are rebuilt. If the numbers in params
// change later, this must be called again, or AddValue would take off something other than what it
// added.
void TSearchBoard::SetCellValues(const TSearchParameters& params) {
    values_ = &params;
    ownSum_[0] = ownSum_[1] = otherSum_[0] = otherSum_[1] = 0;
    for (int32_t r = 0; r < rows_; ++r)
        for (int32_t c = 0; c < cols_; ++c) {
            const int32_t cell = CellOf(r, c);
            if (stone_[cell] != Empty) continue;
            for (int32_t side = 0; side < 2; ++side) AddValue(combination_[cell][side], side, 1);
        }
}

void TSearchBoard::SetLevel(int32_t cell, int32_t side, TCellLevel level) {
    const TCellLevel before = static_cast<TCellLevel>(level_[cell][side]);
    if (level == before) return;
    --levelCount_[side][before];
    ++levelCount_[side][level];
    level_[cell][side] = level;
    // The lists change only when a level crosses their bound: from clThree to clFourThree the cell
    // joins fours_, from clFour to clFlex4 nothing moves, and from clFour to clWin it joins fives_
    // and stays in fours_.
    if ((before >= clFour) != (level >= clFour)) {
        if (level >= clFour)
            fours_[side].Insert(cell);
        else
            fours_[side].Erase(cell);
    }
    if ((before == clWin) != (level == clWin)) {
        if (level == clWin)
            fives_[side].Insert(cell);
        else
            fives_[side].Erase(cell);
    }
}

// An empty cell joins the counts and lists, or leaves them before a stone
// goes on it.
void TSearchBoard::AddCell(int32_t cell) {
    // Must run just once for a cell that becomes empty, as a second call would count and list it
    // twice.
    for (int32_t side = 0; side < 2; ++side) {
        for (int32_t d = 0; d < 4; ++d) {
            class_[cell][d][side] = Lookup(code_[cell][d][side]);
            ++classCount_[side][class_[cell][d][side]];
        }
        const int32_t index = ClassIndex(class_[cell], side);
        const auto level = static_cast<TCellLevel>(LevelTable.Level[index]);
        level_[cell][side] = level;
        combination_[cell][side] = combinationOf_[index];
        AddValue(combination_[cell][side], side, 1);
        ++levelCount_[side][level];
        if (level >= clFour) fours_[side].Insert(cell);
        if (level == clWin) fives_[side].Insert(cell);
    }
}

// Takes off what AddCell put on. The cell's class_, level_ and combination_ keep their old
// contents, so they mean something only while it is empty.
void TSearchBoard::RemoveCell(int32_t cell) {
    for (int32_t side = 0; side < 2; ++side) {
        for (int32_t d = 0; d < 4; ++d) --classCount_[side][class_[cell][d][side]];
        const TCellLevel level = static_cast<TCellLevel>(level_[cell][side]);
        --levelCount_[side][level];
        AddValue(combination_[cell][side], side, -1);
        if (level >= clFour) fours_[side].Erase(cell);
        if (level == clWin) fives_[side].Erase(cell);
    }
}

// Reads the stones themselves, not code_ or the class table, so Recount has an independent result
// to compare with.
TLineClass TSearchBoard::Compute(int32_t cell, int32_t dir, int32_t side) const {
    TLineCell cells[2 * SearchMaxConnect + 1];
    const int32_t step = Directions[dir];
    const uint8_t own = static_cast<uint8_t>(Stone0 + side);
    for (int32_t i = -connect_; i <= connect_; ++i) {
        const uint8_t s = stone_[cell + i * step];
        cells[i + connect_] = s == Empty ? lnEmpty : s == own ? lnOwn : lnBlocked;
    }
    cells[connect_] = lnEmpty;
    return ClassifyLine(cells, connect_);
}

int32_t TSearchBoard::ClassIndex(const uint8_t classes[4][2], int32_t side) {
    return ((classes[3][side] * lcCount + classes[2][side]) * lcCount + classes[1][side]) *
               lcCount +
           classes[0][side];
}

bool TSearchBoard::Recount() const {
    int32_t classes[2][lcCount] = {};
    int32_t levels[2][clCount] = {};
    int32_t ownSums[2] = {};
    int32_t otherSums[2] = {};
    int32_t stones = 0;
    for (int32_t r = 0; r < rows_; ++r) {
        for (int32_t c = 0; c < cols_; ++c) {
            const int32_t cell = CellOf(r, c);
            int32_t near = 0;
            for (int32_t dr = -NearRadius; dr <= NearRadius; ++dr)
                for (int32_t dc = -NearRadius; dc <= NearRadius; ++dc) {
                    const uint8_t s = stone_[cell + dr * Width + dc];
                    near += s == Stone0 || s == Stone1 ? 1 : 0;
                }
            if (near != near_[cell]) return false;
            if (stone_[cell] != Empty) {
                ++stones;
                continue;
            }
            uint8_t lines[4][2];
            for (int32_t d = 0; d < 4; ++d)
                for (int32_t side = 0; side < 2; ++side) {
                    lines[d][side] = Compute(cell, d, side);
                    if (lines[d][side] != class_[cell][d][side]) return false;
                    ++classes[side][lines[d][side]];
                }
            for (int32_t side = 0; side < 2; ++side) {
                const int32_t index = ClassIndex(lines, side);
                const auto level = static_cast<TCellLevel>(LevelTable.Level[index]);
                if (level != level_[cell][side]) return false;
                const int32_t combination = CombinationOf(index);
                if (combination != combination_[cell][side]) return false;
                ownSums[side] += values_->CellOwn.Value[combination];
                otherSums[side] += values_->CellOther.Value[combination];
                ++levels[side][level];
                const bool listed =
                    std::find(fours_[side].begin(), fours_[side].end(), cell) != fours_[side].end();
                const bool fiveListed =
                    std::find(fives_[side].begin(), fives_[side].end(), cell) != fives_[side].end();
                if (listed != (level >= clFour) || fiveListed != (level == clWin)) return false;
            }
        }
    }
    // The key is replayed from the move stack, where the sides take turns through passes too.
    uint64_t key = 0;
    int32_t side = 0;
    for (int32_t i = 0; i < plies_; ++i) {
        if (moves_[i] != PassMove) key ^= zobrist_[moves_[i]][side];
        side ^= 1;
    }
    if (side == 1) key ^= sideKey_;
    // The loop above looks up only empty cells in the lists, so the sizes are compared to catch an
    // entry for an occupied cell. CountAtLeast can serve here because levelCount_ has just been
    // checked.
    return key == key_ && side == side_ && stones == stones_ && ownSums[0] == ownSum_[0] &&
           ownSums[1] == ownSum_[1] && otherSums[0] == otherSum_[0] &&
           otherSums[1] == otherSum_[1] && std::memcmp(classes, classCount_, sizeof classes) == 0 &&
           std::memcmp(levels, levelCount_, sizeof levels) == 0 &&
           fours_[0].Size() == CountAtLeast(0, clFour) &&
           fours_[1].Size() == CountAtLeast(1, clFour) &&
           fives_[0].Size() == levelCount_[0][clWin] && fives_[1].Size() == levelCount_[1][clWin];
}

}  // namespace gridmoor
