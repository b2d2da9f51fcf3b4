// COM2's root choice worked out by brute force, for the tests: every candidate
// of the player to move scored by its worst reply, each reply scored with
// Evaluate. Needs AISide and SearchDepth set as ChooseMove sets them.
#pragma once

#include <algorithm>
#include <vector>

#include "ai/Score.h"
#include "game/GameState.h"
#include "game/Moves.h"
#include "tests/support/Candidates.h"

namespace gridmoor::test {

// The score after each reply of the player to move, in list order.
inline std::vector<int32_t> ReplyScores() {
    std::vector<int32_t> scores;
    for (const TCellPos reply : CandidatesNow()) {
        PlaceTile(reply.Row, reply.Col);
        scores.push_back(Evaluate());
        TakeBack();
    }
    return scores;
}

// The root's best score and the candidates that reach it, in list order.
struct Com2Root {
    int32_t Best = -WinScore;
    std::vector<TCellPos> Cells;
};

// What a two-ply root makes of each candidate: `cutAtBest` stops a candidate's replies at the
// first one that scores at most the best so far, as COM2's search does; without it the root
// is exact.
inline Com2Root Com2RootChoice(bool cutAtBest) {
    Com2Root root;
    for (const TCellPos cell : CandidatesNow()) {
        PlaceTile(cell.Row, cell.Col);
        int32_t score = WinScore;
        if (Game.Outcome != goPlaying) {
            score = Evaluate();
        } else {
            for (const int32_t reply : ReplyScores()) {
                score = std::min(score, reply);
                if (cutAtBest && score <= root.Best) break;
            }
        }
        TakeBack();
        if (score > root.Best) {
            root.Best = score;
            root.Cells.clear();
        }
        if (score == root.Best) root.Cells.push_back(cell);
    }
    return root;
}

}  // namespace gridmoor::test
