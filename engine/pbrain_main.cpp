// pbrain-gridmoor: Gridmoor's computer levels as an engine of the protocol that
// managers of the genre speak on standard input and output.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/EngineSeed.h"
#include "engine/InputThread.h"
#include "files/FileText.h"
#include "levels/Level.h"
#include "search/Bench.h"
#include "search/SearchParameters.h"
#include "text/Integer.h"
#include "text/LineReader.h"
#include "version/ProgramVersion.h"

namespace {

using namespace gridmoor;

const char* const Usage =
    "usage: pbrain-gridmoor [--level COM1|COM2|strong] [--seed N] [--parameters FILE]\n"
    "                       [--bench] [--help] [--version]\n"
    "Plays one of Gridmoor's computer levels (the strong level unless asked, COM1\n"
    "or COM2 when the program's name ends in -com1 or -com2) through the engine\n"
    "protocol on standard input and output. The random generator is seeded from\n"
    "the clock and the process id, or with N. --bench searches the strong level's\n"
    "fixed positions and prints its node count, the search's signature.\n"
    "--parameters reads the strong level's tuned numbers from FILE, lines of\n"
    "\"name value...\" (entries left out keep their defaults).\n";

struct Options {
    TLevel Level = TLevel::Strong;
    unsigned Seed = 0;
    bool Seeded = false;
    TSearchParameters Parameters;
};

[[noreturn]] void Fail(const char* what, const char* value) {
    std::fprintf(stderr, "pbrain-gridmoor: %s: '%s'\n%s", what, value ? value : "", Usage);
    std::exit(2);
}

// The largest parameter file taken: a table is a few hundred bytes.
constexpr uint64_t LargestParameterFile = 1 << 20;

// A parameter file over the defaults; a file that cannot be read or a table
// with a fault ends the program as a bad option does, with the reason.
TSearchParameters ReadParameterFile(const char* fileName) {
    std::string text;
    int error = 0;
    const TReadResult read = ReadFileText(fileName, text, error, LargestParameterFile);
    TSearchParameters parameters;
    std::string fault;
    if (read != TReadResult::Read)
        fault = ReadFailureText(read, error, LargestParameterFile);
    else if (!ReadParameters(text, parameters, fault))
        fault = "not a parameter table: " + fault;
    if (!fault.empty()) {
        std::fprintf(stderr, "pbrain-gridmoor: %s: %s\n%s", fileName, fault.c_str(), Usage);
        std::exit(2);
    }
    return parameters;
}

TLevel LevelFromName(const char* program) {
    const std::string_view name = program != nullptr ? program : "";
    if (name.ends_with("-com1")) return TLevel::COM1;
    if (name.ends_with("-com2")) return TLevel::COM2;
    return TLevel::Strong;
}

Options ParseArguments(int argc, char** argv) {
    Options options;
    options.Level = LevelFromName(argv[0]);
    for (int i = 1; i < argc; i += 2) {  // an option and its value
        const std::string_view flag = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (flag == "--help" || flag == "-h") {
            std::fputs(Usage, stdout);
            std::exit(0);
        }
        if (flag == "--bench") {
            const TBenchResult bench = RunBench();
            std::printf(
                "bench %lld nodes %lld ms %lld nodes/s\n", static_cast<long long>(bench.Nodes),
                static_cast<long long>(bench.TimeMs),
                static_cast<long long>(bench.Nodes * 1000 / std::max<int64_t>(bench.TimeMs, 1)));
            std::exit(0);
        }
        if (flag == "--version") {
            std::fputs(VersionText("pbrain-gridmoor").c_str(), stdout);
            std::exit(0);
        }
        if (value == nullptr) Fail("missing value for", argv[i]);
        if (flag == "--level") {
            const std::optional<TLevel> level = ParseLevel(value);
            if (!level) Fail("a level is COM1, COM2 or strong, not", value);
            options.Level = *level;
        } else if (flag == "--seed") {
            const std::optional<unsigned> seed = ParseInteger<unsigned>(value);
            if (!seed) Fail("a seed is a number from 0 to 4294967295, not", value);
            options.Seed = *seed;
            options.Seeded = true;
        } else if (flag == "--parameters") {
            options.Parameters = ReadParameterFile(value);
        } else {
            Fail("unknown option", argv[i]);
        }
    }
    return options;
}

void Write(const std::string& text) {
    if (text.empty()) return;
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseArguments(argc, argv);
    const unsigned seed = options.Seeded ? options.Seed : ClockAndProcessSeed();
    std::srand(seed);

    TEngine engine(options.Level, seed);
    engine.SetParameters(options.Parameters);
    TInputThread input(STDIN_FILENO);
    engine.SetStop(&input.Stop());
    TInputThread::TInputLine line;
    std::string reply;
    while (input.Next(line)) {
        reply.clear();
        const bool quit = engine.Handle(TLine{line.Text, line.TooLong}, reply) == eaQuit;
        Write(reply);
        if (quit) break;
    }
    return 0;
}
