// Arbitrary bytes as an opening list for gridmoor-match --openings, the first
// byte choosing the board: an accepted list gives openings of distinct cells on
// the board that leave the game going; a refused one names a line of the
// text; Game is never changed by reading.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "fuzz/GameInProgress.h"
#include "game/GameState.h"
#include "game/Moves.h"
#include "game/Settings.h"
#include "records/GameRecord.h"
#include "records/OpeningList.h"

namespace {

using namespace gridmoor;

using namespace gridmoor::fuzz;

void CheckOpening(const std::vector<TCellPos>& stones, int32_t rows, int32_t cols) {
    for (size_t i = 0; i < stones.size(); ++i) {
        Check(stones[i].Row >= 0 && stones[i].Row < rows && stones[i].Col >= 0 &&
                  stones[i].Col < cols,
              "a stone lies on the board");
        for (size_t j = 0; j < i; ++j) Check(stones[i] != stones[j], "no cell is given twice");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = (StartGameInProgress(), true);
    (void)started;
    if (size == 0) return 0;
    const int32_t rows = MinSizeY + data[0] % (MaxSizeY - MinSizeY + 1);
    const int32_t cols = MinSizeX + (data[0] / 17) % (MaxSizeX - MinSizeX + 1);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        const auto openings = ReadOpeningList(text, rows, cols, 5);
        Check(OpeningListForm(text) != TOpeningForm::NoList, "only a list is read as one");
        for (const auto& stones : openings) CheckOpening(stones, rows, cols);
    } catch (const ERecordError& error) {
        Check(error.Line() >= 1, "the error names a line", error.Reason());
        Check(!error.Reason().empty() && error.Reason().size() < 300,
              "the reason is short and says something");
    }
    Check(GameUnchanged(), "reading a list leaves Game as it was");
    return 0;
}
