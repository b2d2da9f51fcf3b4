/*
 * Plays one game of the searcher against itself and turns its quiet positions into samples. The
 * board and the move list must stay in step: the searcher thinks on the list, while wins,
 * quietness and a full board are read from the board. Each turn's score is noted as the game goes,
 * but positions are built only after the end, when the result is known.
 */
#include "tune/TuneGames.h"

#include <algorithm>
#include <memory>

#include "search/Random.h"
#include "search/SearchBoard.h"

namespace gridmoor {

namespace {

bool Quiet(const TSearchBoard& board) {
    return board.CountAtLeast(0, clFour) == 0 && board.CountAtLeast(1, clFour) == 0;
}

// Stones on random empty cells of a square around the centre, the sides in
// turn, none of them completing a line.
void PlayOpening(const TTuneGameOptions& options, uint64_t number, TSearchBoard& board,
                 TSearchPosition& position) {
    // The product wraps and sets the seeds far apart: with a plain sum, seed 1 game 2 and seed 2
    // game 1 would share an opening.
    TSearchRandom random(options.Seed * 0x9E3779B97F4A7C15ull + number);
    // Four stones on 20 rows give a reach of 4, so rows 6 to 14.
    const int32_t reach = std::max(2, options.OpeningStones);
    const int32_t top = std::max(0, options.Rows / 2 - reach);
    const int32_t left = std::max(0, options.Cols / 2 - reach);
    const int32_t height = std::min(options.Rows - top, 2 * reach + 1);
    const int32_t width = std::min(options.Cols - left, 2 * reach + 1);
    // The cap on tries ends the loop when cells run out; the opening then has fewer stones.
    for (int32_t placed = 0, tries = 0; placed < options.OpeningStones && tries < 10000; ++tries) {
        const int32_t row = top + static_cast<int32_t>(random.Next() % height);
        const int32_t col = left + static_cast<int32_t>(random.Next() % width);
        const int32_t cell = TSearchBoard::CellOf(row, col);
        if (!board.IsEmpty(cell) || board.Level(cell, board.SideToMove()) == clWin) continue;
        board.Play(cell);
        position.Add(row, col);
        ++placed;
    }
}

}  // namespace

TTuneGame PlayTuneGame(TSearcher& searcher, TSearchBoard& board, const TTuneGameOptions& options,
                       uint64_t number, std::vector<TTunePosition>& positions) {
    struct TPly {
        int32_t Moves;  // stones before the move
        int32_t Score;
        bool Quiet;
    };
    const auto position = std::make_unique<TSearchPosition>();
    position->Rows = options.Rows;
    position->Cols = options.Cols;
    position->ConnectLength = options.Connect;
    board.Reset(options.Rows, options.Cols, options.Connect);
    searcher.Clear();
    PlayOpening(options, number, board, *position);

    TTuneGame game;
    std::vector<TPly> plies;
    const TSearchLimits limits{0, options.Nodes, 0};
    while (!board.Full()) {
        const TSearchResult result = searcher.Think(*position, limits, nullptr);
        // Noted before the move is played, so the score and quietness belong to the position
        // searched.
        plies.push_back({position->MoveCount, result.Score, Quiet(board)});
        const int32_t side = board.SideToMove();
        const int32_t cell = TSearchBoard::CellOf(result.Move.Row, result.Move.Col);
        const bool wins = board.Level(cell, side) == clWin;
        board.Play(cell);
        position->Add(result.Move.Row, result.Move.Col);
        if (wins) {
            game.Winner = side;
            break;
        }
    }
    game.Moves = position->MoveCount;

    std::vector<const TPly*> chosen;
    // With 40 moves and SkipLast 6, positions of up to 34 stones stay. The pointers hold because
    // plies no longer grows.
    for (const TPly& ply : plies)
        if (ply.Quiet && ply.Moves <= game.Moves - options.SkipLast) chosen.push_back(&ply);
    const size_t count = chosen.size();
    const size_t keep = options.PerGame > 0 ? std::min<size_t>(options.PerGame, count) : count;
    for (size_t i = 0; i < keep; ++i) {
        // Keeping 4 of 10 takes indices 0, 2, 5 and 7.
        const TPly& ply = *chosen[i * count / keep];
        TTunePosition kept{options.Rows, options.Cols, options.Connect, 0.5, ply.Score, {}};
        kept.Moves.assign(position->Moves, position->Moves + ply.Moves);
        // Stones alternate from side 0, so an even count means side 0 is to move.
        const int32_t side = ply.Moves % 2;
        if (game.Winner >= 0) kept.Result = game.Winner == side ? 1.0 : 0.0;
        positions.push_back(std::move(kept));
    }
    return game;
}

}  // namespace gridmoor
