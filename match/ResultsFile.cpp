#include "match/ResultsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <set>

#include "files/FileReplace.h"
#include "files/FileText.h"
#include "match/Openings.h"
#include "match/TabFields.h"
#include "text/Integer.h"

namespace gridmoor {

namespace {

constexpr const char* VersionLine = "gridmoor-match-results\t2";
// The version written before the closing line: written once, when the run ended.
constexpr const char* FirstVersionLine = "gridmoor-match-results\t1";
constexpr std::string_view ClosingKey = "games\t";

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

// A file whose lines were given CRLF ends on the way, which the reader does not take.
EMatchOptionError CrLf(const std::string& name, size_t line) {
    return Bad(name, line, "CRLF line ends; the lines of a results file end in LF alone");
}

// The options written in the head, read back through the command line's own parser.
TMatchOptions HeadOptions(const std::string& name, const std::vector<std::string>& lines) {
    const char* keys[] = {"settings", "openings", "seed", "sprt", "engine1", "engine2", "shard"};
    std::vector<std::string> words{"gridmoor-match"};
    for (size_t i = 0; i < 7; ++i) {
        const std::vector<std::string_view> f = TabFields(lines[i + 1]);
        if (f[0] != keys[i] || f.size() < 2) {
            throw Bad(name, i + 1, std::string("expected the line '") + keys[i] + "'");
        }
        const std::string value(f[1]);
        if (i == 0) words.insert(words.end(), f.begin() + 1, f.end());
        if (i == 2) words.insert(words.end(), {"--seed", value});
        if (i == 3 && value != "none") words.insert(words.end(), {"--sprt", value});
        if (i == 4 || i == 5)
            words.insert(words.end(), {i == 4 ? "--engine1" : "--engine2", value});
        if (i == 6) words.insert(words.end(), {"--shard", value});
    }
    std::vector<const char*> argv;
    for (const std::string& word : words) argv.push_back(word.c_str());
    try {
        return ParseMatchOptions(static_cast<int>(argv.size()), argv.data());
    } catch (const EMatchOptionError& error) {
        throw EMatchOptionError(name + ": " + error.what());
    }
}

// Why the match cannot have played `game`, or nothing: games come from the file's shard, and
// engine 1 has the first stone in odd games.
std::optional<std::string> Impossible(const TMatchOptions& o, const TGameResult& game) {
    const int32_t index = game.Number - 1;
    const std::string number = "game " + std::to_string(game.Number);
    if (game.Number > o.Games) return number + " is past the match's " + std::to_string(o.Games);
    if ((index / 2) % o.ShardCount != o.ShardIndex - 1) {
        return number + " is not of shard " + std::to_string(o.ShardIndex) + "/" +
               std::to_string(o.ShardCount);
    }
    if (game.FirstEngine != index % 2) {
        return number + ": engine " + std::to_string(game.FirstEngine + 1) +
               " has the first stone, the schedule gives it to engine " +
               std::to_string(index % 2 + 1);
    }
    return std::nullopt;
}

// The count of the closing line "games N".
std::optional<int64_t> ClosingCount(const std::string& line) {
    if (!line.starts_with(ClosingKey)) return std::nullopt;
    return ParseInteger<int64_t>(std::string_view(line).substr(ClosingKey.size()), 0);
}

}  // namespace

std::string ResultsText(const TMatchOptions& options, const std::vector<TGameResult>& games,
                        bool closed) {
    std::string text = std::string(VersionLine) + "\n" + IdentityText(options);
    for (int e = 0; e < 2; ++e) {
        text += "engine" + std::to_string(e + 1) + "\t" + Join(options.Engine[e], " ") + "\n";
    }
    text += "shard\t" + std::to_string(options.ShardIndex) + "/" +
            std::to_string(options.ShardCount) + "\n" + ResultLineFields + "\n";
    for (const TGameResult& game : games) text += ResultLine(game) + "\n";
    if (closed) text += std::string(ClosingKey) + std::to_string(games.size()) + "\n";
    return text;
}

TResults ParseResultsText(const std::string& name, const std::string& text, bool open) {
    std::vector<std::string> lines = Lines(text);
    const bool first = !lines.empty() && lines[0] == FirstVersionLine;
    if (lines.empty() || (lines[0] != VersionLine && !first)) {
        if (!lines.empty() && lines[0].ends_with('\r')) throw CrLf(name, 0);
        throw Bad(name, 0, "not a results file of gridmoor-match (version 1 or 2)");
    }
    // A kill in the middle of an append leaves a line without its end.
    if (open && lines.size() > 9 && !text.ends_with('\n')) lines.pop_back();
    if (lines.size() < 9) throw Bad(name, lines.size(), "the head is cut short");
    TResults results;
    results.Options = HeadOptions(name, lines);
    results.Identity = Join(std::vector<std::string>(lines.begin() + 1, lines.begin() + 5), "\n");
    results.Closed = first;
    if (lines[8] != ResultLineFields) throw Bad(name, 8, "expected the fields' names");
    std::set<int32_t> numbers;
    for (size_t i = 9; i < lines.size(); ++i) {
        if (const auto count = ClosingCount(lines[i]); count && !first) {
            if (i + 1 != lines.size()) throw Bad(name, i + 1, "a line after the closing line");
            if (static_cast<size_t>(*count) != results.Games.size()) {
                throw Bad(name, i,
                          "the closing line counts " + std::to_string(*count) +
                              " games, the file holds " + std::to_string(results.Games.size()));
            }
            results.Closed = true;
            break;
        }
        const auto game = ParseResultLine(lines[i]);
        if (!game && lines[i].ends_with('\r')) throw CrLf(name, i);
        if (!game) throw Bad(name, i, "not a game");
        if (const auto why = Impossible(results.Options, *game)) throw Bad(name, i, *why);
        if (!numbers.insert(game->Number).second) {
            throw Bad(name, i, "game " + std::to_string(game->Number) + " is in the file twice");
        }
        results.Games.push_back(*game);
    }
    if (!results.Closed && !open) {
        throw Bad(name, lines.size() - 1,
                  "cut short after " + std::to_string(results.Games.size()) +
                      " games, without the closing line 'games N': the run was killed; go on "
                      "with it with --resume");
    }
    return results;
}

// A results file's whole text; EMatchOptionError naming it when it cannot be read.
std::string ResultsFileText(const std::string& file) {
    std::string text;
    int error = 0;
    const TReadResult result = ReadFileText(file, text, error);
    if (result != TReadResult::Read) {
        throw EMatchOptionError("cannot read " + file + ": " +
                                ReadFailureText(result, error, AnySize));
    }
    return text;
}

TResults ResumedResults(const TMatchOptions& options) {
    const std::string& file = options.ResumeFile;
    TResults resumed = ParseResultsText(file, ResultsFileText(file), true);
    if (resumed.Identity + "\n" != IdentityText(options)) {
        throw EMatchOptionError(file + ": another match: its settings, openings, seed or " +
                                "SPRT bounds differ from the command line's");
    }
    if (resumed.Options.ShardIndex != options.ShardIndex ||
        resumed.Options.ShardCount != options.ShardCount) {
        throw EMatchOptionError(file + ": the results of shard " +
                                std::to_string(resumed.Options.ShardIndex) + "/" +
                                std::to_string(resumed.Options.ShardCount));
    }
    return resumed;
}

TResultsWriter::~TResultsWriter() { Close(); }

void TResultsWriter::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

int TResultsWriter::Start(const std::vector<TGameResult>& games) {
    if (const int error =
            ReplaceFileText(options_.ResultsFile, ResultsText(options_, games, false)))
        return error;
    fd_ = ::open(options_.ResultsFile.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    return fd_ < 0 ? errno : 0;
}

// A line that cannot be written whole is cut off again, so that the file stays one a
// resume reads.
int TResultsWriter::Add(const TGameResult& game) {
    if (fd_ < 0) return 0;
    const std::string line = ResultLine(game) + "\n";
    struct stat before {};
    int error = ::fstat(fd_, &before) != 0 ? errno : 0;
    if (error == 0) {
        const ssize_t wrote = ::write(fd_, line.data(), line.size());
        if (wrote != static_cast<ssize_t>(line.size())) {
            error = wrote < 0 ? errno : ENOSPC;
            [[maybe_unused]] const int cut = ::ftruncate(fd_, before.st_size);
        } else if (::fdatasync(fd_) != 0) {
            error = errno;
        }
    }
    if (error != 0) Close();
    return error;
}

int TResultsWriter::Finish(const std::vector<TGameResult>& games) {
    Close();
    return ReplaceFileText(options_.ResultsFile, ResultsText(options_, games, true));
}

TResults MergeResults(const std::vector<std::string>& files) {
    TResults merged;
    std::set<int32_t> numbers;
    for (const std::string& file : files) {
        TResults one = ParseResultsText(file, ResultsFileText(file));
        if (&file == &files.front()) {
            merged.Options = one.Options;
            merged.Options.ShardIndex = merged.Options.ShardCount = 1;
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
    std::sort(merged.Games.begin(), merged.Games.end(),
              [](const TGameResult& a, const TGameResult& b) { return a.Number < b.Number; });
    return merged;
}

}  // namespace gridmoor
