// What one game of a match came to, and its one-line form on the pipe from
// the worker process that judged it.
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

    void Add(int64_t us);
    void Add(const TMoveTimes& other);
    bool operator==(const TMoveTimes&) const = default;
};

struct TGameResult {
    int32_t Number = 0;       // counted from 1
    int32_t FirstEngine = 0;  // the engine (0 or 1) on the seat that places the first stone
    int32_t Winner = -1;      // the engine that won; -1 for a draw
    bool Forfeit = false;     // lost by the loser's fault (Reason says which), not by a line
    bool OnTime = false;      // the forfeit was a reply too late
    int32_t Stones = 0;       // on the board at the end, the opening's included
    std::string Reason;       // "line of 5", "full board", or the loser's fault
    TMoveTimes Times[2];      // by engine

    bool operator==(const TGameResult&) const = default;
};

// One line without line breaks; the reason comes last.
std::string ResultLine(const TGameResult& result);

// The result a ResultLine holds; nothing for a line that is not one.
std::optional<TGameResult> ParseResultLine(std::string_view line);

}  // namespace gridmoor
