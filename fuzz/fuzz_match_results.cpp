// Arbitrary bytes as a results file for --merge: refused with a reason, or read
// into games that write back and read again as the same games.
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "match/ResultsFile.h"

namespace {

using namespace gridmoor;

using gridmoor::fuzz::Check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TResults results;
    try {
        results = ParseResultsText("input", text);
    } catch (const EMatchOptionError& error) {
        Check(std::string(error.what()).rfind("input", 0) == 0, "a refusal that names no file");
        return 0;
    }
    for (const TGameResult& game : results.Games) {
        Check(game.Number >= 1 && game.Number <= results.Options.Games, "a game out of range");
        Check(game.Winner >= -1 && game.Winner <= 1, "a winner that is no engine");
    }
    const TResults again = ParseResultsText("again", ResultsText(results.Options, results.Games));
    Check(again.Games == results.Games, "games that do not read back");
    return 0;
}
