/*
 * Shortens text for messages, Excerpt by moving the cut back to a character boundary, Printable by
 * masking bytes.
 */
#include "text/Excerpt.h"

namespace gridmoor {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool IsPrintableAscii(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x7F;
}

}  // namespace

std::string Excerpt(std::string_view text, size_t longest) {
    if (text.size() <= longest) return std::string(text);
    // With a two-byte character at bytes 4 and 5 and a limit of 5, the cut steps back to 4.
    size_t cut = longest;
    while (cut > 0 && IsContinuationByte(text[cut])) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

std::string Printable(std::string_view text, size_t longest) {
    std::string shown(text.substr(0, longest));
    for (char& c : shown) {
        if (!IsPrintableAscii(c)) c = '?';
    }
    if (text.size() > longest) shown.append("...");
    return shown;
}

}  // namespace gridmoor
