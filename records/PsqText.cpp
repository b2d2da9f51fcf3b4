#include "records/PsqText.h"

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
constexpr int64_t FreestyleRule = 0;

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

// "Piskvorky WxH, X:Y, N": W columns and H rows; X:Y and N must be counts and
// are not used.
void ReadHeader(std::string_view line, TGameRecord& record) {
    const std::vector<std::string_view> fields = Fields(line, ',', 4);
    const auto [magic, size] = SplitWord(fields[0]);
    int64_t columns = 0, rows = 0, x = 0, y = 0;
    const bool sizeOk =
        IsCountPair(size, 'x', columns, rows) || IsCountPair(size, 'X', columns, rows);
    if (magic != Magic || !sizeOk || fields.size() != 3 || !IsCountPair(fields[1], ':', x, y) ||
        !IsDigits(fields[2]))
        throw ERecordError(1,
                           "a PSQ game begins with \"Piskvorky WxH, X:Y, N\" (W columns, H "
                           "rows), not " +
                               Quoted(line));
    if (columns < MinSizeX || columns > MaxSizeX || rows < MinSizeY || rows > MaxSizeY)
        throw ERecordError(1, "the board " + Excerpt(size) + " is outside Gridmoor's sizes (" +
                                  std::to_string(MinSizeX) + " to " + std::to_string(MaxSizeX) +
                                  " columns, " + std::to_string(MinSizeY) + " to " +
                                  std::to_string(MaxSizeY) + " rows)");
    record.SizeX = static_cast<int32_t>(columns);
    record.SizeY = static_cast<int32_t>(rows);
    record.ConnectLength = PsqConnectLength;
    record.BeginTile = btCross;
    record.PlayerType[0] = record.PlayerType[1] = ptHuman;
}

// A move line starts like a number and holds a comma; anything else ends the moves.
bool IsMoveLine(std::string_view trimmed) {
    const char first = trimmed.empty() ? '\0' : trimmed.front();
    return ((first >= '0' && first <= '9') || first == '-') &&
           trimmed.find(',') != std::string_view::npos;
}

// A line that is one integer, perhaps negative, is the archive's rule; all
// but 0, freestyle, are refused.
bool IsRefusedRule(std::string_view trimmed) {
    const std::string_view digits = trimmed.starts_with('-') ? trimmed.substr(1) : trimmed;
    return IsDigits(digits) && !ParseInteger<int64_t>(trimmed, FreestyleRule, FreestyleRule);
}

std::string_view WithoutTrailingBlanks(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    return line.substr(0, static_cast<size_t>(trimmed.data() - line.data()) + trimmed.size());
}

class TPsqReader {
public:
    TPsqReader(std::string_view text, TRecordLines& where) : lines_(text), where_(where) {}

    TGameRecord Read() {
        std::string_view line;
        if (!lines_.Next(line)) throw ERecordError(0, "the text is empty");
        ReadHeader(Trim(line), record_);
        bool inMoves = true;
        while (lines_.Next(line)) {
            const std::string_view trimmed = Trim(line);
            if (trimmed.empty()) continue;
            if (inMoves && IsMoveLine(trimmed)) {
                ReadMove(trimmed);
                continue;
            }
            inMoves = false;
            CheckRule(trimmed);
            KeepComment(record_.Comments, std::string(WithoutTrailingBlanks(line)), Line());
        }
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

    void CheckRule(std::string_view trimmed) const {
        if (!IsRefusedRule(trimmed)) return;
        throw ERecordError(Line(), "rule " + Excerpt(trimmed) +
                                       " is not played by Gridmoor, which plays PSQ games "
                                       "freestyle only (rule 0: five or more in a row win)");
    }

    TTextLines lines_;
    TRecordLines& where_;
    TGameRecord record_;
};

void CheckComments(const std::vector<std::string>& comments) {
    for (size_t i = 0; i < comments.size(); ++i) {
        const std::string_view trimmed = Trim(comments[i]);
        const bool rule = IsRefusedRule(trimmed);
        const bool move = i == 0 && IsMoveLine(trimmed);
        if (rule || move || comments[i].find_first_of("\r\n") != std::string::npos)
            throw ERecordError(0, "the comment " + Quoted(comments[i]) +
                                      " would not read back as a comment in PSQ");
    }
}

}  // namespace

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
    CheckComments(record.Comments);
    std::string out = std::string(Magic) + " " + std::to_string(record.SizeX) + "x" +
                      std::to_string(record.SizeY) + ", " + std::to_string(record.SizeX / 2 + 1) +
                      ":" + std::to_string(record.SizeY / 2 + 1) + ", 0\n";
    for (const TCellPos cell : record.Moves) {
        out.append(CellText(int64_t{cell.Col} + 1, int64_t{cell.Row} + 1)).append(",0\n");
    }
    for (const std::string& comment : record.Comments) out.append(comment).append("\n");
    return out;
}

}  // namespace gridmoor
