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
#include "options/OptionReader.h"
#include "search/Bench.h"
#include "search/SearchParameters.h"
#include "text/LineReader.h"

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

// The largest parameter file taken: a table is a few hundred bytes.
constexpr uint64_t LargestParameterFile = 1 << 20;

// A parameter file over the defaults; a file that cannot be read or a table
// with a fault is refused as a bad option is, with the reason.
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
    if (!fault.empty()) throw EOptionError(std::string(fileName).append(": ").append(fault));
    return parameters;
}

TLevel LevelFromName(const char* program) {
    const std::string_view name = program != nullptr ? program : "";
    if (name.ends_with("-com1")) return TLevel::COM1;
    if (name.ends_with("-com2")) return TLevel::COM2;
    return TLevel::Strong;
}

// A level named on the command line.
TLevel LevelOption(const char* text) {
    const std::optional<TLevel> level = ParseLevel(text);
    if (!level) throw Refused("a level is COM1, COM2 or strong, not", text);
    return *level;
}

// Searches the strong level's fixed positions, prints the count and ends the program.
[[noreturn]] void RunBenchAndExit() {
    const TBenchResult bench = RunBench();
    std::printf("bench %lld nodes %lld ms %lld nodes/s\n", static_cast<long long>(bench.Nodes),
                static_cast<long long>(bench.TimeMs),
                static_cast<long long>(bench.Nodes * 1000 / std::max<int64_t>(bench.TimeMs, 1)));
    std::exit(0);
}

Options ParseArguments(int argc, char** argv) {
    Options options;
    options.Level = LevelFromName(argv[0]);
    TOptionReader reader;
    reader.Value("--level", [&](const char* level) { options.Level = LevelOption(level); });
    reader.Value("--seed", [&](const char* seed) {
        options.Seed = IntegerValue<unsigned>("--seed", seed, 0, UINT32_MAX);
        options.Seeded = true;
    });
    reader.Value("--parameters",
                 [&](const char* file) { options.Parameters = ReadParameterFile(file); });
    reader.Flag("--bench", RunBenchAndExit);
    ExitUnlessRun(reader.Read(argc, argv), "pbrain-gridmoor", Usage);
    return options;
}

// Stdout to a pipe is fully buffered; without the flush a manager could wait for a move still held
// here.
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
    engine.SetWriter(Write);  // the info lines of a search, in turn with the replies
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
