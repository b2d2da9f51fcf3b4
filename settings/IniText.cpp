#include "settings/IniText.h"

#include <tuple>
#include <utility>

#include "settings/Convert.h"
#include "text/Words.h"

namespace gridmoor {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The settings file counts a carriage return as a blank too: its lines end at "\n" alone, so a
// CR of a CRLF end, or a stray one, never belongs to a name or a value.
bool IsIniBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trimmed(std::string_view text) { return TrimIf(text, IsIniBlank); }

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

// What a line holding more than blanks is, read once: a section header with its name, a key
// line with its key and the place of its '=', or neither (a comment, or text without '=').
struct TIniLineParts {
    std::optional<std::string_view> Section;
    std::optional<std::string_view> Key;
    size_t Equals = 0;  // offset within the line
};

TIniLineParts PartsOf(std::string_view line) {
    TIniLineParts parts;
    const std::string_view text = Trimmed(line);
    if (text.starts_with('[')) {
        const size_t close = text.find(']');
        if (close != std::string_view::npos) {
            parts.Section = Trimmed(text.substr(1, close - 1));
            return parts;
        }
    }
    if (text.starts_with(';') || text.starts_with('#')) return parts;
    parts.Equals = line.find('=');
    if (parts.Equals != std::string_view::npos) parts.Key = Trimmed(line.substr(0, parts.Equals));
    return parts;
}

// Calls visit(line, parts, inFirstSection) for each line holding more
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
        // Outside the section only a header can matter.
        if (!inSection && !content.starts_with('[')) continue;
        const TIniLineParts parts = PartsOf(content);
        if (parts.Section) {
            inSection = EqualsNoCase(*parts.Section, section);
            inFirstSection = inSection && !found;
            found = found || inSection;
        }
        if (inSection && !visit(*line, parts, inFirstSection)) break;
    }
    return found;
}

// The trimmed value of a key line, as absolute offsets.
std::pair<size_t, size_t> ValueRange(std::string_view text, const TIniLine& line,
                                     const TIniLineParts& parts) {
    return TrimmedRange(text, line.Begin + parts.Equals + 1, line.End);
}

TKeyPlace FindKey(std::string_view text, std::string_view section, std::string_view key) {
    TKeyPlace place;
    place.SectionFound = VisitSectionLines(
        text, section, [&](const TIniLine& line, const TIniLineParts& parts, bool inFirstSection) {
            if (parts.Key && EqualsNoCase(*parts.Key, key)) {
                std::tie(place.ValueBegin, place.ValueEnd) = ValueRange(text, line, parts);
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
    size_t filled = pos_;
    while (filled < text_.size() && (IsIniBlank(text_[filled]) || text_[filled] == '\n')) ++filled;
    if (filled == text_.size()) {
        pos_ = filled;
        return std::nullopt;
    }
    const size_t newline = text_.find('\n', filled);
    if (newline == std::string_view::npos) {
        pos_ = text_.size();
        return TIniLine{filled, text_.size(), 0};
    }
    pos_ = newline + 1;
    const bool crlf = text_[newline - 1] == '\r';
    return TIniLine{filled, crlf ? newline - 1 : newline, crlf ? size_t{2} : size_t{1}};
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
    VisitSectionLines(text, section, [&](const TIniLine& line, const TIniLineParts& parts, bool) {
        if (!parts.Key) return true;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (values[i] || !EqualsNoCase(*parts.Key, keys[i])) continue;
            const auto [first, last] = ValueRange(text, line, parts);
            values[i] = text.substr(first, last - first);
            --missing;
        }
        return missing > 0;
    });
    return values;
}

void SetIniValue(std::string& text, std::string_view section, std::string_view key,
                 std::string_view value) {
    const TKeyPlace place = FindKey(text, section, key);
    if (place.KeyFound) {
        text.replace(place.ValueBegin, place.ValueEnd - place.ValueBegin, value);
        return;
    }
    const std::string_view lineEnd = LineEndOf(text);
    std::string added;
    if (!place.SectionFound) {
        const std::string_view body = std::string_view(text).substr(
            text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
        if (!body.empty() && !body.ends_with('\n')) added.append(lineEnd);
        added.append("[").append(section).append("]").append(lineEnd);
    } else if (place.NeedsLineEndFirst) {
        added.append(lineEnd);
    }
    added.append(key).append("=").append(value).append(lineEnd);
    text.insert(place.SectionFound ? place.InsertAt : text.size(), added);
}

std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value) {
    std::string result;
    // Room for the longest result at once, a new section and its key line ("[", "]", "=" and up
    // to three line ends of two bytes), so that a long text is copied only once.
    result.reserve(text.size() + section.size() + key.size() + value.size() + 9);
    result.assign(text);
    SetIniValue(result, section, key, value);
    return result;
}

std::vector<int32_t> IniIntegers(std::string_view text, std::string_view section,
                                 std::span<const TIniInteger> keys) {
    std::vector<std::string_view> names;
    for (const TIniInteger& key : keys) names.push_back(key.Key);
    const auto values = IniValues(text, section, names);
    std::vector<int32_t> results;
    for (size_t i = 0; i < keys.size(); ++i) {
        // "0x" + hex digits is part of the conversion rule itself, so the value goes straight to
        // it.
        int32_t result = 0;
        results.push_back(values[i] && TryStrToInt(*values[i], result) ? result : keys[i].Default);
    }
    return results;
}

void SetIniInteger(std::string& text, std::string_view section, std::string_view key,
                   int32_t value) {
    SetIniValue(text, section, key, IntToStr(value));
}

void SetIniIntegers(std::string& text, std::string_view section,
                    std::span<const TIniSetting> settings) {
    const size_t kept = text.find_last_not_of(IniPadding);
    text.resize(kept == std::string::npos ? 0 : kept + 1);
    for (const TIniSetting& setting : settings)
        SetIniInteger(text, section, setting.Key, setting.Value);
}

}  // namespace gridmoor
