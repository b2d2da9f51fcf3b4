#include "settings/IniText.h"

#include <tuple>
#include <utility>

#include "text/Words.h"

namespace gridmoor {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The settings file counts a carriage return as a blank too: its lines end at "\n" alone, so a
// CR of a CRLF end, or a stray one, never belongs to a name or a value.
constexpr std::string_view IniBlanks = " \t\r";

bool IsIniBlank(char c) { return IniBlanks.find(c) != std::string_view::npos; }

std::string_view Trimmed(std::string_view text) { return Trim(text, IniBlanks); }

// [first, last) of the text without blanks at either end.
std::pair<size_t, size_t> TrimmedRange(std::string_view text, size_t first, size_t last) {
    const std::string_view trimmed = Trimmed(text.substr(first, last - first));
    const auto begin = static_cast<size_t>(trimmed.data() - text.data());
    return {begin, begin + trimmed.size()};
}

// Where a key's value is, or where the key would go.
struct TKeyPlace {
    bool KeyFound = false;
    size_t ValueBegin = 0;  // absolute offsets of the trimmed value
    size_t ValueEnd = 0;
    bool SectionFound = false;
    size_t InsertAt = 0;             // after the last non-blank line of the first such section
    bool NeedsLineEndFirst = false;  // that line is the file's last and has no line end
};

// Calls visit(line, content, inFirstSection) for each line holding more
// than blanks in the sections named `section`, their headers included,
// until it returns false; returns whether such a section exists.
template <class Visit>
bool VisitSectionLines(std::string_view text, std::string_view section, Visit visit) {
    bool found = false;
    bool inSection = false;
    bool inFirstSection = false;
    TIniLineCursor cursor(text);
    while (const std::optional<TIniLine> line = cursor.NextFilled()) {
        const std::string_view content = text.substr(line->Begin, line->End - line->Begin);
        if (const auto name = IniSectionName(content)) {
            inSection = EqualsNoCase(*name, section);
            inFirstSection = inSection && !found;
            found = found || inSection;
        }
        if (inSection && !visit(*line, content, inFirstSection)) break;
    }
    return found;
}

// The trimmed value of a key line, as absolute offsets.
std::pair<size_t, size_t> ValueRange(std::string_view text, const TIniLine& line) {
    const size_t equals = text.find('=', line.Begin);
    return TrimmedRange(text, equals + 1, line.End);
}

TKeyPlace FindKey(std::string_view text, std::string_view section, std::string_view key) {
    TKeyPlace place;
    place.SectionFound = VisitSectionLines(
        text, section, [&](const TIniLine& line, std::string_view content, bool inFirstSection) {
            const auto keyName = IniKeyName(content);
            if (keyName && EqualsNoCase(*keyName, key)) {
                std::tie(place.ValueBegin, place.ValueEnd) = ValueRange(text, line);
                place.KeyFound = true;
                return false;
            }
            if (inFirstSection) {
                place.InsertAt = line.End + line.EolLength;
                place.NeedsLineEndFirst = line.EolLength == 0;
            }
            return true;
        });
    return place;
}

// The line end of the text's first line, "\n" for a text of one line.
std::string_view LineEndOf(std::string_view text) {
    const size_t newline = text.find('\n');
    if (newline != std::string_view::npos && newline > 0 && text[newline - 1] == '\r')
        return "\r\n";
    return "\n";
}

}  // namespace

TIniLineCursor::TIniLineCursor(std::string_view text)
    : text_(text), pos_(text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0) {}

std::optional<TIniLine> TIniLineCursor::NextFilled() {
    size_t begin = pos_;
    size_t filled = pos_;
    while (filled < text_.size() && (IsIniBlank(text_[filled]) || text_[filled] == '\n')) {
        if (text_[filled] == '\n') begin = filled + 1;
        ++filled;
    }
    if (filled == text_.size()) {
        pos_ = filled;
        return std::nullopt;
    }
    const size_t newline = text_.find('\n', filled);
    if (newline == std::string_view::npos) {
        pos_ = text_.size();
        return TIniLine{begin, text_.size(), 0};
    }
    pos_ = newline + 1;
    const bool crlf = text_[newline - 1] == '\r';
    return TIniLine{begin, crlf ? newline - 1 : newline, crlf ? size_t{2} : size_t{1}};
}

std::optional<std::string_view> IniSectionName(std::string_view line) {
    const std::string_view text = Trimmed(line);
    if (!text.starts_with('[')) return std::nullopt;
    const size_t close = text.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trimmed(text.substr(1, close - 1));
}

std::optional<std::string_view> IniKeyName(std::string_view line) {
    const std::string_view text = Trimmed(line);
    if (text.empty() || text[0] == ';' || text[0] == '#' || IniSectionName(text))
        return std::nullopt;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return Trimmed(line.substr(0, equals));
}

std::optional<std::string_view> IniValue(std::string_view text, std::string_view section,
                                         std::string_view key) {
    const TKeyPlace place = FindKey(text, section, key);
    if (!place.KeyFound) return std::nullopt;
    return text.substr(place.ValueBegin, place.ValueEnd - place.ValueBegin);
}

std::vector<std::optional<std::string_view>> IniValues(std::string_view text,
                                                       std::string_view section,
                                                       std::span<const std::string_view> keys) {
    std::vector<std::optional<std::string_view>> values(keys.size());
    size_t missing = keys.size();
    VisitSectionLines(text, section, [&](const TIniLine& line, std::string_view content, bool) {
        const auto keyName = IniKeyName(content);
        if (!keyName) return true;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (values[i] || !EqualsNoCase(*keyName, keys[i])) continue;
            const auto [first, last] = ValueRange(text, line);
            values[i] = text.substr(first, last - first);
            --missing;
        }
        return missing > 0;
    });
    return values;
}

std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value) {
    const TKeyPlace place = FindKey(text, section, key);
    const std::string lineEnd(LineEndOf(text));
    const std::string keyLine = std::string(key) + "=" + std::string(value) + lineEnd;
    std::string result;
    // Room for the longest of the three results at once, so that a long text is copied only once.
    result.reserve(text.size() + section.size() + 2 + 2 * lineEnd.size() + keyLine.size());
    if (place.KeyFound) {
        result.append(text.substr(0, place.ValueBegin))
            .append(value)
            .append(text.substr(place.ValueEnd));
    } else if (place.SectionFound) {
        result.append(text.substr(0, place.InsertAt));
        if (place.NeedsLineEndFirst) result.append(lineEnd);
        result.append(keyLine).append(text.substr(place.InsertAt));
    } else {
        result.append(text);
        const std::string_view body =
            text.substr(text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
        if (!body.empty() && !body.ends_with('\n')) result.append(lineEnd);
        result.append("[").append(section).append("]").append(lineEnd).append(keyLine);
    }
    return result;
}

}  // namespace gridmoor
