// The search's board: stones on a grid with a wall around it, and for every
// empty cell, direction and side the class of the line through it, kept up
// to date on every move and take-back. Sized once for the largest board.
#pragma once

#include <cstdint>

#include "search/LinePattern.h"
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

class TSearchBoard {
public:
    static constexpr int32_t Pad = 8;  // wall cells around the board, at least one line long
    static constexpr int32_t Width = SearchMaxCols + 2 * Pad;
    static constexpr int32_t Height = SearchMaxRows + 2 * Pad;
    static constexpr int32_t CellCount = Width * Height;
    static constexpr int32_t Directions[4] = {1, Width, Width + 1, Width - 1};

    enum : uint8_t { Empty = 0, Stone0 = 1, Stone1 = 2, Wall = 3 };

    explicit TSearchBoard(uint64_t seed);

    // An empty board of the size; contract as TSearchPosition's.
    void Reset(int32_t rows, int32_t cols, int32_t connect);

    // Puts the side to move's stone on an empty cell, and takes the last one back.
    void Play(int32_t cell);
    void Undo();

    int32_t Rows() const { return rows_; }
    int32_t Cols() const { return cols_; }
    int32_t Connect() const { return connect_; }
    int32_t MoveCount() const { return moveCount_; }
    int32_t SideToMove() const { return moveCount_ & 1; }
    int32_t LastMove() const { return moves_[moveCount_ - 1]; }
    bool Full() const { return moveCount_ == rows_ * cols_; }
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
    TCellLevel Level(int32_t cell, int32_t side) const {
        return static_cast<TCellLevel>(level_[cell][side]);
    }
    // Empty cells at least of a level for a side.
    int32_t CountAtLeast(int32_t side, TCellLevel level) const;
    // Whether a stone lies within two cells (either axis) of an empty cell.
    bool Near(int32_t cell) const { return near_[cell] != 0; }

    // The rectangle, in cells, holding every cell near a stone.
    struct TArea {
        int32_t Top, Bottom, Left, Right;  // inclusive rows and columns
    };
    TArea Area() const { return area_[moveCount_]; }

    // The line values of the empty cells for a side, the evaluation's material.
    int32_t Potential(int32_t side) const { return potential_[side]; }

    // Recounts everything from the stones alone; false when a kept count differs.
    bool Recount() const;

private:
    void RefreshLine(int32_t cell, int32_t dir);
    void AddCell(int32_t cell);
    void RemoveCell(int32_t cell);
    void Combine(int32_t cell, int32_t side);
    void MarkNear(int32_t cell, int32_t delta);
    TLineClass Compute(int32_t cell, int32_t dir, int32_t side) const;
    TLineClass Lookup(int32_t cell, int32_t dir, int32_t side);
    void MarkLines(int32_t cell, int32_t side, bool set);
    TCellLevel ComputeLevel(const uint8_t classes[4][2], int32_t side) const;

    int32_t rows_ = 0;
    int32_t cols_ = 0;
    int32_t connect_ = 5;
    int32_t moveCount_ = 0;
    uint64_t key_ = 0;
    int32_t potential_[2] = {};
    int32_t levelCount_[2][clCount] = {};
    uint8_t stone_[CellCount];
    uint8_t near_[CellCount];
    uint8_t class_[CellCount][4][2];
    // The stones and the wall around each cell along each line, as masks of
    // the 2*connect cells around it (see ClassifyMasks), kept on every move.
    struct TLineMasks {
        uint32_t Stones[2];
        uint32_t Wall;
    };
    TLineMasks masks_[CellCount][4];
    // Classes of the line masks seen so far: the same lines come back all the time.
    struct TCachedClass {
        uint64_t Key = ~uint64_t{0};
        uint8_t Class = lcNone;
    };
    static constexpr int32_t CacheSize = 1 << 16;
    TCachedClass cache_[CacheSize];
    uint8_t level_[CellCount][2];
    uint64_t zobrist_[CellCount][2];
    int32_t moves_[SearchMaxMoves];
    TArea area_[SearchMaxMoves + 1];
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

// The value of one line class in the evaluation.
int32_t LineValue(TLineClass lineClass);

}  // namespace gridmoor
