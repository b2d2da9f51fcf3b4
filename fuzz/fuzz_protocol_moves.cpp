// The protocol with the computer levels' own move choice, which searches a move for every
// BEGIN, TURN and DONE: slower than fuzz_protocol, it covers the engine as it plays.
#include "fuzz/ProtocolFuzz.h"
#include "levels/LevelMove.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gridmoor::fuzz::FuzzProtocol(data, size, gridmoor::LevelMove);
    return 0;
}
