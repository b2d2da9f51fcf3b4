// A finished or unfinished game as a record keeps it: the board it was played
// on, the seats, the stated result and the moves in order. Read from and
// written to text by RecordText.h (our own format) and PsqText.h (the
// tournament archives' format); checked against the rules by Replay.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/Exception.h"
#include "game/GameState.h"

namespace gridmoor {

// The largest record or PSQ file that is read: a game on the largest board takes a few
// kilobytes, so a larger file is refused before it is read. Files of many games (SGF
// collections, opening lists) are read whole within the same bound.
constexpr uint64_t MaxGameFileSize = 16 * 1024 * 1024;

// The result a record states, told from the side of the tiles.
enum class TRecordResult : int32_t {
    Unfinished,
    CrossWins,
    CircleWins,
    Draw,
};

// What a PSQ file tells beside the moves, as the classic manager of the genre
// reads and writes it; only PSQ keeps it. Both seats in move order.
struct TPsqFooter {
    // The header's A:B: 0 for a seat the manager cannot run (a person, COM1,
    // COM2), else its time level plus 1 (PsqTimeLevel in records/PsqText.h).
    int64_t Levels[2] = {0, 0};
    std::vector<std::string> Programs;  // the name lines after the moves, at most two
    // The game's end code: -1 not over (or saved from a window), 0 a normal
    // end, 15 a loss on time, -2 an error; none when the file gives none.
    std::optional<int64_t> EndCode;

    bool operator==(const TPsqFooter&) const = default;
};

struct TGameRecord {
    int32_t SizeY = 0;
    int32_t SizeX = 0;
    int32_t ConnectLength = 0;
    int32_t BeginTile = btCross;
    int32_t PlayerType[2] = {ptHuman, ptHuman};  // seat 0 moves first
    TRecordResult Result = TRecordResult::Unfinished;
    std::vector<TCellPos> Moves;        // counted from 0, as in Game
    std::vector<std::string> Comments;  // kept as read, written back as comments
    TPsqFooter Psq;
    // A COM2 seat that the strong level played; our format alone keeps it.
    bool Strong[2] = {false, false};

    bool operator==(const TGameRecord&) const = default;
};

// A record that cannot be read: the line it was found on (counted from 1;
// 0 for the record as a whole) and what is wrong, in words for a person.
class ERecordError : public Exception {
public:
    ERecordError(int32_t line, const std::string& reason);
    int32_t Line() const { return line_; }
    std::string Reason() const { return reason_; }

private:
    int32_t line_;
    std::string reason_;
};

}  // namespace gridmoor
