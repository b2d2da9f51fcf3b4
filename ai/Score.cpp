#include "ai/Score.h"

namespace gridmoor {

namespace {

bool TouchesTile(int32_t row, int32_t col) {
    for (int32_t dr = -1; dr <= 1; ++dr) {
        for (int32_t dc = -1; dc <= 1; ++dc) {
            if (dr == 0 && dc == 0) continue;
            if (IsInside(row + dr, col + dc) && Game.Board[row + dr][col + dc] != tileEmpty) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void ListCandidates(TCellPos list[CandidateCapacity], int32_t& count) {
    count = 0;
    for (int32_t r = 0; r < Game.SizeY; ++r) {
        for (int32_t c = 0; c < Game.SizeX; ++c) {
            if (Game.Board[r][c] == tileEmpty && TouchesTile(r, c)) {
                list[count] = TCellPos{r, c};
                ++count;
            }
        }
    }
}

int32_t Evaluate() {
    if (Game.Outcome == goWon) {
        // The winning move passed the turn to the loser.
        return Game.CurrentPlayer == Game.AISide ? -WinScore : WinScore;
    }
    const int32_t own = Game.AISide;
    const int32_t other = own ^ 1;
    int32_t sum = 0;
    for (int32_t length = 0; length <= 8; ++length) {
        sum += OwnRunWeight[length] * Game.RunCount[own][length] -
               OppRunWeight[length] * Game.RunCount[other][length];
    }
    if (sum > ScoreLimit) return ScoreLimit;
    if (sum < -ScoreLimit) return -ScoreLimit;
    return sum;
}

}  // namespace gridmoor
