/*
 * Adds up move times, words a game's end and turns a game's result into one tab-separated line and
 * back. ResultLine and ParseResultLine share EndNames and a fixed order of 16 fields, which must
 * change together along with ResultLineFields. Engines are numbered from 0 in memory and from 1 on
 * the line. Parsing gives a result only when the number fields convert and agree with each other.
 */
#include "match/GameResult.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "match/TabFields.h"
#include "text/Integer.h"

namespace gridmoor {

namespace {

// By TGameEnd, for the result line.
constexpr std::array<std::string_view, 10> EndNames{
    "line",    "full-board", "no-reply", "out-of-time",   "crashed",
    "garbled", "off-board",  "occupied", "refused-start", "cannot-start"};

// Tabs and line breaks would split the line: they become blanks.
std::string Field(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

// Leaves value as it was when the text is not an integer of type T.
template <typename T>
bool Number(std::string_view text, T& value) {
    const std::optional<T> number = ParseInteger<T>(text);
    if (number) value = *number;
    return number.has_value();
}

}  // namespace

// Late is left to the caller, which knows the limit the move had.
void TMoveTimes::Add(int64_t us) {
    ++Moves;
    TotalUs += us;
    MaxUs = std::max(MaxUs, us);
}

void TMoveTimes::Add(const TMoveTimes& other) {
    Moves += other.Moves;
    TotalUs += other.TotalUs;
    // The larger of the two, not a sum: merging 300 and 200 gives 300.
    MaxUs = std::max(MaxUs, other.MaxUs);
    Late += other.Late;
}

bool IsFault(TGameEnd end) { return end != TGameEnd::Line && end != TGameEnd::FullBoard; }

std::string GameEndText(const TGameResult& result) {
    return GameEndText(result.End, result.Detail);
}

std::string GameEndText(TGameEnd end, const std::string& d) {
    switch (end) {
        case TGameEnd::Line: return "line of " + d;
        case TGameEnd::FullBoard: return "full board";
        case TGameEnd::NoReply: return "no reply within " + d;
        case TGameEnd::OutOfTime: return "out of time: " + d;
        case TGameEnd::Crashed: return "crashed: " + d;
        case TGameEnd::Garbled: return "garbled reply: " + d;
        case TGameEnd::OffBoard: return "played off the board: " + d;
        case TGameEnd::Occupied: return "played an occupied cell: " + d;
        case TGameEnd::RefusedStart: return "refused " + d;
        case TGameEnd::CannotStart: return "cannot start: " + d;
    }
    // Reached only by a value outside the enumeration; having no default label lets the compiler
    // point out an enumerator without a case.
    return d;
}

const char* const ResultLineFields =
    "game\topening\tfirst\twinner\tend\tdetail\tstones\tus1\tmoves1\tmax_us1\tlate1\tus2\tmoves2"
    "\tmax_us2\tlate2\tlog_line";

// A draw's Winner of -1 is written as 0, engine 0 as 1 and engine 1 as 2. EndNames is indexed by
// the enum's value, so its order must follow TGameEnd.
std::string ResultLine(const TGameResult& r) {
    std::string line = std::to_string(r.Number) + "\t" + Field(r.Opening) + "\t" +
                       std::to_string(r.FirstEngine + 1) + "\t" + std::to_string(r.Winner + 1) +
                       "\t" + std::string(EndNames[static_cast<size_t>(r.End)]) + "\t" +
                       Field(r.Detail) + "\t" + std::to_string(r.MoveCount);
    for (const TMoveTimes& t : r.Times) {
        for (const int64_t value : {t.TotalUs, t.Moves, t.MaxUs, t.Late}) {
            line.append("\t").append(std::to_string(value));  // "\t" + ... warns in GCC 12
        }
    }
    return line + "\t" + std::to_string(r.LogLine);
}

std::optional<TGameResult> ParseResultLine(std::string_view line) {
    // The writer turns a carriage return into a blank, so no line of it holds one.
    if (line.find('\r') != std::string_view::npos) return std::nullopt;
    const std::vector<std::string_view> f = TabFields(line);
    if (f.size() != 16) return std::nullopt;
    TGameResult r;
    const auto end = std::find(EndNames.begin(), EndNames.end(), f[4]);
    if (end == EndNames.end()) return std::nullopt;
    r.End = static_cast<TGameEnd>(end - EndNames.begin());
    r.Opening = f[1];
    r.Detail = f[5];
    // A field that fails to convert only clears ok here; the line is turned down at the end.
    bool ok = Number(f[0], r.Number) && Number(f[2], r.FirstEngine) && Number(f[3], r.Winner) &&
              Number(f[6], r.MoveCount) && Number(f[15], r.LogLine);
    for (size_t e = 0; e < 2; ++e) {
        TMoveTimes& t = r.Times[e];
        // Engine 0's times start at field 7 and engine 1's at field 11; field 15 is the log line.
        const size_t at = 7 + 4 * e;
        ok = ok && Number(f[at], t.TotalUs) && Number(f[at + 1], t.Moves) &&
             Number(f[at + 2], t.MaxUs) && Number(f[at + 3], t.Late);
    }
    --r.FirstEngine;
    --r.Winner;
    // A line is won, a full board drawn, a fault lost; no count is negative, and no one
    // move took longer than all of them.
    const bool decided = r.End == TGameEnd::FullBoard ? r.Winner == -1 : r.Winner >= 0;
    bool counted = r.MoveCount >= 0 && r.LogLine >= 0;
    for (const TMoveTimes& t : r.Times) {
        counted = counted && t.TotalUs >= 0 && t.Moves >= 0 && t.MaxUs >= 0 && t.Late >= 0 &&
                  t.MaxUs <= t.TotalUs;
    }
    // Checked after the step back to counting from 0, so an engine written as 1 or 2 is 0 or 1
    // here and a draw is -1.
    const bool sound = r.Number >= 1 && (r.FirstEngine == 0 || r.FirstEngine == 1) &&
                       r.Winner >= -1 && r.Winner <= 1 && decided && counted;
    if (!ok || !sound) return std::nullopt;
    return r;
}

}  // namespace gridmoor
