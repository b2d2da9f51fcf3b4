/*
 * Turns the program's arguments into a TCommandLine: an action, the options given, and an optional
 * record to open. A parser walks the arguments once from left to right, sorting them into
 * positional ones, the "--" separator and options, and an option may consume the argument after
 * it. Qt's own options are recognized so that they can be stepped over rather than rejected. A
 * usage error replaces the whole result, and both an error and a request for help or version end
 * the walk.
 */
#include "ui/CommandLine.h"

#include "version/ProgramVersion.h"

#include <algorithm>
#include <array>

#include "text/Integer.h"

namespace gridmoor {

namespace {

// Qt's standard options that take a value, and those that stand alone; Qt accepts each with
// one dash or two, and the first ones also as -name=value.
constexpr std::array<std::string_view, 16> QtValueOptions = {"platform",
                                                             "platformpluginpath",
                                                             "platformtheme",
                                                             "plugin",
                                                             "qwindowgeometry",
                                                             "qwindowicon",
                                                             "qwindowtitle",
                                                             "session",
                                                             "display",
                                                             "geometry",
                                                             "name",
                                                             "title",
                                                             "icon",
                                                             "style",
                                                             "stylesheet",
                                                             "visual"};
// No argument is skipped after one of these, so the next one is parsed in its own right.
constexpr std::array<std::string_view, 9> QtFlagOptions = {
    "reverse",     "widgetcount",   "sync",    "nograb",    "dograb",
    "testability", "qmljsdebugger", "dialogs", "fontengine"};

template <size_t N>
bool Among(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// An option's name without its dashes and the value given after '=', if any.
struct TOption {
    // Both views point into the caller's argument text and own nothing.
    std::string_view Name;
    std::optional<std::string_view> Value;
};

TOption SplitOption(std::string_view argument) {
    // Expects an argument that begins with a dash. "--seed=5" splits into "seed" and "5";
    // "--seed=" has an empty value, which is distinct from having none. Only the first '=' splits,
    // so a value may contain more of them.
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const size_t equals = argument.find('=');
    if (equals == std::string_view::npos) return {argument, std::nullopt};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

std::optional<unsigned> ParseSeed(std::string_view text) { return ParseInteger<unsigned>(text); }

TCommandLine Usage(std::string error) {
    // Starting from a fresh result drops whatever was read before the error.
    TCommandLine line;
    line.Action = TCommandAction::Usage;
    line.Error = std::move(error);
    return line;
}

// Reads the arguments one at a time until they end, are found bad, or a --help or --version
// decides.
class TParser {
public:
    explicit TParser(std::span<const std::string_view> arguments) : arguments_(arguments) {}

    TCommandLine Parse() {
        // All arguments count as options unless EndOptions() finds a "--" and lowers the number.
        line_.OptionCount = arguments_.size();
        while (next_ < arguments_.size() && line_.Action == TCommandAction::Run) {
            // The index moves on before the argument is handled, so the option code finds a
            // separate value at next_.
            const std::string_view argument = arguments_[next_++];
            // A lone "-" is taken as a record, and after "--" so is an argument that starts with a
            // dash.
            if (optionsEnded_ || argument == "-" || !argument.starts_with('-'))
                Positional(argument);
            else if (argument == "--")
                EndOptions();
            else
                Option(argument);
        }
        // Checked after the loop because the record may follow --game. Help, version and an
        // earlier error take precedence.
        if (line_.Action == TCommandAction::Run && line_.Game && !line_.Record)
            line_ = Usage("--game needs a RECORD to take the game from");
        return line_;
    }

private:
    void EndOptions() {
        optionsEnded_ = true;
        // next_ is already past the "--", hence the 1: for "--seed 5 -- x" it is 3 here and the
        // count becomes 2, leaving out the separator.
        line_.OptionCount = next_ - 1;
    }

    void Positional(std::string_view argument) {
        if (line_.Record) {
            line_ = Usage("only one record can be opened: " + std::string(argument));
            return;
        }
        line_.Record = std::string(argument);
    }

    void Option(std::string_view argument) {
        const TOption option = SplitOption(argument);
        if (argument == "--help" || argument == "-h") {
            line_.Action = TCommandAction::Help;
        } else if (argument == "--version") {
            // From here on the prefix tests insist on two dashes, which SplitOption() no longer
            // shows, and the name test rejects longer words. "-seed" and "--seeds" both end up as
            // unknown options.
            line_.Action = TCommandAction::Version;
        } else if (argument.starts_with("--settings") && option.Name == "settings") {
            if (const auto file = Value(argument, option)) line_.SettingsFile = std::string(*file);
        } else if (argument.starts_with("--seed") && option.Name == "seed") {
            const auto text = Value(argument, option);
            // Value() has already stored its usage error; going on would overwrite it with a less
            // exact one.
            if (!text) return;
            line_.Seed = ParseSeed(*text);
            if (!line_.Seed) line_ = Usage("--seed takes a number from 0 to 4294967295");
        } else if (argument.starts_with("--game") && option.Name == "game") {
            const auto text = Value(argument, option);
            if (!text) return;
            // The bounds make 0, negative numbers and anything above INT32_MAX fail like text that
            // is no number.
            line_.Game = ParseInteger<int32_t>(*text, 1, INT32_MAX);
            if (!line_.Game) line_ = Usage("--game takes the number of a game, from 1");
        } else if (Among(QtValueOptions, option.Name)) {
            // Qt's own option: its value is not ours to read, even when it starts with "--".
            if (!option.Value && next_ < arguments_.size()) ++next_;
        } else if (!Among(QtFlagOptions, option.Name)) {
            line_ = Usage("unknown option " + std::string(argument));
        }
    }

    // The value of --name=value or of --name value; none, and a usage error, when missing.
    std::optional<std::string_view> Value(std::string_view argument, const TOption& option) {
        // An empty value after '=' is an error and does not fall through to the next argument:
        // "--seed= 5" fails, while "--seed 5" takes the 5.
        if (option.Value && !option.Value->empty()) return option.Value;
        // Consuming the argument here keeps the main loop from reading it again as a record or an
        // option.
        if (!option.Value && next_ < arguments_.size()) return arguments_[next_++];
        line_ = Usage(std::string(argument) + " needs a value");
        return std::nullopt;
    }

    // Views of the caller's text, which must stay alive while parsing; the record and the settings
    // file are copied into strings.
    std::span<const std::string_view> arguments_;
    size_t next_ = 0;
    bool optionsEnded_ = false;
    TCommandLine line_;
};

}  // namespace

// The program's own name must be left out of the arguments, as it would be taken for the RECORD.
TCommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
    return TParser(arguments).Parse();
}

std::string UsageText() {
    return "Usage: gridmoor [--settings FILE] [--seed N] [--game N] [RECORD]\n";
}

std::string HelpText() {
    return UsageText() +
           "\n"
           "A game for two players, a person or the computer levels COM1 and COM2, who\n"
           "place crosses and circles on a grid until one has an unbroken line.\n"
           "\n"
           "  --settings FILE  read and write the seven settings in FILE\n"
           "  --seed N         seed the computer's random choices with N, not the clock\n"
           "  --game N         open game N of an SGF collection (the first without it)\n"
           "  -h, --help       show this help and exit\n"
           "  --version        show the version and exit\n"
           "  --               end of the options: what follows is the RECORD\n"
           "  RECORD           a game record to open: Gridmoor's, PSQ or SGF\n"
           "\n"
           "Qt's standard options (-platform NAME, -style NAME, ...) are accepted too.\n"
           "The settings file is FILE, else $GRIDMOOR_SETTINGS, else for a program under\n"
           "/usr $XDG_CONFIG_HOME/gridmoor/gridmoor.INI (~/.config by default), else the\n"
           "program's path with its extension replaced by .INI. See gridmoor(6).\n";
}

// The overload that takes a name does the work; this one fills in the program's.
std::string VersionText() { return VersionText("gridmoor"); }

}  // namespace gridmoor
