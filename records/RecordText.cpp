/*
 * Reads and writes the line-based record format, and picks the reader for a game text by how it
 * begins: SGF, then PSQ, otherwise this format. The record reader goes through the lines once,
 * header keys before moves, and fills the record together with the line each move stood on.
 * Parsing checks form and ranges only; a replay afterwards puts the moves to the rules and uses
 * those line numbers in its errors.
 */
#include "records/RecordText.h"

#include <iterator>
#include <optional>

#include "game/Settings.h"
#include "records/PsqText.h"
#include "records/RecordLines.h"
#include "records/RecordWords.h"
#include "records/Replay.h"
#include "records/SgfText.h"
#include "records/TextLines.h"
#include "text/CellText.h"
#include "text/Integer.h"
#include "text/Words.h"

namespace gridmoor {

namespace {

constexpr std::string_view FormatName = "gridmoor-record";
constexpr std::string_view FormatVersion = "1";

// The header keys, in the order the writer gives them.
enum EKey : size_t { keyRows, keyColumns, keyConnect, keyBegin, keySeat1, keySeat2, keyResult };
// Indexed by EKey, as are KeyRequired and the reader's keyLine_, so a new key needs its place in
// the enum and in both tables.
constexpr std::string_view KeyNames[] = {"rows",  "columns", "connect", "begin",
                                         "seat1", "seat2",   "result"};
// The begin and seat keys may be missing; the record then keeps its defaults, cross to begin and
// two human seats.
constexpr bool KeyRequired[] = {true, true, true, false, false, false, true};
constexpr size_t KeyCount = std::size(KeyNames);

std::string Name(size_t key) { return std::string(KeyNames[key]); }

ERecordError NotAGameFile() {
    return ERecordError(
        1, "this is not a Gridmoor record, a PSQ game or SGF (a record begins with \"" +
               std::string(FormatName) + " " + std::string(FormatVersion) + "\")");
}

// The name is checked before the version, so that a foreign file is told it is no game file
// instead of hearing about versions. The version is compared as text, so "01" is refused as well.
void CheckFirstLine(std::string_view line) {
    const auto [name, version] = SplitWord(line);
    if (name != FormatName) throw NotAGameFile();
    if (version.empty())
        throw ERecordError(1,
                           "the first line names no version of the format; Gridmoor reads "
                           "version " +
                               std::string(FormatVersion));
    if (version != FormatVersion)
        throw ERecordError(1, "the record is in version " + Quoted(version) +
                                  " of the format; Gridmoor reads version " +
                                  std::string(FormatVersion) + " only");
}

// A whole-line comment keeps its text after the "#" and one space.
bool IsComment(std::string_view trimmed) { return trimmed.starts_with('#'); }

// Expects a line that IsComment accepted, since it drops the first character unseen. Only one
// space goes with the "#": "#  two" keeps " two", and WriteComments puts that one space back.
std::string CommentText(std::string_view line) {
    std::string_view text = Trim(line);
    text.remove_prefix(1);
    if (text.starts_with(' ')) text.remove_prefix(1);
    return std::string(text);
}

// Reads one record of our format, line by line: the first line, the header
// keys in any order up to "moves", then the moves.
class TRecordReader {
public:
    TRecordReader(std::string_view text, TRecordLines& where) : lines_(text), where_(where) {}

    TGameRecord Read() {
        std::string_view line;
        if (!FirstLine(line)) throw ERecordError(0, "the record is empty");
        CheckFirstLine(Trim(line));
        bool inMoves = false;
        while (lines_.Next(line)) {
            const std::string_view trimmed = Trim(line);
            if (trimmed.empty()) continue;
            // Tested before the header and move branches, so comments may stand in either part;
            // their position is not kept.
            if (IsComment(trimmed)) {
                KeepComment(record_.Comments, CommentText(line), Line());
            } else if (inMoves) {
                ReadMove(trimmed);
            } else {
                inMoves = ReadHeaderLine(trimmed);
            }
        }
        // A game without moves still needs the "moves" line. The required keys are checked on that
        // line, so a text lacking it must not pass.
        if (!inMoves)
            throw ERecordError(lines_.Number(), "the record ends before its \"moves\" line");
        return record_;
    }

private:
    int32_t Line() const { return lines_.Number(); }

    // A first line that is not text begins no record: a picture, say.
    bool FirstLine(std::string_view& line) {
        // Only this first read is translated; an ERecordError from a later line leaves Read with
        // its own line and reason.
        try {
            return lines_.Next(line);
        } catch (const ERecordError&) {
            throw NotAGameFile();
        }
    }

    // True for the "moves" line, which ends the header.
    bool ReadHeaderLine(std::string_view line) {
        const auto [key, value] = SplitWord(line);
        // "moves" is not in KeyNames, so it has to be caught before KeyIndex, which would refuse
        // it as unknown.
        if (EqualsNoCase(key, "moves")) {
            if (!value.empty()) throw ERecordError(Line(), "\"moves\" stands alone on its line");
            CheckRequiredKeys();
            return true;
        }
        const size_t index = KeyIndex(key);
        if (value.empty()) throw ERecordError(Line(), Name(index) + " needs a value");
        // Lines count from 1, so 0 can stand for a key not yet given.
        if (keyLine_[index] != 0)
            throw ERecordError(Line(), Name(index) + " is given twice (first on line " +
                                           std::to_string(keyLine_[index]) + ")");
        keyLine_[index] = Line();
        ReadValue(index, value);
        return false;
    }

    // Returns an index that fits the key tables or throws, so callers use it unchecked. Upper and
    // lower case count as the same.
    size_t KeyIndex(std::string_view key) const {
        for (size_t i = 0; i < KeyCount; ++i) {
            if (EqualsNoCase(KeyNames[i], key)) return i;
        }
        throw ERecordError(Line(), "unknown key " + Quoted(key));
    }

    int32_t Number(size_t key, std::string_view value, int32_t low, int32_t high) const {
        if (!IsDigits(value))
            throw ERecordError(Line(), Name(key) + " must be a number from " + std::to_string(low) +
                                           " to " + std::to_string(high) + ", not " +
                                           Quoted(value));
        // A number past int64 is as far off the range as the largest one.
        const int64_t number = ParseInteger<int64_t>(value).value_or(INT64_MAX);
        // The narrowing below relies on this call refusing whatever lies outside low to high.
        CheckRange(KeyNames[key], number, low, high, Line(), value);
        return static_cast<int32_t>(number);
    }

    void ReadValue(size_t key, std::string_view value) {
        switch (key) {
            case keyRows: record_.SizeY = Number(key, value, MinSizeY, MaxSizeY); break;
            case keyColumns: record_.SizeX = Number(key, value, MinSizeX, MaxSizeX); break;
            case keyConnect:
                record_.ConnectLength = Number(key, value, MinConnectLength, MaxConnectLength);
                break;
            case keyBegin:
                if (!ParseTile(value, record_.BeginTile))
                    throw ERecordError(Line(),
                                       "begin must be cross or circle, not " + Quoted(value));
                break;
            case keySeat1:
            case keySeat2: {
                const int32_t player = key == keySeat1 ? 0 : 1;
                if (!ParseSeat(value, record_.PlayerType[player], record_.Strong[player]))
                    throw ERecordError(
                        Line(),
                        Name(key) + " must be human, COM1, COM2 or strong, not " + Quoted(value));
                break;
            }
            // Only keyResult is left here, because KeyIndex yields no other values.
            default:
                if (!ParseResult(value, record_.Result))
                    throw ERecordError(
                        Line(), "result must be unfinished, cross wins, circle wins or draw, not " +
                                    Quoted(value));
                // Kept for the replay check, which receives these lines along with the record.
                where_.Result = Line();
                break;
        }
    }

    // Runs at the "moves" line, before any move is read, because ReadMove measures coordinates
    // against SizeY and SizeX, which are 0 until their keys are given.
    void CheckRequiredKeys() const {
        for (size_t i = 0; i < KeyCount; ++i) {
            if (KeyRequired[i] && keyLine_[i] == 0)
                throw ERecordError(Line(),
                                   "the record has no " + Name(i) + " line before its moves");
        }
    }

    // A move "row,column", both counted from 1.
    void ReadMove(std::string_view line) {
        // Without a comma the whole line becomes rowText and colText stays empty. With two, as in
        // "3,14,2", colText is "14,2", which is not all digits, so the line is refused.
        const size_t comma = line.find(',');
        const std::string_view rowText = Trim(line.substr(0, comma));
        const std::string_view colText =
            comma == std::string_view::npos ? std::string_view() : Trim(line.substr(comma + 1));
        if (!IsDigits(rowText) || !IsDigits(colText))
            throw ERecordError(Line(), Quoted(line) + " is not a move (row,column such as 3,14)");
        // Counts the move about to be added: on a board of 15 by 15 the 226th is refused before it
        // is stored.
        CheckMoveCount(record_, record_.Moves.size() + 1, Line());
        const int32_t row = CoordinateOnBoard("row", rowText, record_.SizeY, "rows", Line());
        const int32_t col = CoordinateOnBoard("column", colText, record_.SizeX, "columns", Line());
        // The text counts from 1 and the record from 0: "3,14" is stored as row 2, column 13.
        record_.Moves.push_back(TCellPos{row - 1, col - 1});
        // Grows in step with record_.Moves, so that entry i is the line of move i.
        where_.Moves.push_back(Line());
    }

    TTextLines lines_;
    // Belongs to the caller and must outlive the reader. Read adds to it and to record_ without
    // clearing either, so one reader serves one text.
    TRecordLines& where_;
    TGameRecord record_;
    int32_t keyLine_[KeyCount] = {};
};

// Comments as whole lines "# text"; a comment with line breaks becomes several.
void WriteComments(std::string& out, const std::vector<std::string>& comments) {
    // The inner loop runs at least once, so an empty comment still gives a "#" line. "a\n\nb"
    // becomes "# a", "#" and "# b", which read back as three comments.
    for (const std::string& comment : comments) {
        std::string_view rest = comment;
        for (;;) {
            const size_t end = rest.find('\n');
            std::string_view part = rest.substr(0, end);
            if (part.ends_with('\r')) part.remove_suffix(1);
            out.append(part.empty() ? "#" : "# ").append(part).append("\n");
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
    }
}

void WriteKey(std::string& out, size_t key, std::string_view value) {
    out.append(KeyNames[key]).append(" ").append(value).append("\n");
}

}  // namespace

// Asking for game 3 of a single game gives "the text holds one game, so no game 3".
ERecordError NoSuchGame(int32_t game, size_t games) {
    const std::string held = games == 1 ? "one game" : std::to_string(games) + " games";
    return ERecordError(0, "the text holds " + held + ", so no game " + std::to_string(game));
}

// Parses without replaying, so the stated result and the legality of the moves are still unchecked
// on return.
TGameRecord ReadRecordText(std::string_view text, TRecordLines& lines) {
    return TRecordReader(text, lines).Read();
}

TGameRecord ReadRecordText(std::string_view text) {
    TRecordLines lines;
    return ReadRecordText(text, lines);
}

// The settings are checked before any text is built. Optional keys are written too, and the
// comments are gathered above the header, wherever they stood when read.
std::string WriteRecordText(const TGameRecord& record) {
    CheckRecordSettings(record);
    std::string out = std::string(FormatName) + " " + std::string(FormatVersion) + "\n";
    WriteComments(out, record.Comments);
    WriteKey(out, keyRows, std::to_string(record.SizeY));
    WriteKey(out, keyColumns, std::to_string(record.SizeX));
    WriteKey(out, keyConnect, std::to_string(record.ConnectLength));
    WriteKey(out, keyBegin, TileWord(record.BeginTile));
    WriteKey(out, keySeat1, SeatWord(record.PlayerType[0], record.Strong[0]));
    WriteKey(out, keySeat2, SeatWord(record.PlayerType[1], record.Strong[1]));
    WriteKey(out, keyResult, ResultWord(record.Result));
    out.append("moves\n");
    for (const TCellPos cell : record.Moves) {
        // Row comes first here, whereas PSQ puts the column first. Widening to int64 before adding
        // 1 keeps the sum from overflowing.
        out.append(CellText(int64_t{cell.Row} + 1, int64_t{cell.Col} + 1)).append("\n");
    }
    return out;
}

TGameRecord ReadGameText(std::string_view text) { return ReadGameText(text, 1); }

// Games count from 1. SGF is tried first because it alone may hold several; ReplayedResult is
// handed to its reader as the check, and `games` supplies the count for the error.
TGameRecord ReadGameText(std::string_view text, int32_t game) {
    if (LooksLikeSgf(text)) {
        size_t games = 0;  // each checked by its replay
        std::optional<TSgfGame> read = ReadSgfGame(text, game, ReplayedResult, games);
        if (!read) throw NoSuchGame(game, games);
        return std::move(read->Record);
    }
    // The two remaining formats hold a single game, so any other number, 0 included, is refused
    // before parsing.
    if (game != 1) throw NoSuchGame(game, 1);
    TRecordLines lines;
    if (LooksLikePsq(text)) return ReadPsqText(text, lines);  // checked by its replay
    const TGameRecord record = ReadRecordText(text, lines);
    // PSQ takes its result from the replay, but this format states one, so the record is checked
    // as read and then returned unchanged.
    CheckReplay(record, lines);
    return record;
}

std::string RecordErrorText(std::string_view source, const ERecordError& error) {
    std::string text(source);
    if (error.Line() > 0) text.append(", line ").append(std::to_string(error.Line()));
    return text.append(": ").append(error.Reason());
}

}  // namespace gridmoor
