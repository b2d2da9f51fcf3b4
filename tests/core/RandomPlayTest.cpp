// Long seeded random walks of placements and take-backs on random boards:
// after every step the record must satisfy its invariants, the run counts
// must equal a fresh count, and the outcome must match a direct look at the
// lines through the last tile.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ai/Score.h"
#include "game/Directions.h"
#include "game/GameState.h"
#include "game/Moves.h"
#include "game/RunStats.h"
#include "game/Settings.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/Candidates.h"
#include "tools/Invariants.h"

namespace gridmoor {
namespace {

// The first rule the record breaks, or "" when it keeps all of them.
std::string BrokenInvariant() {
    const char* broken = FirstBrokenInvariant();
    return broken == nullptr ? "" : broken;
}

// Whether a tile sits on one of the eight cells around (row, col).
bool TouchesTile(int32_t row, int32_t col) {
    for (int32_t dr = -1; dr <= 1; ++dr) {
        for (int32_t dc = -1; dc <= 1; ++dc) {
            if ((dr != 0 || dc != 0) && IsInside(row + dr, col + dc) &&
                Game.Board[row + dr][col + dc] != tileEmpty) {
                return true;
            }
        }
    }
    return false;
}

// ListCandidates against a plain look at the eight neighbours of every empty cell.
std::string WrongCandidates() {
    const std::vector<TCellPos> listed = test::CandidatesNow();
    const auto count = static_cast<int32_t>(listed.size());
    int32_t next = 0;
    for (int32_t r = 0; r < Game.SizeY; ++r) {
        for (int32_t c = 0; c < Game.SizeX; ++c) {
            if (Game.Board[r][c] != tileEmpty || !TouchesTile(r, c)) continue;
            if (next >= count || listed[next] != TCellPos{r, c}) {
                std::ostringstream out;
                out << "candidate " << next << " should be " << TCellPos{r, c};
                return out.str();
            }
            ++next;
        }
    }
    return next == count ? "" : "more candidates listed than there are";
}

int32_t LikeCellsBeyond(TCellPos cell, int32_t dr, int32_t dc) {
    const int32_t tile = Game.Board[cell.Row][cell.Col];
    int32_t n = 0;
    for (int32_t r = cell.Row + dr, c = cell.Col + dc; IsInside(r, c) && Game.Board[r][c] == tile;
         r += dr, c += dc)
        ++n;
    return n;
}

// After a placement: LastMaxRun, Outcome and WinLine against the lines through the new tile.
std::string WrongOutcome() {
    const TCellPos last = Game.Moves[Game.MoveCount - 1];
    const int32_t length = Game.ConnectLength;
    int32_t longest = 0;
    int winDirection = -1;
    int32_t winBackward = 0;
    for (int d = 0; d < 4; ++d) {
        const Direction dir = LineDirections[d];
        const int32_t backward = LikeCellsBeyond(last, -dir.RowStep, -dir.ColStep);
        const int32_t run = backward + 1 + LikeCellsBeyond(last, dir.RowStep, dir.ColStep);
        longest = std::max(longest, run);
        if (run >= length && winDirection < 0) {
            winDirection = d;
            winBackward = backward;
        }
    }
    if (Game.LastMaxRun != longest)
        return "LastMaxRun " + std::to_string(Game.LastMaxRun) + ", longest run " +
               std::to_string(longest);
    const bool full = Game.MoveCount == int32_t{Game.SizeY} * Game.SizeX;
    const int32_t outcome = winDirection >= 0 ? goWon : full ? goDrawn : goPlaying;
    if (Game.Outcome != outcome)
        return "Outcome " + std::to_string(Game.Outcome) + ", expected " + std::to_string(outcome);
    if (outcome != goWon) return "";
    // The first cells of the line inside the window of 2L - 1 cells around the new tile.
    const Direction dir = LineDirections[winDirection];
    const int32_t first = -std::min(winBackward, length - 1);
    for (int32_t i = 0; i < length; ++i) {
        const TCellPos expected{last.Row + (first + i) * dir.RowStep,
                                last.Col + (first + i) * dir.ColStep};
        if (!(Game.WinLine[i] == expected)) {
            std::ostringstream out;
            out << "WinLine[" << i << "] " << Game.WinLine[i] << ", expected " << expected;
            return out.str();
        }
    }
    return "";
}

// Whether column `col` holds a candidate, by the plain look.
bool ColumnHasCandidate(int32_t col) {
    for (int32_t r = 0; r < Game.SizeY; ++r) {
        if (Game.Board[r][col] == tileEmpty && TouchesTile(r, col)) return true;
    }
    return false;
}

struct Walk {
    std::mt19937 Random;
    // Checked steps on full-width boards with a candidate in the first, and in the last, column.
    int32_t EdgeCandidateSteps[2] = {0, 0};

    int32_t Between(int32_t low, int32_t high) {
        return std::uniform_int_distribution<int32_t>(low, high)(Random);
    }

    // Full width is forced for some games: at 64 columns a row fills its whole
    // occupancy word, and a uniform draw reaches that size too seldom.
    void StartRandomGame(bool fullWidth = false) {
        TSettings settings = CurrentSettings();
        settings.SizeY = Between(MinSizeY, MaxSizeY);
        settings.SizeX = fullWidth ? MaxSizeX : Between(MinSizeX, MaxSizeX);
        settings.ConnectLength = Between(MinConnectLength, MaxConnectLength);
        settings.BeginTile = Between(MinBeginTile, MaxBeginTile);
        StoreSettings(settings);
        ClearGame();
    }

    void PlaceOnRandomEmptyCell() {
        for (;;) {
            const int32_t r = Between(0, Game.SizeY - 1);
            const int32_t c = Between(0, Game.SizeX - 1);
            if (Game.Board[r][c] != tileEmpty) continue;
            PlaceTile(r, c);
            return;
        }
    }

    // One step: place while the game goes on (mostly), else take back.
    void Step() {
        const bool place = Game.Outcome == goPlaying && (Game.MoveCount == 0 || Between(0, 9) < 7);
        if (place) {
            PlaceOnRandomEmptyCell();
            ASSERT_EQ(WrongOutcome(), "") << test::BoardText();
        } else {
            const int32_t lastMaxRun = Game.LastMaxRun;
            TakeBack();
            ASSERT_EQ(Game.Outcome, goPlaying);
            ASSERT_EQ(Game.LastMaxRun, lastMaxRun) << "removing a tile leaves LastMaxRun alone";
        }
        ASSERT_EQ(BrokenInvariant(), "") << test::BoardText();
        ASSERT_EQ(WrongCandidates(), "") << test::BoardText();
        if (Game.SizeX == MaxSizeX) {
            EdgeCandidateSteps[0] += ColumnHasCandidate(0);
            EdgeCandidateSteps[1] += ColumnHasCandidate(MaxSizeX - 1);
        }
    }

    // Some placements, then as many take-backs: everything comes back.
    void RoundTrip() {
        static PositionSnapshot before;  // static: it holds the whole declared board
        TakeSnapshot(before);
        const int32_t wanted = Between(1, 30);
        int32_t placed = 0;
        while (placed < wanted && Game.Outcome == goPlaying) {
            PlaceOnRandomEmptyCell();
            ++placed;
        }
        while (placed-- > 0) TakeBack();
        ASSERT_EQ(FirstChangeSince(before), nullptr) << test::BoardText();
    }
};

TEST(RandomPlay, EveryStepKeepsTheRecordConsistent) {
    Walk walk{std::mt19937(20240611u)};
    int32_t wins = 0, draws = 0, longestGame = 0;
    for (int game = 0; game < 40; ++game) {
        walk.StartRandomGame(game % 5 == 0);
        for (int step = 0; step < 700; ++step) {
            ASSERT_NO_FATAL_FAILURE(walk.Step()) << "game " << game << ", step " << step;
            if (Game.Outcome == goWon) ++wins;
            if (Game.Outcome == goDrawn) ++draws;
            longestGame = std::max(longestGame, Game.MoveCount);
            if (step % 50 == 49 && Game.Outcome == goPlaying) {
                ASSERT_NO_FATAL_FAILURE(walk.RoundTrip());
            }
        }
    }
    // The walk must reach the interesting states for the checks to mean anything.
    EXPECT_GT(wins, 20);
    EXPECT_GT(longestGame, 300);
    EXPECT_GT(walk.EdgeCandidateSteps[0], 2000);
    EXPECT_GT(walk.EdgeCandidateSteps[1], 2000);
    RecordProperty("wins", wins);
    RecordProperty("draws", draws);
    RecordProperty("firstColumnCandidateSteps", walk.EdgeCandidateSteps[0]);
    RecordProperty("lastColumnCandidateSteps", walk.EdgeCandidateSteps[1]);
}

// Small boards filled to the last cell, so that draws and wins on the last cell occur.
TEST(RandomPlay, FillingSmallBoardsReachesDraws) {
    Walk walk{std::mt19937(77u)};
    int32_t draws = 0;
    for (int game = 0; game < 8; ++game) {
        walk.StartRandomGame();
        TSettings settings = CurrentSettings();
        settings.SizeY = MinSizeY;
        settings.SizeX = MinSizeX;
        settings.ConnectLength = MaxConnectLength;
        StoreSettings(settings);
        ClearGame();
        for (int attempt = 0; attempt < 5000 && Game.MoveCount < MinSizeY * MinSizeX; ++attempt) {
            if (Game.Outcome == goWon) {
                TakeBack();  // try another cell instead of the winning one
                ASSERT_EQ(BrokenInvariant(), "") << test::BoardText();
            }
            walk.PlaceOnRandomEmptyCell();
            ASSERT_EQ(WrongOutcome(), "") << test::BoardText();
            ASSERT_EQ(BrokenInvariant(), "") << test::BoardText();
        }
        if (Game.Outcome == goDrawn) ++draws;
    }
    EXPECT_GT(draws, 0);
    RecordProperty("draws", draws);
}

}  // namespace
}  // namespace gridmoor
