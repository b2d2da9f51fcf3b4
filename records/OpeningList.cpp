/*
 * Turns a text of openings into lists of board cells. ReadOpeningList settles the form from the
 * first line, then hands each line that is not blank to one TOpeningReader, which parses it,
 * collects its stones in a record and replays them through ReplayedResult. That record keeps the
 * board's settings from line to line while its moves start afresh. The first bad line throws
 * ERecordError, so a caller gets all the openings or none.
 */
#include "records/OpeningList.h"

#include <optional>
#include <string>

#include "records/GameRecord.h"
#include "records/RecordLines.h"
#include "records/TextLines.h"
#include "text/Integer.h"
#include "text/Words.h"

namespace gridmoor {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Far off every board: what a number too large to keep stands for.
constexpr int64_t Far = 1'000'000;

// Digits alone; a value past Far is Far.
std::optional<int64_t> ParseDistance(std::string_view text) {
    if (!IsDigits(text)) return std::nullopt;
    // The text is known to be digits here, so a failed parse means the value is too large: 5000000
    // becomes Far and fails the board check later, instead of passing for a malformed line.
    return ParseInteger(text, 0, Far).value_or(Far);
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsColumnLetter(char c) { return Lower(c) >= 'a' && Lower(c) <= 'z'; }

// A whole number with an optional minus sign.
std::optional<int64_t> ParseOffset(std::string_view text) {
    const bool negative = text.starts_with('-');
    const std::optional<int64_t> distance = ParseDistance(negative ? text.substr(1) : text);
    if (!distance) return std::nullopt;
    return negative ? -*distance : *distance;
}

std::string FormText(TOpeningForm form) {
    return form == TOpeningForm::Offsets
               ? "an opening in the offset form is \"dx,dy, dx,dy, ...\", not "
               : "an opening in the pos form is letters and rows such as \"h8i9j7\", not ";
}

class TOpeningReader {
public:
    TOpeningReader(TOpeningForm form, int32_t sizeY, int32_t sizeX, int32_t connect) : form_(form) {
        record_.SizeY = sizeY;
        record_.SizeX = sizeX;
        record_.ConnectLength = connect;
    }

    // The stones of one line, checked by replaying them.
    std::vector<TCellPos> Read(std::string_view trimmed, int32_t line) {
        // Set before parsing, because the parsing methods and Place name this line in their
        // errors.
        line_ = line;
        record_.Moves.clear();
        const bool parsed =
            form_ == TOpeningForm::Offsets ? ReadOffsets(trimmed) : ReadPositions(trimmed);
        // False means the line is not in the list's form; a well-formed stone off the board has
        // already thrown its own message.
        if (!parsed) throw ERecordError(line, FormText(form_) + Quoted(trimmed));
        TRecordLines where;
        where.Moves.assign(record_.Moves.size(), line);
        // The replay itself refuses a taken cell; a result other than Unfinished means the stones
        // already make a win or a draw, which leaves nothing to play.
        if (ReplayedResult(record_, &where) != TRecordResult::Unfinished)
            throw ERecordError(line, "the opening " + Quoted(trimmed) + " ends the game");
        return record_.Moves;
    }

private:
    bool ReadOffsets(std::string_view text) {
        std::vector<std::string_view> fields;
        // The break on the last field leaves the loop before remove_prefix could run with npos +
        // 1, which wraps to 0.
        for (size_t comma = 0; comma != std::string_view::npos; text.remove_prefix(comma + 1)) {
            comma = text.find(',');
            fields.push_back(Trim(text.substr(0, comma)));
            if (!ParseOffset(fields.back())) return false;
            if (comma == std::string_view::npos) break;
        }
        if (fields.size() % 2 != 0) return false;
        for (size_t i = 0; i < fields.size(); i += 2) {
            // Offset 0 is the centre cell: with 15 columns it gives 15 / 2 = 7, so -7 to 7 fit and
            // 8 is refused. With 20 columns it gives 10, the right one of the two middle columns.
            const int64_t x = *ParseOffset(fields[i]) + record_.SizeX / 2;
            const int64_t y = *ParseOffset(fields[i + 1]) + record_.SizeY / 2;
            if (x < 0 || x >= record_.SizeX || y < 0 || y >= record_.SizeY)
                throw ERecordError(line_, "the offset " + Excerpt(fields[i]) + "," +
                                              Excerpt(fields[i + 1]) + " is off the board (" +
                                              BoardText() + ")");
            // The fields come as x then y, but Place takes the row first.
            Place(y, x);
        }
        return true;
    }

    std::string BoardText() const {
        return std::to_string(record_.SizeX) + " columns, " + std::to_string(record_.SizeY) +
               " rows";
    }

    bool ReadPositions(std::string_view text) {
        // Trimming on every pass lets blanks stand between stones, so "h8 i9" reads like "h8i9".
        while (!(text = Trim(text)).empty()) {
            if (!IsColumnLetter(text.front())) return false;
            // The column counts from 0 but the row is written from 1, so "h8" becomes column 7
            // and, after the subtraction below, row 7.
            const int64_t column = Lower(text.front()) - 'a';
            size_t end = 1;
            while (end < text.size() && IsDigit(text[end])) ++end;
            const std::optional<int64_t> row = ParseDistance(text.substr(1, end - 1));
            if (!row) return false;
            if (column >= record_.SizeX || *row < 1 || *row > record_.SizeY)
                throw ERecordError(line_, "the cell " + Excerpt(text.substr(0, end)) +
                                              " is off the board (" + BoardText() + ")");
            Place(*row - 1, column);
            text.remove_prefix(end);
        }
        return true;
    }

    void Place(int64_t row, int64_t col) {
        const int64_t cells = int64_t{record_.SizeY} * record_.SizeX;
        // Checked before the stone is added, so even a very long line cannot grow the moves past
        // the number of cells. Repeated cells pass here and are left to the replay.
        if (static_cast<int64_t>(record_.Moves.size()) == cells)
            throw ERecordError(line_,
                               "more stones than the board's " + std::to_string(cells) + " cells");
        record_.Moves.push_back({static_cast<int32_t>(row), static_cast<int32_t>(col)});
    }

    TOpeningForm form_;
    TGameRecord record_;
    int32_t line_ = 0;
};

}  // namespace

TOpeningForm OpeningListForm(std::string_view text) {
    const std::string_view first = Trim(FirstLine(text));
    if (first.empty()) return TOpeningForm::NoList;
    // A minus sign or a letter must be followed directly by a digit, so a first line starting with
    // an ordinary word is not taken for an opening.
    if (IsDigit(first[0]) || (first[0] == '-' && first.size() > 1 && IsDigit(first[1])))
        return TOpeningForm::Offsets;
    if (IsColumnLetter(first[0]) && first.size() > 1 && IsDigit(first[1]))
        return TOpeningForm::Positions;
    return TOpeningForm::NoList;
}

std::vector<std::vector<TCellPos>> ReadOpeningList(std::string_view text, int32_t sizeY,
                                                   int32_t sizeX, int32_t connect) {
    const TOpeningForm form = OpeningListForm(text);
    if (form == TOpeningForm::NoList)
        throw ERecordError(1,
                           "this is not an opening list (\"dx,dy, dx,dy, ...\" or \"h8i9j7\" "
                           "on each line)");
    TOpeningReader reader(form, sizeY, sizeX, connect);
    std::vector<std::vector<TCellPos>> openings;
    TTextLines lines(text);
    std::string_view line;
    while (lines.Next(line)) {
        const std::string_view trimmed = Trim(line);
        if (!trimmed.empty()) openings.push_back(reader.Read(trimmed, lines.Number()));
    }
    return openings;
}

}  // namespace gridmoor
