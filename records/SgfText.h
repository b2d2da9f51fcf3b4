// SGF, the form command-line match managers of the genre write games in: a
// collection of game trees "(;FF[4]GM[4]SZ[20]RU[0]PB[..]PW[..]RE[..];B[jn];W[hi]...)".
// B moves first; a cell is two letters from the top left, the column first,
// a-z for 0-25 and A-Z for 26-51. Only lines of five or more are played.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/GameRecord.h"

namespace gridmoor {

// One game of a collection: its record, checked by replay (the result is what
// the moves give), and what its root node tells beside the moves.
struct TSgfGame {
    TGameRecord Record;
    std::string Black;        // PB
    std::string White;        // PW
    std::string Result;       // RE, as written: information, never checked
    std::string Termination;  // TE
    size_t OpeningMoves = 0;  // the leading moves marked C[opening move]

    bool operator==(const TSgfGame&) const = default;
};

// True when the text, past blanks, line ends and a byte order mark, begins with "(".
bool LooksLikeSgf(std::string_view text);

// Every game of the collection, each checked whole; ERecordError names the
// line, and the game when there are several. Variations follow the first.
std::vector<TSgfGame> ReadSgfText(std::string_view text);

struct TRecordLines;

// A replay that gives the result a game's moves reach, naming their lines.
using TSgfReplay = std::function<TRecordResult(const TGameRecord&, const TRecordLines*)>;

// As ReadSgfText, with every game checked by `replay` in place of a replay on
// a scratch game, game `loaded` (counted from 1) last: a loader's replay on
// Game, so that the game it loads is replayed once and left there.
std::vector<TSgfGame> ReadSgfText(std::string_view text, int32_t loaded, const TSgfReplay& replay);

// One game in the form match managers write, lines ending in LF: the root
// node (PB, PW, RE and TE when given), the moves (the first OpeningMoves with
// C[opening move]). Needs lines of five and a board of at most 26 columns and
// 26 rows (ERecordError otherwise).
std::string WriteSgfText(const TSgfGame& game);

}  // namespace gridmoor
