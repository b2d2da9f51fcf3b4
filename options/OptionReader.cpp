/*
 * Matches arguments against a list of registered options by exact name and runs the handler of a
 * match at once. Refusals travel inside as EOptionError; Read turns them into an outcome, and
 * ExitUnlessRun turns the outcome into output and an exit status. Options have to be registered
 * before Read, and variables bound by reference must live until it returns. What handlers did
 * before a refusal, --help or --version is not undone.
 */
#include "options/OptionReader.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "version/ProgramVersion.h"

namespace gridmoor {

namespace {

// The pieces one after the other. Appended, not "text" + std::string(...): GCC 12 warns
// (-Wrestrict) of an overlap it imagines in the insertion at the front that form makes.
std::string Joined(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces) text.append(piece);
    return text;
}

bool IsPositional(std::string_view argument) {
    // An empty argument counts too, as it has no leading '-'.
    return argument == "-" || !argument.starts_with('-');
}

void Print(std::FILE* stream, std::string_view text) {
    // A string_view need not end in a null byte, so the length is passed.
    std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

EOptionError MissingValue(std::string_view option) {
    return EOptionError(Joined({"missing value for ", option}));
}

EOptionError Missing(std::string_view what) { return EOptionError(Joined({"missing ", what})); }

EOptionError BadValue(std::string_view option, std::string_view value, std::string_view expected) {
    return EOptionError(Joined({"bad value for ", option, ": '", value, "' (", expected, ")"}));
}

EOptionError Refused(std::string_view what, std::string_view value) {
    return EOptionError(Joined({what, ": '", value, "'"}));
}

void TOptionReader::Flag(std::string_view name, std::function<void()> handler) {
    // Wrapped to fit the one handler type; ReadOne passes null here, as a flag has no value.
    options_.push_back({std::string(name), false, [handler](const char*) { handler(); }});
}

void TOptionReader::Flag(std::string_view name, bool& set) {
    Flag(name, [&set] { set = true; });
}

void TOptionReader::Value(std::string_view name, TValueHandler handler) {
    options_.push_back({std::string(name), true, std::move(handler)});
}

void TOptionReader::Text(std::string_view name, std::string& value) {
    Value(name, [&value](const char* text) { value = text; });
}

void TOptionReader::Positional(TValueHandler handler) { positional_ = std::move(handler); }

const TOptionReader::TOption* TOptionReader::Find(std::string_view name) const {
    // The first registration of a name wins; a later one with the same name is never reached.
    for (const TOption& option : options_)
        if (option.Name == name) return &option;
    return nullptr;
}

// The argument at `at`, and its value if it takes one: `at` is left on the last one read.
void TOptionReader::ReadOne(int argc, const char* const* argv, int& at) const {
    const std::string_view argument = argv[at];
    // The whole argument is the name: with "--rows" registered, "--rows=16" does not match it and
    // is refused as unknown.
    if (const TOption* option = Find(argument)) {
        if (!option->TakesValue) return option->Handler(nullptr);
        if (at + 1 >= argc) throw MissingValue(argument);
        // The next argument is the value whatever it looks like: if --out takes a value, "--out
        // --help" gives it the text "--help". Advancing `at` keeps Read from reading that argument
        // again.
        return option->Handler(argv[++at]);
    }
    if (positional_ && IsPositional(argument)) return positional_(argv[at]);
    throw Refused(Scope.empty() ? "unknown option" : Joined({"unknown option for ", Scope}),
                  argument);
}

TOptionOutcome TOptionReader::Read(int argc, const char* const* argv, int first) const {
    try {
        for (int at = first; at < argc; ++at) {
            const std::string_view argument = argv[at];
            // Tested before the lookup, so a registered "-h" is reached only with AnswersHelp off.
            if (AnswersHelp && (argument == "--help" || argument == "-h"))
                return {TOptionAction::Help, ""};
            if (AnswersVersion && argument == "--version") return {TOptionAction::Version, ""};
            ReadOne(argc, argv, at);
        }
    } catch (const EOptionError& error) {
        return {TOptionAction::Refused, error.what()};
    }
    return {};
}

std::string RefusalText(std::string_view program, std::string_view error, std::string_view usage) {
    return Joined({program, ": ", error, "\n", usage});
}

void ExitRefused(std::string_view program, std::string_view error, std::string_view usage) {
    Print(stderr, RefusalText(program, error, usage));
    std::exit(2);
}

void ExitUnlessRun(const TOptionOutcome& outcome, std::string_view program,
                   std::string_view usage) {
    switch (outcome.Action) {
        case TOptionAction::Run: return;
        case TOptionAction::Help: Print(stdout, usage); break;
        case TOptionAction::Version: Print(stdout, VersionText(program)); break;
        // ExitRefused does not return, so only Help and Version reach the exit with status 0.
        case TOptionAction::Refused: ExitRefused(program, outcome.Error, usage);
    }
    std::exit(0);
}

}  // namespace gridmoor
