/*
 * Turns positions into lines of text and back, and sets a board to a position. ReadTuneData cuts
 * the text into lines and hands each to ReadLine, which takes the words off the front one at a
 * time and plays the moves on one board, reset for each line. TuneLine writes the fields in the
 * order ReadLine takes them, so the two must change together. ReplayPosition plays the moves
 * unchecked and relies on the checks made while reading.
 */
#include "tune/TuneData.h"

#include <memory>
#include <optional>

#include "search/SearchBoard.h"
#include "text/Integer.h"
#include "text/Words.h"

namespace gridmoor {

namespace {

// Shortens the caller's view past the word, so the order of the calls is the order of the fields.
std::string_view NextWord(std::string_view& rest) {
    const auto [word, after] = SplitWord(rest);
    rest = after;
    return word;
}

// The text must match exactly: "1.0" is refused. All three values are exact as doubles, so
// TuneLine can compare them with ==.
std::optional<double> ParseResult(std::string_view word) {
    if (word == "1") return 1.0;
    if (word == "0.5") return 0.5;
    if (word == "0") return 0.0;
    return std::nullopt;
}

// "row,col" on a board of the size.
std::optional<TSearchMove> ParseMove(std::string_view word, int32_t rows, int32_t cols) {
    const size_t comma = word.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<int32_t> row = ParseInteger<int32_t>(word.substr(0, comma), 0, rows - 1);
    const std::optional<int32_t> col = ParseInteger<int32_t>(word.substr(comma + 1), 0, cols - 1);
    if (!row || !col) return std::nullopt;
    return TSearchMove{*row, *col};
}

// One line as a position, checked by playing it on the board; the reason when it is wrong.
std::string ReadLine(std::string_view line, TSearchBoard& board, TTunePosition& position) {
    const std::optional<int32_t> rows =
        ParseInteger<int32_t>(NextWord(line), SearchMinRows, SearchMaxRows);
    const std::optional<int32_t> cols =
        ParseInteger<int32_t>(NextWord(line), SearchMinCols, SearchMaxCols);
    const std::optional<int32_t> connect =
        ParseInteger<int32_t>(NextWord(line), SearchMinConnect, SearchMaxConnect);
    if (!rows || !cols || !connect)
        return "the size is rows 16-32, columns 16-64 and a line of 4-8";
    const std::optional<double> result = ParseResult(NextWord(line));
    if (!result) return "the result is 1, 0.5 or 0";
    const std::optional<int32_t> score =
        ParseInteger<int32_t>(NextWord(line), -SearchWinScore, SearchWinScore);
    if (!score) return "the score is a whole number from -30000 to 30000";
    position = {*rows, *cols, *connect, *result, *score, {}};
    board.Reset(*rows, *cols, *connect);
    for (std::string_view word = NextWord(line); !word.empty(); word = NextWord(line)) {
        // Moves holds only the accepted moves, so its size plus one is this move's number, counted
        // from 1.
        const std::string number = std::to_string(position.Moves.size() + 1);
        const std::optional<TSearchMove> move = ParseMove(word, *rows, *cols);
        if (!move) return "move " + number + " is no row,column of the board";
        const int32_t cell = TSearchBoard::CellOf(move->Row, move->Col);
        if (!board.IsEmpty(cell)) return "move " + number + " is on a taken cell";
        // Asked before the stone is played, while the cell is still empty and the side to move is
        // the one playing it.
        if (board.Level(cell, board.SideToMove()) == clWin)
            return "move " + number + " completes a line";
        board.Play(cell);
        // Tested after the play, so a move that takes the last empty cell fails the line.
        if (board.Full()) return "the board is full";
        position.Moves.push_back(*move);
    }
    return {};
}

}  // namespace

std::string TuneLine(const TTunePosition& position) {
    std::string line = std::to_string(position.Rows) + ' ' + std::to_string(position.Cols) + ' ' +
                       std::to_string(position.Connect) + ' ';
    line += position.Result == 1.0 ? "1" : position.Result == 0.0 ? "0" : "0.5";
    line += ' ' + std::to_string(position.Score);
    for (const TSearchMove& move : position.Moves)
        line += ' ' + std::to_string(move.Row) + ',' + std::to_string(move.Col);
    return line + '\n';
}

bool ReadTuneData(std::string_view text, std::vector<TTunePosition>& positions,
                  std::string& error) {
    const auto board = std::make_unique<TSearchBoard>(1);
    for (int32_t number = 1; !text.empty(); ++number) {
        // Without a line end, find gives npos and the minimum gives the rest of the text, so an
        // unended last line is read too.
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = Trim(text.substr(0, end), " \t\r");
        // Capped for that last line: with "ab" left, end is 2 and 2 characters go, not 3.
        text.remove_prefix(std::min(end + 1, text.size()));
        // The loop still counts a skipped line, so the number in an error is the line's place in
        // the text.
        if (line.empty() || line[0] == '#') continue;
        TTunePosition position;
        error = ReadLine(line, *board, position);
        if (!error.empty()) {
            error = "line " + std::to_string(number) + ": " + error;
            return false;
        }
        positions.push_back(std::move(position));
    }
    return true;
}

void ReplayPosition(const TTunePosition& position, TSearchBoard& board) {
    board.Reset(position.Rows, position.Cols, position.Connect);
    for (const TSearchMove& move : position.Moves)
        board.Play(TSearchBoard::CellOf(move.Row, move.Col));
}

}  // namespace gridmoor
