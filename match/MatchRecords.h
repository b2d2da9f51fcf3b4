// The match's game records on disk, and openings read from records.
#pragma once

#include <string>
#include <vector>

#include "match/GameResult.h"
#include "match/MatchOptions.h"
#include "match/Openings.h"

namespace gridmoor {

// "game-0007.gridmoor" in the records folder; ".psq" for the PSQ copy.
std::string RecordFileName(const TMatchOptions& options, int32_t number, const char* extension);

// The game now in Game as game-NNNN.txt (and .psq with --psq). A game lost by
// a fault is written as unfinished, the fault in a comment.
void WriteGameRecords(const TMatchOptions& options, const TGameResult& result);

// Removes the records of a game that is left out of the match (after the SPRT decided).
void RemoveGameRecords(const TMatchOptions& options, int32_t number);

// The openings of the files in order: a record's position, or each line of an
// opening list (records/OpeningList.h). EMatchOptionError naming the file for
// one that is neither, holds a finished game or another board size.
std::vector<TOpening> ReadOpenings(const TMatchOptions& options);

}  // namespace gridmoor
