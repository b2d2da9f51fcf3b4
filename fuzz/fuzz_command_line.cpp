// The program's command line: the input is split at NUL bytes into arguments. Whatever they
// are, the parser ends and an error comes with its message; a command line it takes ends its
// options at a "--", and a record or settings file it names is one of the arguments as given.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "ui/CommandLine.h"

namespace {

std::vector<std::string_view> Arguments(std::string_view input) {
    std::vector<std::string_view> arguments;
    size_t start = 0;
    for (size_t nul; (nul = input.find('\0', start)) != std::string_view::npos; start = nul + 1) {
        arguments.push_back(input.substr(start, nul - start));
    }
    arguments.push_back(input.substr(start));
    return arguments;
}

// An argument as given, or the value of one given as --name=value.
bool Given(const std::vector<std::string_view>& arguments, std::string_view value) {
    return std::any_of(arguments.begin(), arguments.end(), [value](std::string_view argument) {
        const size_t equals = argument.find('=');
        return argument == value ||
               (equals != std::string_view::npos && argument.substr(equals + 1) == value);
    });
}

using gridmoor::fuzz::Check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> arguments = Arguments(input);
    const gridmoor::TCommandLine line = gridmoor::ParseCommandLine(arguments);
    Check((line.Action == gridmoor::TCommandAction::Usage) == !line.Error.empty(),
          "an error comes with its message");
    if (line.Action == gridmoor::TCommandAction::Usage) return 0;
    Check(line.OptionCount <= arguments.size(), "the options are among the arguments");
    Check(line.OptionCount == arguments.size() || arguments[line.OptionCount] == "--",
          "the options end at a \"--\"");
    Check(!line.Record ||
              std::find(arguments.begin(), arguments.end(), *line.Record) != arguments.end(),
          "the record is one of the arguments");
    Check(!line.SettingsFile || Given(arguments, *line.SettingsFile),
          "the settings file is one of the arguments");
    return 0;
}
