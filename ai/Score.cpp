/*
 * Gathers the candidate walk into an array and scores a position from its run counts, keeping
 * undecided scores apart from won and lost ones.
 */
#include "ai/Score.h"

#include "ai/Candidates.h"

namespace gridmoor {

void ListCandidates(TCellPos list[CandidateCapacity], int32_t& count) {
    count = 0;
    CandidateCursor cursor;
    for (TCellPos cell; cursor.Next(cell);) list[count++] = cell;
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
        // One own run of 4 against one opposing run of 3 gives 50 - 50 = 0.
        sum += OwnRunWeight[length] * Game.RunCount[own][length] -
               OppRunWeight[length] * Game.RunCount[other][length];
    }
    // Clamped one short of WinScore, so that many runs together cannot pass for a won game.
    if (sum > ScoreLimit) return ScoreLimit;
    if (sum < -ScoreLimit) return -ScoreLimit;
    return sum;
}

}  // namespace gridmoor
