// The games of a match, or of one shard of it, as a TSV file: a version line,
// the match's settings, openings, seed and SPRT bounds, the engines' command
// lines and the shard, then a header, one line per game and, once the run has
// ended, the closing line "games N". Files of the shards of one match merge
// into the results of the whole; a file without its closing line is that of a
// run that was killed, and a run with --resume goes on with it.
#pragma once

#include <string>
#include <vector>

#include "match/GameResult.h"
#include "match/MatchOptions.h"

namespace gridmoor {

struct TResults {
    TMatchOptions Options;  // the match's, of its shard
    std::string Identity;   // the lines that must agree between the files of one match
    std::vector<TGameResult> Games;
    bool Closed = false;  // the closing line is there: the run ended
};

// The whole file; `closed` adds the closing line.
std::string ResultsText(const TMatchOptions& options, const std::vector<TGameResult>& games,
                        bool closed = true);

// The results a file's text holds; EMatchOptionError naming `name` and the line
// for one that is none, or for a game the match cannot have played (on another
// shard, seats against the schedule, an end at odds with its result). A file
// without its closing line (a version 1 file has none) is refused unless `open`
// is set; then a last line cut short without its line end is left out.
TResults ParseResultsText(const std::string& name, const std::string& text, bool open = false);

// The results of a killed or interrupted run to go on with: EMatchOptionError
// when the file cannot be read or is of another match or shard than `options`.
TResults ResumedResults(const TMatchOptions& options);

// The results file of a run, up to date as games end: the head and the games
// resumed at the start, each game appended and synced as it ends, the whole
// with its closing line at the end. Each step returns 0 or the errno that
// failed it; after a failed append no more are tried, and the end still
// writes the whole.
class TResultsWriter {
public:
    TResultsWriter(const TMatchOptions& options) : options_(options) {}
    ~TResultsWriter();
    TResultsWriter(const TResultsWriter&) = delete;
    TResultsWriter& operator=(const TResultsWriter&) = delete;

    int Start(const std::vector<TGameResult>& games);
    int Add(const TGameResult& game);
    int Finish(const std::vector<TGameResult>& games);

private:
    void Close();

    const TMatchOptions& options_;
    int fd_ = -1;
};

// The union of the files' games, sorted by number, with the options of the whole match;
// EMatchOptionError for a file that cannot be read or is refused, whose settings, openings,
// seed or bounds differ from the first file's (the engines' command lines may differ), or a
// game held twice.
TResults MergeResults(const std::vector<std::string>& files);

}  // namespace gridmoor
