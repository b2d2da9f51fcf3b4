// Splits the bytes of a command stream into lines as they arrive. A line ends
// in CR LF, LF or CR; empty lines are dropped. A line longer than the limit
// keeps only its first MaxLineLength bytes and is marked too long, so a
// runaway line costs neither memory nor time beyond the bytes themselves.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gridmoor {

struct TLine {
    std::string_view Text;  // without its line end
    bool TooLong;           // Text is only the start of a longer line
};

class TLineReader {
public:
    static constexpr size_t MaxLineLength = 4096;

    TLineReader() { text_.reserve(MaxLineLength); }

    // Feeds the next bytes; calls onLine(const TLine&) for every line they
    // complete, in order. When onLine returns false the rest of the bytes are
    // left unread and Feed returns how many it used.
    template <typename OnLine>
    size_t Feed(std::string_view bytes, OnLine&& onLine) {
        for (size_t i = 0; i < bytes.size(); ++i) {
            const char c = bytes[i];
            const bool afterCr = afterCr_;
            afterCr_ = c == '\r';
            if (c == '\n' && afterCr) continue;  // the LF of a CR LF
            if (c != '\r' && c != '\n') {
                Append(c);
                continue;
            }
            if (text_.empty() && !tooLong_) continue;
            const bool goOn = onLine(TLine{text_, tooLong_});
            text_.clear();
            tooLong_ = false;
            if (!goOn) return i + 1;
        }
        return bytes.size();
    }

    // The bytes of a line still waiting for its end, as far as they are kept.
    std::string_view Pending() const { return text_; }

    // The line still waiting for its end is already longer than the limit.
    bool PendingTooLong() const { return tooLong_; }

private:
    void Append(char c) {
        if (text_.size() < MaxLineLength)
            text_.push_back(c);
        else
            tooLong_ = true;
    }

    std::string text_;
    bool tooLong_ = false;
    bool afterCr_ = false;
};

}  // namespace gridmoor
