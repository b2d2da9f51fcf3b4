// Arbitrary bytes as a results file for --merge and for --resume (which takes a
// file without its closing line): refused with a reason, or read into games that
// write back and read again as the same games.
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "match/ResultsFile.h"

namespace {

using namespace gridmoor;

using gridmoor::fuzz::Check;

// One reading: --merge's (`open` false) or --resume's.
void ReadAs(const std::string& text, bool open) {
    TResults results;
    try {
        results = ParseResultsText("input", text, open);
    } catch (const EMatchOptionError& error) {
        Check(std::string(error.what()).rfind("input", 0) == 0, "a refusal that names no file");
        return;
    }
    Check(open || results.Closed, "a file without its closing line merged");
    for (const TGameResult& game : results.Games) {
        Check(game.Number >= 1 && game.Number <= results.Options.Games, "a game out of range");
        Check(game.Winner >= -1 && game.Winner <= 1, "a winner that is no engine");
        Check(game.FirstEngine == (game.Number - 1) % 2, "seats against the schedule");
    }
    const TResults again =
        ParseResultsText("again", ResultsText(results.Options, results.Games, !open), open);
    Check(again.Games == results.Games, "games that do not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReadAs(text, false);
    ReadAs(text, true);
    return 0;
}
