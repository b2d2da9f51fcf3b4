#include "records/PsqText.h"

#include <cstdlib>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "game/Settings.h"
#include "records/RecordLines.h"
#include "records/RecordWords.h"
#include "records/TextLines.h"
#include "text/CellText.h"
#include "text/Integer.h"
#include "text/Words.h"

namespace gridmoor {

namespace {

constexpr std::string_view Magic = "Piskvorky";
constexpr int32_t PsqConnectLength = 5;

// The parts of `text` between separators, each trimmed; at most `most`, the
// last holding the rest, which is all a caller needs to see one too many.
std::vector<std::string_view> Fields(std::string_view text, char separator, size_t most) {
    std::vector<std::string_view> fields;
    for (;;) {
        const size_t end =
            fields.size() + 1 == most ? std::string_view::npos : text.find(separator);
        fields.push_back(Trim(text.substr(0, end)));
        if (end == std::string_view::npos) return fields;
        text.remove_prefix(end + 1);
    }
}

bool IsCountPair(std::string_view text, char separator, int64_t& first, int64_t& second) {
    const std::vector<std::string_view> parts = Fields(text, separator, 3);
    if (parts.size() != 2) return false;
    if (!IsDigits(parts[0]) || !IsDigits(parts[1])) return false;
    // A number past int64 is as far off every board as the largest one.
    first = ParseInteger<int64_t>(parts[0]).value_or(INT64_MAX);
    second = ParseInteger<int64_t>(parts[1]).value_or(INT64_MAX);
    return true;
}

// "Piskvorky WxH, A:B, h": W columns and H rows, the seats' time levels and
// which seat moved first (0 A, 1 B); Levels are kept in move order. True
// when seat B moved first.
bool ReadHeader(std::string_view line, TGameRecord& record) {
    const std::vector<std::string_view> fields = Fields(line, ',', 4);
    const auto [magic, size] = SplitWord(fields[0]);
    int64_t columns = 0, rows = 0, a = 0, b = 0;
    const bool sizeOk =
        IsCountPair(size, 'x', columns, rows) || IsCountPair(size, 'X', columns, rows);
    if (magic != Magic || !sizeOk || fields.size() != 3 || !IsCountPair(fields[1], ':', a, b) ||
        !IsDigits(fields[2]))
        throw ERecordError(1,
                           "a PSQ game begins with \"Piskvorky WxH, A:B, h\" (W columns, H "
                           "rows), not " +
                               Quoted(line));
    const std::optional<int32_t> secondBegins = ParseInteger<int32_t>(fields[2], 0, 1);
    if (!secondBegins)
        throw ERecordError(1,
                           "the last number of a PSQ header says which seat moved first, 0 "
                           "or 1, not " +
                               Excerpt(fields[2]));
    CheckBoardSize(size, columns, rows, 1);
    record.SizeX = static_cast<int32_t>(columns);
    record.SizeY = static_cast<int32_t>(rows);
    record.ConnectLength = PsqConnectLength;
    record.BeginTile = btCross;
    record.PlayerType[0] = record.PlayerType[1] = ptHuman;
    record.Psq.Levels[0] = *secondBegins == 1 ? b : a;
    record.Psq.Levels[1] = *secondBegins == 1 ? a : b;
    return *secondBegins == 1;
}

// A move line starts like a number and holds a comma; anything else ends the moves.
bool IsMoveLine(std::string_view trimmed) {
    const char first = trimmed.empty() ? '\0' : trimmed.front();
    return ((first >= '0' && first <= '9') || first == '-') &&
           trimmed.find(',') != std::string_view::npos;
}

// A line that is one integer, perhaps negative: the game's end code.
std::optional<int64_t> EndCodeOf(std::string_view trimmed) {
    return ParseInteger<int64_t>(trimmed);
}

std::string_view WithoutTrailingBlanks(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    return line.substr(0, static_cast<size_t>(trimmed.data() - line.data()) + trimmed.size());
}

// Reads the header, the moves up to the first line of another form, and the
// footer: up to two program names, the first lone integer as the end code,
// every other line a comment. Nothing in the footer refuses the game.
class TPsqReader {
public:
    TPsqReader(std::string_view text, TRecordLines& where) : lines_(text), where_(where) {}

    TGameRecord Read() {
        std::string_view line;
        if (!lines_.Next(line)) throw ERecordError(0, "the text is empty");
        secondBegins_ = ReadHeader(Trim(line), record_);
        bool inMoves = true;
        while (lines_.Next(line)) {
            const std::string_view trimmed = Trim(line);
            if (trimmed.empty()) continue;
            if (inMoves && IsMoveLine(trimmed)) {
                ReadMove(trimmed);
                continue;
            }
            inMoves = false;
            ReadFooterLine(line, trimmed);
        }
        // The name lines are seat A's and seat B's; with h = 1 seat B moved first.
        if (secondBegins_ && record_.Psq.Programs.size() == 2)
            std::swap(record_.Psq.Programs[0], record_.Psq.Programs[1]);
        return record_;
    }

private:
    int32_t Line() const { return lines_.Number(); }

    // "x,y,t" (or "x,y"): column and row from 1, and a time that is not kept.
    void ReadMove(std::string_view line) {
        const std::vector<std::string_view> fields = Fields(line, ',', 4);
        const bool xOk = IsDigits(fields[0]);
        const bool yOk = fields.size() > 1 && IsDigits(fields[1]);
        const bool timeOk = fields.size() == 2 || (fields.size() == 3 && IsDigits(fields[2]));
        if (!xOk || !yOk || !timeOk)
            throw ERecordError(Line(), Quoted(line) +
                                           " is not a PSQ move (x,y,t: column, row, "
                                           "milliseconds)");
        CheckMoveCount(record_, record_.Moves.size() + 1, Line());
        const int32_t x = CoordinateOnBoard("x", fields[0], record_.SizeX, "columns", Line());
        const int32_t y = CoordinateOnBoard("y", fields[1], record_.SizeY, "rows", Line());
        record_.Moves.push_back(TCellPos{y - 1, x - 1});
        where_.Moves.push_back(Line());
    }

    void ReadFooterLine(std::string_view line, std::string_view trimmed) {
        TPsqFooter& footer = record_.Psq;
        if (!footer.EndCode) {
            if ((footer.EndCode = EndCodeOf(trimmed))) return;
            if (footer.Programs.size() < 2) {
                footer.Programs.emplace_back(trimmed);
                return;
            }
        }
        KeepComment(record_.Comments, std::string(WithoutTrailingBlanks(line)), Line());
    }

    TTextLines lines_;
    TRecordLines& where_;
    TGameRecord record_;
    bool secondBegins_ = false;
};

// The classic manager's time a move of each level, 1 to 11, in milliseconds.
constexpr int64_t LevelMs[] = {100, 300, 600, 1000, 1500, 2500, 5000, 10000, 15000, 30000, 60000};

void CheckLine(std::string_view what, const std::string& text, bool readsBack) {
    if (readsBack && text.find_first_of("\r\n") == std::string::npos) return;
    throw ERecordError(
        0, "the " + std::string(what) + " " + Quoted(text) + " would not read back as one in PSQ");
}

void CheckFooter(const TGameRecord& record) {
    if (record.Psq.Programs.size() > 2)
        throw ERecordError(
            0, "PSQ names at most two programs, not " + std::to_string(record.Psq.Programs.size()));
    // The first name must end the moves; no name may read as the end code.
    for (size_t i = 0; i < record.Psq.Programs.size(); ++i) {
        const std::string& program = record.Psq.Programs[i];
        const std::string_view trimmed = Trim(program);
        CheckLine("program name", program,
                  trimmed == program && !trimmed.empty() && !(i == 0 && IsMoveLine(trimmed)) &&
                      !EndCodeOf(trimmed));
    }
    for (const std::string& comment : record.Comments) CheckLine("comment", comment, true);
}

}  // namespace

int64_t PsqTimeLevel(int64_t moveMs) {
    int64_t nearest = 0;
    for (int64_t i = 1; i < static_cast<int64_t>(std::size(LevelMs)); ++i) {
        if (std::abs(LevelMs[i] - moveMs) < std::abs(LevelMs[nearest] - moveMs)) nearest = i;
    }
    return nearest + 1;
}

int64_t PsqEndCode(const TGameRecord& record) {
    if (record.Psq.EndCode) return *record.Psq.EndCode;
    return record.Result == TRecordResult::Unfinished ? PsqNotOver : PsqNormalEnd;
}

bool LooksLikePsq(std::string_view text) {
    const auto [word, rest] = SplitWord(FirstLine(text));
    return word == Magic;
}

TGameRecord ParsePsqText(std::string_view text, TRecordLines& lines) {
    return TPsqReader(text, lines).Read();
}

TGameRecord ReadPsqText(std::string_view text, TRecordLines& lines) {
    TGameRecord record = ParsePsqText(text, lines);
    record.Result = ReplayedResult(record, &lines);
    return record;
}

TGameRecord ReadPsqText(std::string_view text) {
    TRecordLines lines;
    return ReadPsqText(text, lines);
}

std::string WritePsqText(const TGameRecord& record) {
    CheckRecordSettings(record);
    if (record.ConnectLength != PsqConnectLength)
        throw ERecordError(0, "PSQ holds only games of lines of five, and this one is played to " +
                                  std::to_string(record.ConnectLength));
    CheckFooter(record);
    std::string out = std::string(Magic) + " " + std::to_string(record.SizeX) + "x" +
                      std::to_string(record.SizeY) + ", " + std::to_string(record.Psq.Levels[0]) +
                      ":" + std::to_string(record.Psq.Levels[1]) + ", 0\n";
    for (const TCellPos cell : record.Moves) {
        out.append(CellText(int64_t{cell.Col} + 1, int64_t{cell.Row} + 1)).append(",0\n");
    }
    for (const std::string& program : record.Psq.Programs) out.append(program).append("\n");
    out.append(std::to_string(PsqEndCode(record))).append("\n");
    // The classic manager reads the line after the end code as the second
    // seat's program when no names come before it; a blank line reads as none.
    if (record.Psq.Programs.empty() && !record.Comments.empty()) out.append("\n");
    for (const std::string& comment : record.Comments) out.append(comment).append("\n");
    return out;
}

}  // namespace gridmoor
