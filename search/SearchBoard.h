// The search's board: stones on a grid with a wall around it, the side to
// move, and for every empty cell, direction and side the class of the line
// through it, kept up to date on every move, pass and take-back, with the
// counts the evaluation weighs and the lists of cells that make a four or a
// five, and per side the sums of its empty cells' values by the parameter
// table's two cell tables. Sized once for the largest board.
#pragma once

#include <cstdint>

#include "search/CellCombination.h"
#include "search/LinePattern.h"
#include "search/SearchParameters.h"
#include "search/Searcher.h"

namespace gridmoor {

// What a stone on one cell would make for one side, all four lines together.
enum TCellLevel : uint8_t {
    clNone,
    clThree,        // an open three
    clDoubleThree,  // two open threes
    clFour,         // a four
    clFourThree,    // a four and an open three
    clFlex4,        // an open four or two fours: the line cannot be stopped
    clWin,          // the line is complete
    clCount
};

// A set of board cells kept in a list, with each cell's place in it.
class TCellSet {
public:
    int32_t Size() const { return size_; }
    const int16_t* begin() const { return cells_; }
    const int16_t* end() const { return cells_ + size_; }
    int32_t First() const { return size_ > 0 ? cells_[0] : -1; }
    void Clear() { size_ = 0; }
    void Insert(int32_t cell);
    void Erase(int32_t cell);

    static constexpr int32_t Capacity = SearchMaxMoves;

private:
    int32_t size_ = 0;
    int16_t cells_[Capacity];
    int16_t place_[(SearchMaxCols + 16) * (SearchMaxRows + 16)];
};

class TSearchBoard {
public:
    static constexpr int32_t Pad = 8;  // wall cells around the board, at least one line long
    static constexpr int32_t Width = SearchMaxCols + 2 * Pad;
    static constexpr int32_t Height = SearchMaxRows + 2 * Pad;
    static constexpr int32_t CellCount = Width * Height;
    static constexpr int32_t Directions[4] = {1, Width, Width + 1, Width - 1};
    static constexpr int32_t PassMove = 0;  // a wall cell: no stone is ever put there

    enum : uint8_t { Empty = 0, Stone0 = 1, Stone1 = 2, Wall = 3 };

    explicit TSearchBoard(uint64_t seed);

    // An empty board of the size; contract as TSearchPosition's.
    void Reset(int32_t rows, int32_t cols, int32_t connect);

    // Puts the side to move's stone on an empty cell; Pass gives the move to
    // the other side; Undo takes back the last of either.
    void Play(int32_t cell);
    void Pass();
    void Undo();

    int32_t Rows() const { return rows_; }
    int32_t Cols() const { return cols_; }
    int32_t Connect() const { return connect_; }
    int32_t MoveCount() const { return stones_; }  // stones on the board
    int32_t Plies() const { return plies_; }       // moves and passes
    int32_t SideToMove() const { return side_; }
    int32_t LastMove() const { return moves_[plies_ - 1]; }
    bool Full() const { return stones_ == rows_ * cols_; }
    uint64_t Key() const { return key_; }

    static int32_t CellOf(int32_t row, int32_t col) { return (row + Pad) * Width + col + Pad; }
    static int32_t RowOf(int32_t cell) { return cell / Width - Pad; }
    static int32_t ColOf(int32_t cell) { return cell % Width - Pad; }
    bool IsEmpty(int32_t cell) const { return stone_[cell] == Empty; }
    uint8_t Stone(int32_t cell) const { return stone_[cell]; }
    bool OnBoard(int32_t row, int32_t col) const {
        return row >= 0 && row < rows_ && col >= 0 && col < cols_;
    }

    TLineClass Class(int32_t cell, int32_t dir, int32_t side) const {
        return static_cast<TLineClass>(class_[cell][dir][side]);
    }
    // The line through any cell as the base-3 code of the 2*connect cells
    // around it for a side (see ClassifyCode); the cell itself is not in it.
    uint32_t Code(int32_t cell, int32_t dir, int32_t side) const { return code_[cell][dir][side]; }
    TCellLevel Level(int32_t cell, int32_t side) const {
        return static_cast<TCellLevel>(level_[cell][side]);
    }
    // Empty cells at least of a level for a side.
    int32_t CountAtLeast(int32_t side, TCellLevel level) const;
    // The empty cells where a stone of side makes a four or more, and a line.
    const TCellSet& Fours(int32_t side) const { return fours_[side]; }
    const TCellSet& Fives(int32_t side) const { return fives_[side]; }
    // Whether a stone lies within two cells (either axis) of an empty cell.
    bool Near(int32_t cell) const { return near_[cell] != 0; }

    // The rectangle, in cells, holding every cell near a stone.
    struct TArea {
        int32_t Top, Bottom, Left, Right;  // inclusive rows and columns
    };
    TArea Area() const { return area_[plies_]; }

    // How many (empty cell, direction) pairs have a line class for a side.
    int32_t ClassCount(int32_t side, TLineClass lineClass) const {
        return classCount_[side][lineClass];
    }

    // The cell tables the sums read (the defaults until set); the sums are
    // worked out again. The tables must outlive their use by the board.
    void SetCellValues(const TSearchParameters& params);
    const TSearchParameters& CellValues() const { return *values_; }
    // A cell's combination of its four line classes for a side.
    int32_t Combination(int32_t cell, int32_t side) const { return combination_[cell][side]; }
    // The sum over the empty cells of CellOwn or CellOther of their
    // combinations for a side.
    int32_t OwnSum(int32_t side) const { return ownSum_[side]; }
    int32_t OtherSum(int32_t side) const { return otherSum_[side]; }

    // Recounts everything from the stones alone; false when a kept count differs.
    bool Recount() const;

private:
    void Refresh(int32_t cell, int32_t side, int32_t sign);
    void AddCell(int32_t cell);
    void RemoveCell(int32_t cell);
    void SetLevel(int32_t cell, int32_t side, TCellLevel level);
    void SetClasses(int32_t cell, int32_t side);
    void AddValue(int32_t combination, int32_t side, int32_t sign);
    static int32_t ClassIndex(const uint8_t classes[4][2], int32_t side);
    void MarkNear(int32_t cell, int32_t delta);
    TLineClass Compute(int32_t cell, int32_t dir, int32_t side) const;
    TLineClass Lookup(uint32_t code);
    void Flip();

    int32_t rows_ = 0;
    int32_t cols_ = 0;
    int32_t connect_ = 5;
    int32_t stones_ = 0;
    int32_t plies_ = 0;
    int32_t side_ = 0;
    uint64_t key_ = 0;
    uint64_t sideKey_ = 0;
    int32_t classCount_[2][lcCount] = {};
    int32_t levelCount_[2][clCount] = {};
    uint8_t stone_[CellCount];
    uint8_t near_[CellCount];
    uint8_t class_[CellCount][4][2];
    uint8_t level_[CellCount][2];
    uint16_t combination_[CellCount][2];
    const uint16_t* combinationOf_;  // of every class index
    const TSearchParameters* values_;
    int32_t ownSum_[2] = {};
    int32_t otherSum_[2] = {};
    // Each cell's line along each direction for each side as a base-3 code
    // of the 2*connect cells around it (see ClassifyCode), kept on every move.
    uint32_t code_[CellCount][4][2];
    uint32_t power3_[2 * SearchMaxConnect];  // the digit of each place of a code
    const uint8_t* classTable_ = nullptr;    // every code's class, where it fits
    // Classes of the codes seen so far, for lines too long for a full table.
    struct TCachedClass {
        uint32_t Code = ~uint32_t{0};
        uint8_t Class = lcNone;
    };
    static constexpr int32_t CacheSize = 1 << 16;
    TCachedClass cache_[CacheSize];
    TCellSet fours_[2];
    TCellSet fives_[2];
    uint64_t zobrist_[CellCount][2];
    int32_t moves_[SearchMaxMoves * 2];
    TArea area_[SearchMaxMoves * 2 + 1];
};

// Plays a trial move and takes it back when it goes out of scope.
class TTrialMove {
public:
    TTrialMove(TSearchBoard& board, int32_t cell) : board_(board) { board_.Play(cell); }
    ~TTrialMove() { board_.Undo(); }
    TTrialMove(const TTrialMove&) = delete;
    TTrialMove& operator=(const TTrialMove&) = delete;

private:
    TSearchBoard& board_;
};

}  // namespace gridmoor
