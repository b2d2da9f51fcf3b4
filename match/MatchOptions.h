// The options of a match, read from the command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/Exception.h"
#include "match/Openings.h"
#include "match/Sprt.h"
#include "options/OptionReader.h"

namespace gridmoor {

struct TMatchOptions {
    // Each engine's command line split at blanks; the word part "{seed}" is
    // replaced by the seed of the process, drawn from the match seed and the game.
    std::vector<std::string> Engine[2];
    int32_t Games = 2;
    int32_t SizeY = 20;
    int32_t SizeX = 20;
    int32_t ConnectLength = 5;
    int64_t TurnMs = 5000;    // for each reply, START's included
    int64_t GameMs = 180000;  // for all of one engine's moves in a game
    int32_t OpeningStones = 3;
    std::vector<std::string> OpeningFiles;  // records whose positions are the openings, in turn
    std::vector<TOpening> FileOpenings;     // their positions, read before the match starts
    uint64_t Seed = 1;
    int32_t Concurrency = 1;
    std::string RecordFolder = "match-records";
    bool Psq = false;
    std::optional<TSprtBounds> Sprt;   // stop as soon as the test over pairs decides
    int64_t ToleranceMs = 100;         // a reply this much after the turn time counts, as late
    int64_t EngineTurnMs[2] = {0, 0};  // by engine, a handicap; 0 for TurnMs
    std::vector<std::string> EngineInfo[2];  // "KEY VALUE", sent as INFO before each game
    std::string LogFolder;                   // conversation logs and standard errors, or none
    int32_t ShardIndex = 1;                  // of ShardCount: plays the pairs p (from 1) with
    int32_t ShardCount = 1;                  // (p - 1) mod ShardCount = ShardIndex - 1
    std::string ResultsFile;                 // the games as TSV, or none
    std::string ResumeFile;                  // the results of the run this one goes on with
    std::string SgfFile;                     // every game appended to it as SGF; none when empty
};

// The time for each of the engine's replies.
int64_t TurnMsOf(const TMatchOptions& options, int32_t engine);

// A command line that cannot be a match: what is wrong, for the usage message.
class EMatchOptionError : public Exception {
public:
    using Exception::Exception;
};

extern const char* const MatchUsage;

// Reads argv[1..] into `options` as the program does, --help and --version answered; the
// concurrency defaults to the number of cores.
TOptionOutcome ReadMatchOptions(int argc, const char* const* argv, TMatchOptions& options);

// Reads argv[1..] as a results file's head gives it, without --help or --version;
// EMatchOptionError for what is refused.
TMatchOptions ParseMatchOptions(int argc, const char* const* argv);

// "elo0,elo1[,alpha,beta]", elo0 below elo1, the error rates between 0 and 1; EOptionError
// for any other text.
TSprtBounds ParseSprtBounds(const std::string& text);

// The words of a command line split at blanks.
std::vector<std::string> SplitCommand(const std::string& text);

// The words of a command line with one blank between them, as SplitCommand reads them back.
std::string CommandText(const std::vector<std::string>& words);

// The engine's words for one process, "{seed}" replaced by the seed.
std::vector<std::string> EngineArguments(const std::vector<std::string>& words, uint32_t seed);

}  // namespace gridmoor
