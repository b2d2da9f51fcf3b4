// The console programs' option reader: the input is split at NUL bytes into arguments, read
// with options of every kind. Whatever they are, the reader ends; a refusal comes with its
// message in one of the reader's forms, --help and --version only when given, and a command
// line it takes leaves each value in range and as one of the arguments.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "options/OptionReader.h"

namespace {

using gridmoor::fuzz::Check;

// Puts a fixed program name first, where argv[0] goes, then one string per piece between NUL
// bytes. Empty pieces are kept: "a\0\0b" gives "program", "a", "", "b", and an empty input still
// gives one empty argument. The pieces are copied because a view into the input has no NUL at its
// end, which c_str() must supply later.
std::vector<std::string> Arguments(std::string_view input) {
    std::vector<std::string> arguments{"program"};
    size_t start = 0;
    for (size_t nul; (nul = input.find('\0', start)) != std::string_view::npos; start = nul + 1) {
        arguments.emplace_back(input.substr(start, nul - start));
    }
    arguments.emplace_back(input.substr(start));
    return arguments;
}

// The defaults have to pass the final checks themselves, since an option may be absent: Rows
// starts at 20, inside 16 to 32.
struct TRead {
    bool Quiet = false;
    std::string Name;
    int32_t Rows = 20;
    uint32_t Seed = 0;
    std::vector<std::string> Files;
};

bool StartsWithOneOf(std::string_view text, std::initializer_list<std::string_view> forms) {
    return std::any_of(forms.begin(), forms.end(),
                       [text](std::string_view form) { return text.starts_with(form); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> arguments =
        Arguments(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<const char*> argv;
    // These pointers reach into the strings of `arguments`, which must stay unchanged while argv
    // is in use.
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    // The search skips the program name, so only a whole argument from the input counts as given.
    const auto given = [&](std::string_view word) {
        return std::find(arguments.begin() + 1, arguments.end(), word) != arguments.end();
    };

    TRead read;
    gridmoor::TOptionReader reader;
    reader.Flag("--quiet", read.Quiet);
    reader.Text("--name", read.Name);
    reader.Integer("--rows", read.Rows, 16, 32);
    reader.Integer<uint32_t>("--seed", read.Seed, 0, UINT32_MAX);
    // The size is tested before the append, so two files are kept and the third raises the
    // refusal.
    reader.Positional([&](const char* file) {
        if (read.Files.size() == 2) throw gridmoor::Refused("more than two FILEs", file);
        read.Files.emplace_back(file);
    });
    // The input's length picks the scope, so a saved input always repeats the same run.
    reader.Scope = size % 2 == 0 ? "" : "play";
    const gridmoor::TOptionOutcome outcome =
        reader.Read(static_cast<int>(argv.size()), argv.data());

    using gridmoor::TOptionAction;
    // Comparing the two truth values catches both a refusal without a message and a message
    // without a refusal.
    Check((outcome.Action == TOptionAction::Refused) == !outcome.Error.empty(),
          "a refusal comes with its message");
    Check(outcome.Action != TOptionAction::Help || given("--help") || given("-h"),
          "help only when asked");
    Check(outcome.Action != TOptionAction::Version || given("--version"),
          "the version only when asked");
    if (outcome.Action == TOptionAction::Refused) {
        // Only the start is compared, because each form breaks off where an option's name or
        // quoted text follows.
        Check(StartsWithOneOf(outcome.Error,
                              {"missing value for --", "bad value for --", "unknown option: '",
                               "unknown option for play: '", "more than two FILEs: '"}),
              "a refusal in one of the reader's forms", outcome.Error);
        const std::string text = gridmoor::RefusalText("program", outcome.Error, "usage\n");
        Check(text == "program: " + outcome.Error + "\nusage\n", "the refusal's text");
    }
    // Values are judged only after a full reading; help, version and a refusal end here.
    if (outcome.Action != TOptionAction::Run) return 0;
    Check(read.Rows >= 16 && read.Rows <= 32, "a number in its range", std::to_string(read.Rows));
    Check(read.Name.empty() || given(read.Name), "a value is one of the arguments", read.Name);
    Check(!read.Quiet || given("--quiet"), "a flag is set only when given");
    for (const std::string& file : read.Files) {
        // A lone "-" passes as a file, while "-x" would fail.
        Check(given(file) && (file == "-" || !file.starts_with('-')),
              "a positional argument is one given, and no option", file);
    }
    return 0;
}
