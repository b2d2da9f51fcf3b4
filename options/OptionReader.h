// The command line of a console program: options with and without a value, whole numbers in
// a range, arguments that are no option, --help (or -h) and --version. The arguments are read
// in order, each option's handler called as it comes; the first --help or --version decides,
// unless a refused argument comes before it. Every refusal is in the same words.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "text/Integer.h"

namespace gridmoor {

// A command line refused: what is wrong, without the program's name.
class EOptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "missing value for --rows"
EOptionError MissingValue(std::string_view option);

// "missing --out FILE": something the command line needs and has not.
EOptionError Missing(std::string_view what);

// "bad value for --rows: '10' (16..32)": the value and what the option takes.
EOptionError BadValue(std::string_view option, std::string_view value, std::string_view expected);

// "a mode is play, fit or table, not: 'x'": what is wrong with the value, and the value.
EOptionError Refused(std::string_view what, std::string_view value);

// The value of `text`, a whole number from `low` to `high`; BadValue naming the range otherwise.
template <std::integral T>
T IntegerValue(std::string_view option, std::string_view text, T low, T high) {
    if (const std::optional<T> value = ParseInteger<T>(text, low, high)) return *value;
    throw BadValue(option, text, std::to_string(low) + ".." + std::to_string(high));
}

enum class TOptionAction { Run, Help, Version, Refused };

struct TOptionOutcome {
    TOptionAction Action = TOptionAction::Run;
    std::string Error;  // why, for Refused
};

class TOptionReader {
public:
    // Handlers throw EOptionError for what they refuse; other exceptions pass through Read.
    using TValueHandler = std::function<void(const char*)>;

    void Flag(std::string_view name, std::function<void()> handler);
    void Flag(std::string_view name, bool& set);
    void Value(std::string_view name, TValueHandler handler);
    void Text(std::string_view name, std::string& value);
    template <std::integral T>
    void Integer(std::string_view name, T& value, T low, T high) {
        Value(name, [name = std::string(name), &value, low, high](const char* text) {
            value = IntegerValue(name, text, low, high);
        });
    }
    // The arguments that do not start with '-' ("-" alone is one); without a handler they are
    // refused as unknown options.
    void Positional(TValueHandler handler);

    // Whether --help and -h, and --version, are answered; both are unless turned off.
    bool AnswersHelp = true;
    bool AnswersVersion = true;
    // Named in the refusal of an unknown option when set: "unknown option for play: '--x'".
    std::string Scope;

    // Reads argv[first..argc).
    TOptionOutcome Read(int argc, const char* const* argv, int first = 1) const;

private:
    struct TOption {
        std::string Name;
        bool TakesValue = false;
        TValueHandler Handler;
    };
    const TOption* Find(std::string_view name) const;
    void ReadOne(int argc, const char* const* argv, int& at) const;

    std::vector<TOption> options_;
    TValueHandler positional_;
};

// "PROGRAM: ERROR\n" and the usage, as every program prints a command line it refuses.
std::string RefusalText(std::string_view program, std::string_view error, std::string_view usage);

// The refusal on standard error, and the end of the program with status 2.
[[noreturn]] void ExitRefused(std::string_view program, std::string_view error,
                              std::string_view usage);

// Returns for Run; otherwise prints the usage (standard output), the version (standard output)
// or the refusal and ends the program: status 0 for --help and --version, 2 for a refusal.
void ExitUnlessRun(const TOptionOutcome& outcome, std::string_view program, std::string_view usage);

}  // namespace gridmoor
