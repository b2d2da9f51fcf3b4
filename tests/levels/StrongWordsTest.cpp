// The strong level's reason in words, from a table of search results seen from the side to
// move (Cross here, Circle the other side).
#include <gtest/gtest.h>

#include "levels/LevelMove.h"
#include "levels/StrongWords.h"

namespace gridmoor {
namespace {

struct TWordsCase {
    int32_t Score;
    int32_t Depth;
    bool WinByFours;
    bool StopsFours;
    const char* Words;
};

const TWordsCase Cases[] = {
    {WinIn(7), 0, true, false, "Strong: wins by fours in 7 moves"},
    {WinIn(3), 0, true, false, "Strong: wins by fours in 3 moves"},
    {WinIn(11), 9, false, false, "Strong: wins in 11 moves"},
    {WinIn(1), 0, false, false, "Strong: wins in 1 move"},
    {-WinIn(8), 9, false, false, "Strong: Circle wins in 8 moves"},
    {-WinIn(2), 0, false, false, "Strong: Circle wins in 2 moves"},
    // A stopped win by fours says so whatever the score.
    {0, 9, false, true, "Strong: stops Circle's win by fours"},
    {400, 9, false, true, "Strong: stops Circle's win by fours"},
    {-400, 9, false, true, "Strong: stops Circle's win by fours"},
    {StrongEvenBand + 1, 9, false, false, "Strong: Cross is ahead (depth 9)"},
    {SearchWinBound, 12, false, false, "Strong: Cross is ahead (depth 12)"},
    {StrongEvenBand, 9, false, false, "Strong: even (depth 9)"},
    {37, 9, false, false, "Strong: even (depth 9)"},
    {-StrongEvenBand, 9, false, false, "Strong: even (depth 9)"},
    {-StrongEvenBand - 1, 9, false, false, "Strong: Circle is ahead (depth 9)"},
    {-SearchWinBound, 3, false, false, "Strong: Circle is ahead (depth 3)"},
    // No search at all: the empty board's centre, the only move.
    {0, 0, false, false, "Strong: even"},
};

TEST(StrongWords, EachFindingInItsWords) {
    for (const TWordsCase& c : Cases) {
        TSearchResult result;
        result.Score = c.Score;
        result.Depth = c.Depth;
        result.WinByFours = c.WinByFours;
        result.StopsFours = c.StopsFours;
        EXPECT_EQ(StrongWords(StrongReason(result), "Cross", "Circle"), c.Words)
            << "score " << c.Score;
    }
}

// Whose names are said is the caller's: the side to move is the first.
TEST(StrongWords, NamesTheSidesAsGiven) {
    TSearchResult result;
    result.Score = -WinIn(4);
    EXPECT_EQ(StrongWords(StrongReason(result), "Circle", "Cross"),
              "Strong: Cross wins in 4 moves");
    result.Score = 200;
    result.Depth = 5;
    EXPECT_EQ(StrongWords(StrongReason(result), "Circle", "Cross"),
              "Strong: Circle is ahead (depth 5)");
}

// As a verdict in a list, every finding names its subject, and says nothing else differently.
TEST(StrongWords, VerdictsNameTheirSubject) {
    for (const TWordsCase& c : Cases) {
        TSearchResult result;
        result.Score = c.Score;
        result.Depth = c.Depth;
        result.WinByFours = c.WinByFours;
        result.StopsFours = c.StopsFours;
        const std::string words = std::string(c.Words).substr(std::string("Strong: ").size());
        const bool own = words.starts_with("wins") || words.starts_with("stops");
        EXPECT_EQ(StrongVerdict(StrongReason(result), "Cross", "Circle"),
                  own ? "Cross " + words : words)
            << "score " << c.Score;
    }
}

}  // namespace
}  // namespace gridmoor
