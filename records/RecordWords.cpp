/*
 * Turns seats, beginning tiles and results into words and back, and checks a record's settings
 * against their ranges. Both directions share the same tables, where a word's position is its
 * numeric value, so a value that has a word reads back unchanged. An unknown word is only a false
 * return, while a setting out of range throws ERecordError.
 */
#include "records/RecordWords.h"

#include <iterator>

#include "game/Settings.h"
#include "records/TextLines.h"
#include "text/Words.h"

namespace gridmoor {

namespace {

// Order matters in these tables: moving or inserting a word changes which number it reads and
// writes as.
constexpr std::string_view SeatWords[] = {"human", "COM1", "COM2"};
// Kept out of SeatWords because it has no number of its own: it stands for ptCOM2 plus a flag.
constexpr std::string_view StrongSeatWord = "strong";
constexpr std::string_view TileWords[] = {"cross", "circle"};
constexpr std::string_view ResultWords[] = {"unfinished", "cross wins", "circle wins", "draw"};

// On failure `index` is left untouched, so callers must look at the return value first.
template <size_t N>
bool FindWord(const std::string_view (&words)[N], std::string_view word, int32_t& index) {
    for (size_t i = 0; i < N; ++i) {
        if (EqualsNoCase(words[i], word)) {
            index = static_cast<int32_t>(i);
            return true;
        }
    }
    return false;
}

// A value outside the table gives "?" instead of reading past its end, so error texts can name bad
// values.
template <size_t N>
std::string_view WordOf(const std::string_view (&words)[N], int64_t index) {
    return index >= 0 && index < static_cast<int64_t>(N) ? words[index] : "?";
}

// The words of `text` with single spaces between them.
std::string SingleSpaced(std::string_view text) {
    std::string result;
    auto [word, rest] = SplitWord(text);
    while (!word.empty()) {
        result.append(result.empty() ? "" : " ").append(word);
        const auto next = SplitWord(rest);
        word = next.first;
        rest = next.second;
    }
    return result;
}

}  // namespace

std::string_view SeatWord(int32_t playerType, bool strong) {
    // The flag counts only for COM2; any other seat keeps its plain word even when marked strong.
    return strong && playerType == ptCOM2 ? StrongSeatWord : WordOf(SeatWords, playerType);
}
std::string_view TileWord(int32_t beginTile) { return WordOf(TileWords, beginTile); }
std::string_view ResultWord(TRecordResult result) {
    return WordOf(ResultWords, static_cast<int64_t>(result));
}

bool ParseSeat(std::string_view word, int32_t& playerType, bool& strong) {
    // Written even when the word turns out to be unknown, unlike `playerType`.
    strong = EqualsNoCase(word, StrongSeatWord);
    if (strong) {
        playerType = ptCOM2;
        return true;
    }
    return FindWord(SeatWords, word, playerType);
}

bool ParseTile(std::string_view word, int32_t& beginTile) {
    return FindWord(TileWords, word, beginTile);
}

bool ParseResult(std::string_view words, TRecordResult& result) {
    int32_t index = 0;
    // Result words may hold a space, so " Cross   WINS" becomes "Cross WINS" and matches index 1.
    if (!FindWord(ResultWords, SingleSpaced(words), index)) return false;
    result = static_cast<TRecordResult>(index);
    return true;
}

// The value is 64-bit so that a number too big for int32_t is still compared and reported whole.
void CheckRange(std::string_view name, int64_t value, int32_t low, int32_t high, int32_t line,
                std::string_view written) {
    if (value >= low && value <= high) return;
    const std::string shown = written.empty() ? std::to_string(value) : Excerpt(written);
    throw ERecordError(line, std::string(name) + " must be from " + std::to_string(low) + " to " +
                                 std::to_string(high) + ", not " + shown);
}

void CheckRecordSettings(const TGameRecord& record) {
    CheckRange("rows", record.SizeY, MinSizeY, MaxSizeY, 0);
    CheckRange("columns", record.SizeX, MinSizeX, MaxSizeX, 0);
    CheckRange("connect", record.ConnectLength, MinConnectLength, MaxConnectLength, 0);
    CheckRange("begin", record.BeginTile, MinBeginTile, MaxBeginTile, 0);
    CheckRange("seat1", record.PlayerType[0], MinPlayerType, MaxPlayerType, 0);
    CheckRange("seat2", record.PlayerType[1], MinPlayerType, MaxPlayerType, 0);
    // Runs after the seat ranges, so the seat named in this error has a valid type.
    for (const int32_t player : {0, 1}) {
        if (record.Strong[player] && record.PlayerType[player] != ptCOM2)
            throw ERecordError(0, "seat" + std::to_string(player + 1) +
                                      " is strong, so it must be COM2, not " +
                                      std::string(SeatWord(record.PlayerType[player])));
    }
    CheckRange("result", static_cast<int64_t>(record.Result),
               static_cast<int32_t>(TRecordResult::Unfinished),
               static_cast<int32_t>(TRecordResult::Draw), 0);
}

}  // namespace gridmoor
