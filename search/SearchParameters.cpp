/*
 * Ties the tuned numbers to names, ranges and places in TSearchParameters, so that a single table
 * drives both writing them as text and reading them back. ReadParameters cuts a text into lines
 * and ReadLine handles each: it looks the name up, gets the places to fill from ValuesOf and
 * checks every number before storing it. ParametersText walks the same table the other way, so its
 * output can be read back as long as the values are in range. TReductionTable::Make stands apart:
 * it turns the four reduction parameters into a lookup table, and has to run again after they
 * change.
 */
#include "search/SearchParameters.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace gridmoor {

namespace {

// An entry of the table: its name, where its values are, how many and their range.
struct TEntry {
    const char* Name;
    // Exactly one of these four member pointers is set in an entry; it tells ValuesOf both where
    // the values are and how many there are.
    int32_t TSearchParameters::*Single;
    int32_t (TSearchParameters::*Array)[lcCount];
    int32_t (TSearchParameters::*Levels)[CellLevelCount];
    TCellTable TSearchParameters::*Cells;
    // Both ends are allowed, and the range holds for each value of an array, not for their sum.
    int32_t Min, Max;
};

constexpr int32_t Big = 1 << 20;      // evaluation and order values stay far below the win scores
constexpr int32_t CellBig = 1 << 16;  // a board's cells together stay within 32 bits

// The order here is the order of the lines ParametersText writes. A new parameter needs a row here
// to be read or written at all.
constexpr TEntry Entries[] = {
    {"LineValue", nullptr, &TSearchParameters::LineValue, nullptr, nullptr, -Big, Big},
    {"CellOwn", nullptr, nullptr, nullptr, &TSearchParameters::CellOwn, -CellBig, CellBig},
    {"CellOther", nullptr, nullptr, nullptr, &TSearchParameters::CellOther, -CellBig, CellBig},
    {"ThreatBonus", &TSearchParameters::ThreatBonus, nullptr, nullptr, nullptr, -Big, Big},
    {"ThreatPenalty", &TSearchParameters::ThreatPenalty, nullptr, nullptr, nullptr, -Big, Big},
    {"FirstMoverBonus", &TSearchParameters::FirstMoverBonus, nullptr, nullptr, nullptr, -Big, Big},
    {"AttackBonus", nullptr, nullptr, &TSearchParameters::AttackBonus, nullptr, -Big, Big},
    {"DefenceBonus", nullptr, nullptr, &TSearchParameters::DefenceBonus, nullptr, -Big, Big},
    {"OwnLineOrder", &TSearchParameters::OwnLineOrder, nullptr, nullptr, nullptr, -64, 64},
    {"OtherLineOrder", &TSearchParameters::OtherLineOrder, nullptr, nullptr, nullptr, -64, 64},
    {"HistoryDivisor", &TSearchParameters::HistoryDivisor, nullptr, nullptr, nullptr, 1, Big},
    {"BranchWidth", &TSearchParameters::BranchWidth, nullptr, nullptr, nullptr, 1, 400},
    {"WidthDepth", &TSearchParameters::WidthDepth, nullptr, nullptr, nullptr, 0, 100},
    {"WidthPerPly", &TSearchParameters::WidthPerPly, nullptr, nullptr, nullptr, 0, 400},
    {"LeafFourPlies", &TSearchParameters::LeafFourPlies, nullptr, nullptr, nullptr, 0, 60},
    {"RootFourPlies", &TSearchParameters::RootFourPlies, nullptr, nullptr, nullptr, 0, 60},
    {"RootThreatThrees", &TSearchParameters::RootThreatThrees, nullptr, nullptr, nullptr, 0, 20},
    {"RootThreatPlies", &TSearchParameters::RootThreatPlies, nullptr, nullptr, nullptr, 0, 44},
    {"RootThreatNodes", &TSearchParameters::RootThreatNodes, nullptr, nullptr, nullptr, 0, Big},
    {"LeafThreatPlies", &TSearchParameters::LeafThreatPlies, nullptr, nullptr, nullptr, 0, 60},
    {"LeafThreatPenalty", &TSearchParameters::LeafThreatPenalty, nullptr, nullptr, nullptr, 0, Big},
    {"ReductionDepth", &TSearchParameters::ReductionDepth, nullptr, nullptr, nullptr, 1, 100},
    {"ReductionMove", &TSearchParameters::ReductionMove, nullptr, nullptr, nullptr, 1, 400},
    {"AspirationDepth", &TSearchParameters::AspirationDepth, nullptr, nullptr, nullptr, 1, 100},
    {"AspirationWindow", &TSearchParameters::AspirationWindow, nullptr, nullptr, nullptr, 1, Big},
    {"ReductionBase", &TSearchParameters::ReductionBase, nullptr, nullptr, nullptr, 0, 1000},
    {"ReductionDivisor", &TSearchParameters::ReductionDivisor, nullptr, nullptr, nullptr, 10,
     10000},
    {"FutilityDepth", &TSearchParameters::FutilityDepth, nullptr, nullptr, nullptr, 0, 100},
    {"FutilityMargin", &TSearchParameters::FutilityMargin, nullptr, nullptr, nullptr, 0, Big},
};

// A view into a TSearchParameters, valid only while that object lives.
struct TValues {
    int32_t* First;
    int32_t Count;
};

// Cells is the fallback, used without a test, so a row with no pointer set would dereference a
// null member pointer. The parameters are not const because ReadLine writes through the result.
TValues ValuesOf(const TEntry& entry, TSearchParameters& p) {
    if (entry.Single) return {&(p.*entry.Single), 1};
    if (entry.Array) return {p.*entry.Array, lcCount};
    if (entry.Levels) return {p.*entry.Levels, CellLevelCount};
    return {(p.*entry.Cells).Value, CombinationCount};
}

// Takes the next word off the front of line and returns it, empty when only blanks are left. The
// word points into the caller's text. '\r' counts as a blank, so lines ending in "\r\n" read the
// same.
std::string_view NextWord(std::string_view& line) {
    const size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return line = {};
    line.remove_prefix(start);
    // At the last word find_first_of gives npos, which the minimum turns into the rest of the
    // line.
    const size_t end = std::min(line.find_first_of(" \t\r"), line.size());
    const std::string_view word = line.substr(0, end);
    line.remove_prefix(end);
    return word;
}

const TEntry* EntryNamed(std::string_view name) {
    for (const TEntry& entry : Entries)
        if (name == entry.Name) return &entry;
    return nullptr;
}

// One line over parameters; the reason when it is wrong.
std::string ReadLine(std::string_view line, TSearchParameters& parameters) {
    const std::string_view name = NextWord(line);
    if (name.empty() || name[0] == '#') return {};
    const TEntry* entry = EntryNamed(name);
    if (entry == nullptr) return "unknown name '" + std::string(name.substr(0, 40)) + "'";
    const TValues values = ValuesOf(*entry, parameters);
    // Values are stored as they are read, so a fault at the third leaves the first two changed;
    // ReadParameters passes a copy for that reason.
    for (int32_t i = 0; i < values.Count; ++i) {
        const std::string_view word = NextWord(line);
        int32_t value = 0;
        // from_chars takes a minus sign but no plus. The end has to be the word's end, or "12x"
        // would pass as 12; a missing value shows as an empty word, and one too large for 32 bits
        // as a fault.
        const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (word.empty() || fault != std::errc() || end != word.data() + word.size())
            return std::string(entry->Name) + " needs " + std::to_string(values.Count) +
                   " whole numbers";
        if (value < entry->Min || value > entry->Max)
            return std::string(entry->Name) + " takes values from " + std::to_string(entry->Min) +
                   " to " + std::to_string(entry->Max);
        values.First[i] = value;
    }
    // A '#' opens a comment only at the start of a line: "HistoryDivisor 16 # note" ends here as
    // too many values.
    if (!NextWord(line).empty()) return std::string(entry->Name) + " has too many values";
    return {};
}

}  // namespace

const TSearchParameters& DefaultParameters() {
    static const TSearchParameters defaults;
    return defaults;
}

std::string ParametersText(const TSearchParameters& parameters) {
    // ValuesOf needs an object it may write to, hence the copy, though nothing is changed.
    TSearchParameters copy = parameters;
    std::string text;
    for (const TEntry& entry : Entries) {
        text += entry.Name;
        const TValues values = ValuesOf(entry, copy);
        for (int32_t i = 0; i < values.Count; ++i) text += ' ' + std::to_string(values.First[i]);
        text += '\n';
    }
    return text;
}

void TReductionTable::Make(const TSearchParameters& parameters) {
    const double base = parameters.ReductionBase / 100.0;
    const double divisor = parameters.ReductionDivisor / 100.0;
    for (int32_t depth = 0; depth < Size; ++depth)
        for (int32_t move = 0; move < Size; ++move) {
            // Cleared first, so that a second Make leaves nothing of the former parameters.
            plies_[depth][move] = 0;
            // The table's minimum of 1 for both limits keeps depth 0 and move 0 out of the
            // logarithms below.
            if (depth < parameters.ReductionDepth || move < parameters.ReductionMove) continue;
            const double plies = base + std::log(depth) * std::log(move) / divisor;
            // Halving, rounding and doubling gives the nearest even count. With base 50 and
            // divisor 200, depth 10 and move 20 give 0.5 + 2.303 * 2.996 / 2 = 3.95, stored as 4;
            // depth 3 and move 3 give 1.10, stored as 2.
            plies_[depth][move] = static_cast<int8_t>(2 * std::lround(plies / 2));
        }
}

bool ReadParameters(std::string_view text, TSearchParameters& parameters, std::string& error) {
    // All lines go into a copy that replaces parameters only after the last one passed. A name
    // given twice keeps its later values.
    TSearchParameters read = parameters;
    for (int32_t number = 1; !text.empty(); ++number) {
        const size_t end = std::min(text.find('\n'), text.size());
        error = ReadLine(text.substr(0, end), read);
        if (!error.empty()) {
            error = "line " + std::to_string(number) + ": " + error;
            return false;
        }
        // Drops the line with its '\n'; the minimum covers a last line that has none.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    parameters = read;
    return true;
}

}  // namespace gridmoor
