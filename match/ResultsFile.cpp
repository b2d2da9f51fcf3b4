#include "match/ResultsFile.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "match/Openings.h"
#include "settings/FileText.h"

namespace gridmoor {

namespace {

constexpr const char* VersionLine = "gridmoor-match-results\t1";

// The shortest text that reads back as the same double.
std::string Exact(double value) {
    char text[32];
    // One double gives one text, so equal bounds compare equal in the identity; 0.05 is written as
    // 0.05.
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, ec == std::errc{} ? end : text);
}

std::string Join(const std::vector<std::string>& words, const char* between) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : between) + word;
    return text;
}

// The options that decide which games are played and how, as the flags that set them.
std::vector<std::string> SettingWords(const TMatchOptions& o) {
    // The order is fixed because these words end up in the identity: another order or one more
    // flag makes files of the same match differ.
    std::vector<std::string> words;
    auto add = [&](const char* flag, int64_t value) {
        words.insert(words.end(), {flag, std::to_string(value)});
    };
    add("--games", o.Games);
    add("--cols", o.SizeX);
    add("--rows", o.SizeY);
    add("--connect", o.ConnectLength);
    add("--turn-ms", o.TurnMs);
    add("--game-ms", o.GameMs);
    add("--tolerance-ms", o.ToleranceMs);
    add("--opening-stones", o.OpeningStones);
    for (int e = 0; e < 2; ++e) {
        const std::string n = std::to_string(e + 1);
        if (o.EngineTurnMs[e] > 0) add(e == 0 ? "--turn-ms1" : "--turn-ms2", o.EngineTurnMs[e]);
        for (const std::string& info : o.EngineInfo[e]) {
            words.insert(words.end(), {"--info" + n, info});
        }
    }
    if (o.Psq) words.emplace_back("--psq");
    return words;
}

// The openings from files, by a hash of their stones: the files' names may differ between hosts.
std::string OpeningsText(const TMatchOptions& o) {
    if (o.FileOpenings.empty()) return "random";
    uint64_t hash = MixSeed(o.FileOpenings.size(), 0);
    for (const TOpening& opening : o.FileOpenings) {
        for (const TCellPos stone : opening.Stones) {
            hash =
                MixSeed(hash, static_cast<uint64_t>(stone.Row), static_cast<uint64_t>(stone.Col));
        }
        // Closes the opening: without it, openings of 2 and 1 stones would hash like openings of 1
        // and 2 with the same stones in a row.
        hash = MixSeed(hash, 1u << 20);
    }
    return std::to_string(o.FileOpenings.size()) + " files, hash " + std::to_string(hash);
}

std::string SprtText(const TMatchOptions& o) {
    if (!o.Sprt) return "none";
    return Join(
        {Exact(o.Sprt->Elo0), Exact(o.Sprt->Elo1), Exact(o.Sprt->Alpha), Exact(o.Sprt->Beta)}, ",");
}

std::string IdentityText(const TMatchOptions& o) {
    return "settings\t" + Join(SettingWords(o), "\t") + "\nopenings\t" + OpeningsText(o) +
           "\nseed\t" + std::to_string(o.Seed) + "\nsprt\t" + SprtText(o) + "\n";
}

std::vector<std::string> Fields(std::string_view line) {
    std::vector<std::string> fields;
    for (size_t at = 0;;) {
        const size_t tab = line.find('\t', at);
        // Without a further tab the length reaches past the end and substr takes the rest. An
        // empty line gives one empty field, so callers may read the first field unchecked.
        fields.emplace_back(line.substr(at, tab - at));
        if (tab == std::string_view::npos) return fields;
        at = tab + 1;
    }
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        // A last line without a newline counts too, and a newline at the end adds no empty line:
        // "a\nb" and "a\nb\n" both give 2 lines.
        const size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// `line` is an index from 0, shown counted from 1.
EMatchOptionError Bad(const std::string& name, size_t line, const std::string& what) {
    return EMatchOptionError(name + ":" + std::to_string(line + 1) + ": " + what);
}

// The options written in the head, read back through the command line's own parser.
TMatchOptions HeadOptions(const std::string& name, const std::vector<std::string>& lines) {
    // In the order IdentityText and ResultsText write them, right after the version line. The
    // openings line is only checked for its key and a value, and the shard line is not read, so
    // neither reaches the options.
    const char* keys[] = {"settings", "openings", "seed", "sprt", "engine1", "engine2"};
    std::vector<std::string> words{"gridmoor-match"};
    for (size_t i = 0; i < 6; ++i) {
        const std::vector<std::string> f = Fields(lines[i + 1]);
        if (f[0] != keys[i] || f.size() < 2) {
            throw Bad(name, i + 1, std::string("expected the line '") + keys[i] + "'");
        }
        if (i == 0) words.insert(words.end(), f.begin() + 1, f.end());
        if (i == 2) words.insert(words.end(), {"--seed", f[1]});
        if (i == 3 && f[1] != "none") words.insert(words.end(), {"--sprt", f[1]});
        if (i >= 4) words.insert(words.end(), {i == 4 ? "--engine1" : "--engine2", f[1]});
    }
    std::vector<const char*> argv;
    // The pointers reach into `words`, which must not change from here on.
    for (const std::string& word : words) argv.push_back(word.c_str());
    try {
        return ParseMatchOptions(static_cast<int>(argv.size()), argv.data());
    } catch (const EMatchOptionError& error) {
        throw EMatchOptionError(name + ": " + error.what());
    }
}

}  // namespace

std::string ResultsText(const TMatchOptions& options, const std::vector<TGameResult>& games) {
    std::string text = std::string(VersionLine) + "\n" + IdentityText(options);
    for (int e = 0; e < 2; ++e) {
        text += "engine" + std::to_string(e + 1) + "\t" + Join(options.Engine[e], " ") + "\n";
    }
    text += "shard\t" + std::to_string(options.ShardIndex) + "/" +
            std::to_string(options.ShardCount) + "\n" + ResultLineFields + "\n";
    for (const TGameResult& game : games) text += ResultLine(game) + "\n";
    return text;
}

TResults ParseResultsText(const std::string& name, const std::string& text) {
    const std::vector<std::string> lines = Lines(text);
    if (lines.empty() || lines[0] != VersionLine) {
        throw Bad(name, 0, "not a results file of gridmoor-match (version 1)");
    }
    if (lines.size() < 9) throw Bad(name, lines.size(), "the head is cut short");
    TResults results;
    results.Options = HeadOptions(name, lines);
    results.Identity = Join(std::vector<std::string>(lines.begin() + 1, lines.begin() + 5), "\n");
    if (lines[8] != ResultLineFields) throw Bad(name, 8, "expected the fields' names");
    for (size_t i = 9; i < lines.size(); ++i) {
        const auto game = ParseResultLine(lines[i]);
        if (!game || game->Number > results.Options.Games) throw Bad(name, i, "not a game");
        results.Games.push_back(*game);
    }
    return results;
}

TResults MergeResults(const std::vector<std::string>& files) {
    TResults merged;
    std::set<int32_t> numbers;
    for (const std::string& file : files) {
        std::string text;
        int error = 0;
        const TReadResult result = ReadFileText(file, text, error);
        if (result != TReadResult::Read) {
            throw EMatchOptionError("cannot read " + file + ": " +
                                    ReadFailureText(result, error, AnySize));
        }
        TResults one = ParseResultsText(file, text);
        // The first file is told by address, not by name: a file listed twice is still compared
        // and then stopped at its first repeated game.
        if (&file == &files.front()) {
            // The engine commands come from the first file and are not compared, so they may
            // differ between files.
            merged.Options = one.Options;
            merged.Identity = one.Identity;
        } else if (one.Identity != merged.Identity) {
            throw EMatchOptionError(file + ": another match: its settings, openings, seed or " +
                                    "SPRT bounds differ from " + files.front() + "'s");
        }
        for (const TGameResult& game : one.Games) {
            if (!numbers.insert(game.Number).second) {
                throw EMatchOptionError(file + ": game " + std::to_string(game.Number) +
                                        " is in the results twice");
            }
            merged.Games.push_back(game);
        }
    }
    // Files may be given in any order; the numbers are unique by now, so the sorted order does not
    // depend on it.
    std::sort(merged.Games.begin(), merged.Games.end(),
              [](const TGameResult& a, const TGameResult& b) { return a.Number < b.Number; });
    return merged;
}

}  // namespace gridmoor
