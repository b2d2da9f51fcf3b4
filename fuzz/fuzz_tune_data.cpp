// Arbitrary bytes as a tuning data file: every position read replays on the
// search's board, its lines read back as the same positions, and a refusal
// says why.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "search/SearchBoard.h"
#include "tune/TuneData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace gridmoor;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<TTunePosition> positions;
    std::string error;
    if (!ReadTuneData(text, positions, error)) {
        fuzz::Check(!error.empty(), "a refusal says why");
        return 0;
    }
    static const auto board = std::make_unique<TSearchBoard>(1);
    std::string written;
    for (const TTunePosition& position : positions) {
        ReplayPosition(position, *board);
        fuzz::Check(board->MoveCount() == static_cast<int32_t>(position.Moves.size()),
                    "every move is played", text);
        written += TuneLine(position);
    }
    std::vector<TTunePosition> again;
    fuzz::Check(ReadTuneData(written, again, error), "the written lines read", written);
    std::string rewritten;
    for (const TTunePosition& position : again) rewritten += TuneLine(position);
    fuzz::Check(rewritten == written, "the written lines read back the same", written);
    return 0;
}
