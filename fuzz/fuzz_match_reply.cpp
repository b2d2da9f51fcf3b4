// Arbitrary bytes as an engine's output: split into lines as the referee
// splits them, each line read as a move reply. A line read as a move must be
// two unsigned decimal numbers around one comma, and print back to itself.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "match/MoveReply.h"
#include "text/CellText.h"
#include "text/LineReader.h"

namespace {

using namespace gridmoor;

using gridmoor::fuzz::Check;

std::string WithoutBlanks(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        if (c != ' ' && c != '\t') kept.push_back(c);
    }
    return kept;
}

void CheckLine(std::string_view line) {
    Check(line.find_first_of("\r\n") == std::string_view::npos, "a line end inside a line");
    const auto move = ParseMoveReply(line);
    if (!move) return;
    Check(move->Row >= 0 && move->Col >= 0, "a negative coordinate");
    Check(!IsChatter(line), "a move that is also a message");
    const std::string printed = CellText(move->Col, move->Row);
    const auto again = ParseMoveReply(printed);
    Check(again && *again == *move, "a move that does not read back");
    // Leading zeros aside, the line without its blanks is the printed move.
    std::string bare = WithoutBlanks(line);
    const size_t comma = bare.find(',');
    auto strip = [](std::string s) {
        const size_t first = s.find_first_not_of('0');
        return first == std::string::npos ? std::string("0") : s.substr(first);
    };
    bare = strip(bare.substr(0, comma)) + "," + strip(bare.substr(comma + 1));
    Check(bare == printed, "a move with more in its line than the numbers");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TLineReader reader;
    // The bytes in two reads, split where the first byte says, as a pipe may deliver them.
    const size_t split = size == 0 ? 0 : data[0] % (size + 1);
    for (const std::string_view part : {bytes.substr(0, split), bytes.substr(split)}) {
        reader.Feed(part, [](const TLine& line) {
            if (!line.TooLong) CheckLine(line.Text);
            return true;
        });
    }
    return 0;
}
