// The games of a match, or of one shard of it, as a TSV file: a version line,
// the match's settings, openings, seed and SPRT bounds, the engines' command
// lines, then a header and one line per game. Files of the shards of one match
// merge into the results of the whole.
#pragma once

#include <string>
#include <vector>

#include "match/GameResult.h"
#include "match/MatchOptions.h"

namespace gridmoor {

struct TResults {
    TMatchOptions Options;  // the match's, of the whole match (one shard of one)
    std::string Identity;   // the lines that must agree between the files of one match
    std::vector<TGameResult> Games;
};

std::string ResultsText(const TMatchOptions& options, const std::vector<TGameResult>& games);

// The results a file's text holds; EMatchOptionError naming `name` and the line
// for one that is none.
TResults ParseResultsText(const std::string& name, const std::string& text);

// The union of the files' games, sorted by number; EMatchOptionError for a file
// that cannot be read, whose settings, openings, seed or bounds differ from the
// first file's (the engines' command lines may differ), or a game held twice.
TResults MergeResults(const std::vector<std::string>& files);

}  // namespace gridmoor
