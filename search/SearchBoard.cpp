/*
 * Keeps the class of every line through every empty cell, with the levels and totals built from
 * them, by updating only what a move touches. Play and Undo first change the stone and the bit
 * masks, then refresh the empty cells along the four lines through it. An occupied cell is left
 * out of the totals: it is removed before its stone is placed and added again after the stone is
 * lifted. Moves come back strictly last first, and Recount derives the kept values afresh to
 * compare them.
 */
#include "search/SearchBoard.h"

#include <cassert>
#include <cstring>

#include "search/Random.h"

namespace gridmoor {

namespace {

// Must not exceed Pad, because MarkNear writes this far around a cell without a bounds check.
constexpr int32_t NearRadius = 2;

// Indexed by TLineClass. The values do not quite follow its order: an open three counts 50, a four
// with one completing cell 45.
constexpr int32_t Values[lcCount] = {0, 1, 2, 4, 12, 14, 50, 45, 200, 800};

}  // namespace

int32_t LineValue(TLineClass lineClass) { return Values[lineClass]; }

TSearchBoard::TSearchBoard(uint64_t seed) {
    TSearchRandom random(seed);
    for (auto& keys : zobrist_) {
        keys[0] = random.Next();
        keys[1] = random.Next();
    }
    Reset(SearchMinRows, SearchMinCols, 5);
}

void TSearchBoard::Reset(int32_t rows, int32_t cols, int32_t connect) {
    assert(rows >= SearchMinRows && rows <= SearchMaxRows);
    assert(cols >= SearchMinCols && cols <= SearchMaxCols);
    assert(connect >= SearchMinConnect && connect <= SearchMaxConnect);
    rows_ = rows;
    cols_ = cols;
    connect_ = connect;
    moveCount_ = 0;
    key_ = 0;
    // Everything starts as wall and the board is then carved out of it, so walks along a line need
    // no coordinate checks.
    std::memset(stone_, Wall, sizeof stone_);
    std::memset(near_, 0, sizeof near_);
    std::memset(class_, lcNone, sizeof class_);
    std::memset(level_, clNone, sizeof level_);
    std::memset(levelCount_, 0, sizeof levelCount_);
    potential_[0] = potential_[1] = 0;
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c) stone_[CellOf(r, c)] = Empty;
    std::memset(masks_, 0, sizeof masks_);
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c)
            for (int32_t d = 0; d < 4; ++d) {
                const int32_t cell = CellOf(r, c);
                const int32_t step = Directions[d];
                for (int32_t k = 1; k <= connect; ++k) {
                    // Bits are laid out as ClassifyMasks reads them. With connect 5, the cell just
                    // before the centre is bit 4 and the one just after is bit 5, so a left-edge
                    // cell has bits 0 to 4 set along its row. Walls stay put until the next Reset,
                    // so this is done once.
                    if (stone_[cell - k * step] == Wall)
                        masks_[cell][d].Wall |= 1u << (connect - k);
                    if (stone_[cell + k * step] == Wall)
                        masks_[cell][d].Wall |= 1u << (connect + k - 1);
                }
            }
    // Every cell is empty now, and adding each once to the zeroed totals gives the starting
    // counts.
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c) AddCell(CellOf(r, c));
    // The bounds are inside out, so the first stone sets all four: on 20 rows, a stone in row 1
    // gives Top 0 and Bottom 3.
    area_[0] = {rows, -1, cols, -1};  // empty: no cell is near a stone
}

void TSearchBoard::Play(int32_t cell) {
    assert(stone_[cell] == Empty && moveCount_ < rows_ * cols_);
    const int32_t side = SideToMove();
    // Has to run while class_ and level_ still hold what this cell put into the totals;
    // RefreshLine skips the cell once it is occupied.
    RemoveCell(cell);
    stone_[cell] = static_cast<uint8_t>(Stone0 + side);
    key_ ^= zobrist_[cell][side];
    // RefreshLine classifies from the masks, so they must hold the new stone first.
    MarkLines(cell, side, true);
    for (int32_t d = 0; d < 4; ++d) RefreshLine(cell, d);
    MarkNear(cell, 1);
    const int32_t row = RowOf(cell);
    const int32_t col = ColOf(cell);
    TArea area = area_[moveCount_];
    auto clamp = [](int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; };
    // The old bound serves as one limit of the clamp, so the rectangle can only grow, and it stays
    // on the board.
    area.Top = clamp(row - NearRadius, 0, area.Top);
    area.Bottom = clamp(row + NearRadius, area.Bottom, rows_ - 1);
    area.Left = clamp(col - NearRadius, 0, area.Left);
    area.Right = clamp(col + NearRadius, area.Right, cols_ - 1);
    moves_[moveCount_] = cell;
    ++moveCount_;
    // One rectangle is kept per move count, so Undo gets the earlier one back just by lowering
    // moveCount_.
    area_[moveCount_] = area;
}

void TSearchBoard::Undo() {
    assert(moveCount_ > 0);
    // Lowered first, so that moves_ is read at the last move and SideToMove names the side that
    // played it.
    --moveCount_;
    const int32_t cell = moves_[moveCount_];
    const int32_t side = SideToMove();
    assert(stone_[cell] == Stone0 + side);
    MarkNear(cell, -1);
    stone_[cell] = Empty;
    key_ ^= zobrist_[cell][side];
    MarkLines(cell, side, false);
    for (int32_t d = 0; d < 4; ++d) RefreshLine(cell, d);
    // The cell's own masks were kept up to date while it was occupied, so it can be classified at
    // once.
    AddCell(cell);
}

int32_t TSearchBoard::CountAtLeast(int32_t side, TCellLevel level) const {
    int32_t count = 0;
    // Relies on TCellLevel running from weakest to strongest.
    for (int32_t l = level; l < clCount; ++l) count += levelCount_[side][l];
    return count;
}

void TSearchBoard::MarkNear(int32_t cell, int32_t delta) {
    // The square may reach into the wall padding, where the counts do no harm. At most 25 stones
    // lie in it, so a byte is enough.
    for (int32_t dr = -NearRadius; dr <= NearRadius; ++dr)
        for (int32_t dc = -NearRadius; dc <= NearRadius; ++dc)
            near_[cell + dr * Width + dc] =
                static_cast<uint8_t>(near_[cell + dr * Width + dc] + delta);
}

// The stone on cell in the masks of the cells within a line's length of it.
void TSearchBoard::MarkLines(int32_t cell, int32_t side, bool set) {
    for (int32_t d = 0; d < 4; ++d) {
        const int32_t step = Directions[d];
        for (int32_t k = 1; k <= connect_; ++k) {
            // Each stone is written into the masks of its neighbours, not its own. With connect 5
            // and k 2, the cell two steps on gets bit 3 and the cell two steps back gets bit 6.
            // Occupied and wall cells are written too, and Pad keeps the writes inside the array.
            const uint32_t before = 1u << (connect_ - k);  // cell lies k before the cell after it
            const uint32_t after = 1u << (connect_ + k - 1);
            uint32_t& next = masks_[cell + k * step][d].Stones[side];
            uint32_t& previous = masks_[cell - k * step][d].Stones[side];
            next = set ? next | before : next & ~before;
            previous = set ? previous | after : previous & ~after;
        }
    }
}

TLineClass TSearchBoard::Lookup(int32_t cell, int32_t dir, int32_t side) {
    const TLineMasks& m = masks_[cell][dir];
    const uint64_t own = m.Stones[side];
    const uint64_t blocked = m.Stones[1 - side] | m.Wall;
    // Each mask has 2*connect bits, at most 16, so the two fit side by side below the line length.
    // With the length in the key, cached classes stay valid across Reset.
    const uint64_t key = own | blocked << 16 | static_cast<uint64_t>(connect_) << 32;
    // The top 16 bits of the product pick one of the 65536 entries.
    TCachedClass& entry = cache_[(key * 0x9E3779B97F4A7C15ull) >> 48];
    // The whole key is compared, so two lines sharing an entry just overwrite each other. The
    // initial all-ones key matches no real line, as a real key has only the small length above bit
    // 31.
    if (entry.Key != key) {
        entry.Key = key;
        entry.Class =
            ClassifyMasks(static_cast<uint32_t>(own), static_cast<uint32_t>(blocked), connect_);
    }
    return static_cast<TLineClass>(entry.Class);
}

// The empty cells within a line's length of cell along dir see a new line.
void TSearchBoard::RefreshLine(int32_t cell, int32_t dir) {
    const int32_t step = Directions[dir];
    for (int32_t sign = -1; sign <= 1; sign += 2) {
        for (int32_t k = 1; k <= connect_; ++k) {
            const int32_t q = cell + sign * k * step;
            // Past the wall this line has no more board cells. Stones do not end the walk, since
            // cells behind them still have this cell within reach.
            if (stone_[q] == Wall) break;
            if (stone_[q] != Empty) continue;
            for (int32_t side = 0; side < 2; ++side) {
                const auto now = Lookup(q, dir, side);
                // The old class is taken out of the sum before it is overwritten in the next step.
                potential_[side] += Values[now] - Values[class_[q][dir][side]];
                class_[q][dir][side] = now;
            }
            Combine(q, 0);
            Combine(q, 1);
        }
    }
}

void TSearchBoard::AddCell(int32_t cell) {
    for (int32_t d = 0; d < 4; ++d)
        for (int32_t side = 0; side < 2; ++side) {
            // Stores exactly what it adds, so that RemoveCell can later subtract the same amounts.
            class_[cell][d][side] = Lookup(cell, d, side);
            potential_[side] += Values[class_[cell][d][side]];
        }
    for (int32_t side = 0; side < 2; ++side) {
        level_[cell][side] = ComputeLevel(class_[cell], side);
        ++levelCount_[side][level_[cell][side]];
    }
}

void TSearchBoard::RemoveCell(int32_t cell) {
    // Works from the stored classes and level instead of looking them up again, so it undoes
    // precisely what was counted.
    for (int32_t side = 0; side < 2; ++side) {
        for (int32_t d = 0; d < 4; ++d) potential_[side] -= Values[class_[cell][d][side]];
        --levelCount_[side][level_[cell][side]];
    }
}

void TSearchBoard::Combine(int32_t cell, int32_t side) {
    const TCellLevel now = ComputeLevel(class_[cell], side);
    // level_ still names the old bucket here, so it is replaced only after both counts have moved.
    --levelCount_[side][level_[cell][side]];
    ++levelCount_[side][now];
    level_[cell][side] = now;
}

TLineClass TSearchBoard::Compute(int32_t cell, int32_t dir, int32_t side) const {
    TLineCell cells[2 * SearchMaxConnect + 1];
    const int32_t step = Directions[dir];
    const uint8_t own = static_cast<uint8_t>(Stone0 + side);
    // Reads the stones directly, not the masks or the cache, which lets Recount check the results
    // of both.
    for (int32_t i = -connect_; i <= connect_; ++i) {
        const uint8_t s = stone_[cell + i * step];
        cells[i + connect_] = s == Empty ? lnEmpty : s == own ? lnOwn : lnBlocked;
    }
    cells[connect_] = lnEmpty;
    return ClassifyLine(cells, connect_);
}

TCellLevel TSearchBoard::ComputeLevel(const uint8_t classes[4][2], int32_t side) const {
    int32_t count[lcCount] = {};
    for (int32_t d = 0; d < 4; ++d) ++count[classes[d][side]];
    // Tested from strongest to weakest, so the first match decides. Classes B4, F3, none, none
    // give clFourThree, while two B4 already count as clFlex4, since one reply cannot stop both
    // lines.
    if (count[lcWin] > 0) return clWin;
    if (count[lcFlex4] > 0 || count[lcBlock4] >= 2) return clFlex4;
    if (count[lcBlock4] > 0) return count[lcFlex3] > 0 ? clFourThree : clFour;
    if (count[lcFlex3] >= 2) return clDoubleThree;
    if (count[lcFlex3] > 0) return clThree;
    return clNone;
}

bool TSearchBoard::Recount() const {
    int32_t potential[2] = {};
    int32_t levels[2][clCount] = {};
    for (int32_t r = 0; r < rows_; ++r) {
        for (int32_t c = 0; c < cols_; ++c) {
            const int32_t cell = CellOf(r, c);
            int32_t stones = 0;
            for (int32_t dr = -NearRadius; dr <= NearRadius; ++dr)
                for (int32_t dc = -NearRadius; dc <= NearRadius; ++dc) {
                    const uint8_t s = stone_[cell + dr * Width + dc];
                    stones += s == Stone0 || s == Stone1 ? 1 : 0;
                }
            // Compared before occupied cells are skipped, because the near counts are kept for
            // them too, with their own stone included.
            if (stones != near_[cell]) return false;
            if (stone_[cell] != Empty) continue;
            uint8_t classes[4][2];
            for (int32_t d = 0; d < 4; ++d)
                for (int32_t side = 0; side < 2; ++side) {
                    classes[d][side] = Compute(cell, d, side);
                    if (classes[d][side] != class_[cell][d][side]) return false;
                    potential[side] += Values[classes[d][side]];
                }
            for (int32_t side = 0; side < 2; ++side) {
                const TCellLevel level = ComputeLevel(classes, side);
                if (level != level_[cell][side]) return false;
                ++levels[side][level];
            }
        }
    }
    uint64_t key = 0;
    // Sides alternate from side 0, so the parity of the move index is the side that played it.
    for (int32_t i = 0; i < moveCount_; ++i) key ^= zobrist_[moves_[i]][i & 1];
    return key == key_ && potential[0] == potential_[0] && potential[1] == potential_[1] &&
           std::memcmp(levels, levelCount_, sizeof levels) == 0;
}

}  // namespace gridmoor
