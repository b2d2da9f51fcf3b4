// The program's command line, gridmoor [--settings FILE] [--seed N] [--game N] [RECORD], read after
// Qt has taken its own options. Plain C++, so it is parsed before any window or display exists.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace gridmoor {

enum class TCommandAction { Run, Help, Version, Usage };

struct TCommandLine {
    TCommandAction Action = TCommandAction::Run;
    std::optional<std::string> SettingsFile;  // --settings FILE
    std::optional<unsigned> Seed;             // --seed N, in place of the clock
    std::optional<std::string> Record;        // a game record to open
    std::optional<int32_t> Game;              // --game N: the game of an SGF collection, from 1
    std::string Error;                        // why, for TCommandAction::Usage
    // The arguments before the "--" that ends the options; all of them without one.
    size_t OptionCount = 0;
};

// Parses the arguments after the program name. Qt's standard options (-platform NAME and
// the like), which Qt takes itself, are passed over with their values; "--" ends the options.
// The first of --help and --version decides, unless a bad argument comes before it.
TCommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// The one-line synopsis, the text of --help and that of --version.
std::string UsageText();
std::string HelpText();
std::string VersionText();

}  // namespace gridmoor
