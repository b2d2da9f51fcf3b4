// The protocol with a move choice that costs nothing, the first empty cell, so that the
// fuzzer's time goes to the reader, the parser and the state machine.
#include "fuzz/ProtocolFuzz.h"

namespace {

gridmoor::TCellPos FirstEmptyCell(gridmoor::TLevelPlayer&, gridmoor::TMoveReason*) {
    using gridmoor::Game;
    for (int32_t row = 0; row < Game.SizeY; ++row) {
        for (int32_t col = 0; col < Game.SizeX; ++col) {
            if (Game.Board[row][col] == gridmoor::tileEmpty) return {row, col};
        }
    }
    std::abort();  // the engine asks only in a game in play, so never on a full board
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gridmoor::fuzz::FuzzProtocol(data, size, FirstEmptyCell);
    return 0;
}
