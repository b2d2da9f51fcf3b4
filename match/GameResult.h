// What one game of a match came to, and its one-line form: the worker process
// that judged the game sends it to the match, and the results file holds one
// line of it per game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gridmoor {

// The thinking time of one engine in one game or a whole match.
struct TMoveTimes {
    int64_t Moves = 0;
    int64_t TotalUs = 0;
    int64_t MaxUs = 0;
    int64_t Late = 0;  // replies after the turn time, within the tolerance

    void Add(int64_t us);
    void Add(const TMoveTimes& other);
    bool operator==(const TMoveTimes&) const = default;
};

// How a game ended: a line or a full board, or the loser's fault.
enum class TGameEnd : int32_t {
    Line,
    FullBoard,
    NoReply,       // nothing within the turn time (and the tolerance)
    OutOfTime,     // the game time ran out
    Crashed,       // the engine closed its output or exited
    Garbled,       // a reply that is no move, or a line too long
    OffBoard,      // a move off the board
    Occupied,      // a move on a stone
    RefusedStart,  // anything but OK to START
    CannotStart,   // the program could not be run
};

struct TGameResult {
    int32_t Number = 0;       // counted from 1
    int32_t FirstEngine = 0;  // the engine (0 or 1) on the seat that places the first stone
    int32_t Winner = -1;      // the engine that won; -1 for a draw
    TGameEnd End = TGameEnd::Line;
    std::string Detail;     // the line's length, or the fault's particulars
    int32_t MoveCount = 0;  // stones on the board at the end, the opening's included
    std::string Opening;    // its stones as "x,y x,y ..."
    TMoveTimes Times[2];    // by engine
    int32_t LogLine = 0;    // the conversation log's line that shows the fault, 0 for none

    bool operator==(const TGameResult&) const = default;
};

// Lost by the loser's fault, not by a line or a full board.
bool IsFault(TGameEnd end);

// "line of 5", "full board", "no reply within 200 ms", "garbled reply: '7 7'", ...
std::string GameEndText(TGameEnd end, const std::string& detail);
std::string GameEndText(const TGameResult& result);

// One line of fields split by tabs, without line breaks: number, opening, first
// engine, winner (1, 2, or 0 for a draw), end, detail, stones, then for each engine its
// total time in microseconds, moves, largest time and late replies, and the log line.
std::string ResultLine(const TGameResult& result);

// The names of ResultLine's fields, for the results file's header.
extern const char* const ResultLineFields;

// The result a ResultLine holds; nothing for a line that is not one.
std::optional<TGameResult> ParseResultLine(std::string_view line);

}  // namespace gridmoor
