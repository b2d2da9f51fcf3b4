// SGF, the form command-line match managers of the genre write games in: a
// collection of game trees "(;FF[4]GM[4]SZ[20]RU[0]PB[..]PW[..]RE[..];B[jn];W[hi]...)".
// B moves first; a cell is two letters from the top left, the column first,
// a-z for 0-25 and A-Z for 26-51. Only lines of five or more are played.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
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

struct TRecordLines;

// A replay that gives the result a game's moves reach, naming their lines.
using TSgfReplay = std::function<TRecordResult(const TGameRecord&, const TRecordLines*)>;
// Takes a game read, with its number in the collection (from 1).
using TSgfTake = std::function<void(TSgfGame&&, size_t number)>;

// Every game of the collection in order, each checked whole by `replay` and handed to
// `take`; the number of games. ERecordError names the line, and the game when there are
// several; nothing is read into a game before the whole text's syntax is checked. Only what
// a game is made of is kept (no comment but the opening marks), and a game only until
// `take` returns, so that a collection takes little more memory than its text. Variations
// follow the first; a game that begins inside another's tree (one broken off, with another
// appended after it) is refused with the line where it begins.
size_t ReadSgfGames(std::string_view text, const TSgfReplay& replay, const TSgfTake& take);

// Every game, as ReadSgfGames with a replay on a scratch game.
std::vector<TSgfGame> ReadSgfText(std::string_view text);

// Game `loaded` (from 1) alone, every game checked by `replay`, that one last: a loader's
// replay on Game, so that the game it loads is replayed once and left there. Nothing when
// there is no such game; `count` the games of the collection.
std::optional<TSgfGame> ReadSgfGame(std::string_view text, int32_t loaded, const TSgfReplay& replay,
                                    size_t& count);

// One game in the form match managers write, lines ending in LF: the root
// node (PB, PW, RE and TE when given), the moves (the first OpeningMoves with
// C[opening move]). Needs lines of five and a board of at most 26 columns and
// 26 rows (ERecordError otherwise).
std::string WriteSgfText(const TSgfGame& game);

}  // namespace gridmoor
