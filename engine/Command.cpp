/*
 * Reads a protocol line in two steps: the first word selects the kind of command, then the rest is
 * checked by the rules of that kind. A misfit does not stop the parse; it is noted in Problem, and
 * the caller decides what to answer. The number parsers also serve INFO values and BOARD lines.
 * The result holds views, not copies, so the text of the line must outlive the command.
 */
#include "engine/Command.h"

#include <tuple>

#include "text/Integer.h"
#include "text/Words.h"

namespace gridmoor {

namespace {

// Splits "a,b,..." at the first comma; false when there is none.
bool SplitAtComma(std::string_view text, std::string_view& head, std::string_view& tail) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    // Later commas stay in the tail: "3,4,1" gives "3" and "4,1".
    head = text.substr(0, comma);
    tail = text.substr(comma + 1);
    return true;
}

struct TKeyword {
    std::string_view Word;
    TCommandKind Kind;
};

// A new command word needs a row here, and a case in ReadArguments if it takes arguments.
constexpr TKeyword Keywords[] = {
    {"START", cmStart}, {"RECTSTART", cmRectStart}, {"RESTART", cmRestart},
    {"BEGIN", cmBegin}, {"TURN", cmTurn},           {"BOARD", cmBoard},
    {"DONE", cmDone},   {"INFO", cmInfo},           {"TAKEBACK", cmTakeBack},
    {"ABOUT", cmAbout}, {"YXSTOP", cmStop},         {"END", cmEnd},
};

// Words that match no row become cmUnknown, which is why the table has no entry for that kind.
TCommandKind KindOf(std::string_view word) {
    for (const TKeyword& k : Keywords) {
        if (EqualsNoCase(word, k.Word)) return k.Kind;
    }
    return cmUnknown;
}

// Checks the arguments of a command and stores them in `command`.
void ReadArguments(TCommand& command, std::string_view rest) {
    // X and Y may be partly filled when Problem is set, so they count only while it is null.
    switch (command.Kind) {
        case cmStart:
            if (!ParseNumber(rest, command.X)) command.Problem = "START needs a board size";
            break;
        case cmRectStart:
            if (!ParsePair(rest, command.X, command.Y))
                command.Problem = "RECTSTART needs width,height";
            break;
        case cmTurn:
        case cmTakeBack:
            if (!ParsePair(rest, command.X, command.Y))
                command.Problem = command.Kind == cmTurn ? "TURN needs a cell as x,y"
                                                         : "TAKEBACK needs a cell as x,y";
            break;
        case cmInfo:
            std::tie(command.Key, command.Value) = SplitWord(rest);
            // A key without a value passes here; the engine's INFO handler ignores a value that is
            // not a number.
            if (command.Key.empty()) command.Problem = "INFO needs a key and a value";
            break;
        // Arguments of an unknown word are not judged, so the word itself is what gets reported.
        case cmUnknown: break;
        default:
            // A DONE with extra text gets a Problem too, and inside a BOARD block the engine then
            // treats that line as a tile line.
            if (!rest.empty()) command.Problem = "this command takes no arguments";
            break;
    }
}

}  // namespace

namespace {

// The caller's variable changes only on success. The number type follows from the variable passed
// in, so both overloads below share this code.
template <typename TNumber>
bool ParseWhole(std::string_view text, TNumber& value) {
    const std::optional<TNumber> number = ParseInteger<TNumber>(Trim(text));
    if (number) value = *number;
    return number.has_value();
}

}  // namespace

bool ParseNumber(std::string_view text, int32_t& value) { return ParseWhole(text, value); }

bool ParseNumber(std::string_view text, int64_t& value) { return ParseWhole(text, value); }

bool ParsePair(std::string_view text, int32_t& a, int32_t& b) {
    std::string_view head, tail;
    // The chain stops at the first failure, so a may already be stored when b turns out to be no
    // number.
    return SplitAtComma(text, head, tail) && ParseNumber(head, a) && ParseNumber(tail, b);
}

bool ParseBoardLine(std::string_view line, int32_t& x, int32_t& y, int32_t& field) {
    std::string_view first, rest, second, third;
    // "3,4,1" is cut into "3" and "4,1", then "4" and "1". A fourth field would remain in the last
    // part and make it no whole number.
    return SplitAtComma(line, first, rest) && SplitAtComma(rest, second, third) &&
           ParseNumber(first, x) && ParseNumber(second, y) && ParseNumber(third, field);
}

TCommand ParseCommand(std::string_view line) {
    const auto [word, rest] = SplitWord(line);
    // The empty braces zero X and Y and leave Problem null, which means that the arguments fit
    // unless ReadArguments objects.
    TCommand command{};
    command.Word = word;
    command.Kind = KindOf(command.Word);
    ReadArguments(command, rest);
    return command;
}

}  // namespace gridmoor
