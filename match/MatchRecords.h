// The match's game records on disk, and openings read from records.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "match/GameResult.h"
#include "match/MatchOptions.h"
#include "match/Openings.h"

namespace gridmoor {

// "game-0007.gridmoor" in the records folder; ".psq" for the PSQ copy.
std::string RecordFileName(const TMatchOptions& options, int32_t number, const char* extension);

// The game now in Game as game-NNNN.txt (and .psq with --psq). A game lost by
// a fault is written as unfinished, the fault in a comment. Returns the game as
// SGF for the --sgf file (empty without one), which the match appends.
std::string WriteGameRecords(const TMatchOptions& options, const TGameResult& result);

// The --sgf file of a match: the games appended in game order, each when every game before
// it has ended, and only those the match keeps (none after the SPRT's deciding pair). Each
// is appended whole and synced, or not at all: a failed or short write cuts the file back.
class TSgfAppender {
public:
    // games: the indices of the games the run plays, in the order they are appended.
    TSgfAppender(const TMatchOptions& options, std::vector<int32_t> games);

    // A finished game and its SGF text; appends the games now due before `end`.
    void Add(const TGameResult& result, const std::string& text, int32_t end);
    // Appends the games still waiting before `end`, past the gaps of games never finished.
    void Finish(int32_t end);
    // The games (indices) that could not be appended; each was reported as it failed.
    const std::vector<int32_t>& Failed() const { return failed_; }

private:
    void Append(int32_t index, const std::string& text);

    std::string file_;
    std::vector<int32_t> games_;  // the run's games in order
    size_t next_ = 0;             // games_[next_] is the next to append
    std::map<int32_t, std::string> waiting_;
    std::vector<int32_t> failed_;
};

// Removes the records of a game that is left out of the match (after the SPRT decided).
void RemoveGameRecords(const TMatchOptions& options, int32_t number);

// The openings of the files in order: a record's position, or each line of an
// opening list (records/OpeningList.h). EMatchOptionError naming the file for
// one that is neither, holds a finished game or another board size.
std::vector<TOpening> ReadOpenings(const TMatchOptions& options);

}  // namespace gridmoor
