/*
 * Puts a match's results into words: a table at the end and a one-line state while games still
 * run. MatchTable goes over the results twice: TallyResults counts the single games, while
 * PairLines feeds them to the pair sequence, which counts whole pairs up to the first gap or the
 * test's decision. The two may therefore cover different numbers of games. Everything is computed
 * afresh from the arguments.
 */
#include "match/MatchTable.h"

#include <cmath>
#include <cstdio>

#include "match/Elo.h"
#include "match/MatchRunner.h"
#include "match/PairSequence.h"

namespace gridmoor {

namespace {

// The text is cut at 255 characters, so parts of unknown length, such as engine commands, are
// added with + instead. The values pass through C varargs and must match the format exactly, hence
// the casts to long long for %lld.
std::string Format(const char* format, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::string Elo(double value) {
    if (std::isinf(value)) return value > 0 ? "+inf" : "-inf";
    return Format("%+.1f", value == 0.0 ? 0.0 : value);  // never "-0.0"
}

std::string Command(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

std::string TimeLine(int32_t engine, const TMoveTimes& times) {
    const double mean = times.Moves == 0 ? 0.0
                                         : static_cast<double>(times.TotalUs) /
                                               static_cast<double>(times.Moves) / 1000.0;
    return Format("  engine %d: mean %.2f ms, largest %.2f ms, %lld moves\n", engine + 1, mean,
                  static_cast<double>(times.MaxUs) / 1000.0, static_cast<long long>(times.Moves));
}

std::string Interval(const char* what, const TEloEstimate& elo) {
    return std::string("Elo difference") + what + ", engine 1 - engine 2: " + Elo(elo.Elo) +
           ", 95% interval " + Elo(elo.Low) + " .. " + Elo(elo.High) + "\n";
}

// The verdict is looked at before the interruption, so a match stopped after its test was decided
// still reports the decision.
std::string VerdictText(const TSprtState& state, bool interrupted) {
    if (state.Verdict == TSprtVerdict::H1) return "H1 accepted";
    if (state.Verdict == TSprtVerdict::H0) return "H0 accepted";
    return interrupted ? "no decision, interrupted" : "no decision, the games ran out";
}

// The pentanomial count, the interval from it and the test's state.
std::string PairLines(const TMatchOptions& options, const std::vector<TGameResult>& results,
                      bool interrupted) {
    // A pair missing a game holds back all pairs after it: with games 1 to 5 in, 2 pairs count,
    // but with game 1 missing none does.
    TPairSequence pairs = MatchPairs(options);
    for (const TGameResult& result : results) pairs.Add(result);
    const TPairCounts& n = pairs.Counts();
    std::string text = Format("pairs %lld, scoring 0, 1/4, 1/2, 3/4, 1: %lld %lld %lld %lld %lld\n",
                              static_cast<long long>(pairs.Pairs()), static_cast<long long>(n[0]),
                              static_cast<long long>(n[1]), static_cast<long long>(n[2]),
                              static_cast<long long>(n[3]), static_cast<long long>(n[4]));
    if (pairs.Pairs() > 0) text += Interval(" from pairs", EstimatePairElo(n));
    if (options.Sprt) {
        // Computed from the counts here, since a shard's sequence is built without bounds and its
        // own Sprt() would return nothing.
        const TSprtState sprt = SprtOfPairs(*options.Sprt, n);
        text += Format("SPRT elo0 %g, elo1 %g, alpha %g, beta %g: LLR %.2f (%.2f, %.2f), ",
                       options.Sprt->Elo0, options.Sprt->Elo1, options.Sprt->Alpha,
                       options.Sprt->Beta, sprt.Llr, sprt.Lower, sprt.Upper) +
                (options.ShardCount > 1 ? "this shard alone, the merge decides"
                                        : VerdictText(sprt, interrupted)) +
                "\n";
    }
    return text;
}

}  // namespace

TMatchTally TallyResults(const std::vector<TGameResult>& results) {
    TMatchTally tally;
    for (const TGameResult& result : results) {
        if (result.Winner == 0) ++tally.Wins;
        if (result.Winner == 1) ++tally.Losses;
        if (result.Winner < 0) ++tally.Draws;
        for (int e = 0; e < 2; ++e) tally.Times[e].Add(result.Times[e]);
    }
    return tally;
}

std::string MatchTable(const TMatchOptions& options, const std::vector<TGameResult>& results,
                       bool interrupted) {
    const TMatchTally tally = TallyResults(results);
    std::string text = "engine 1: " + Command(options.Engine[0]) + "\n";
    text += "engine 2: " + Command(options.Engine[1]) + "\n";
    // MatchGames gives the games of this run alone, so a shard shows its own total. The temporary
    // string behind c_str() lives until the whole statement ends, long enough for the outer Format
    // to copy it.
    text +=
        Format("board %dx%d, lines of %d, seed %llu, %lld of %zu games%s played%s\n", options.SizeX,
               options.SizeY, options.ConnectLength, static_cast<unsigned long long>(options.Seed),
               static_cast<long long>(tally.Games()), MatchGames(options).size(),
               options.ShardCount == 1
                   ? ""
                   : Format(" of shard %d/%d", options.ShardIndex, options.ShardCount).c_str(),
               interrupted ? " (interrupted)" : "");
    text += "            wins  draws  losses   score   late\n";
    text +=
        Format("engine 1  %6lld %6lld  %6lld  %6.1f %6lld\n", static_cast<long long>(tally.Wins),
               static_cast<long long>(tally.Draws), static_cast<long long>(tally.Losses),
               tally.Points(), static_cast<long long>(tally.Times[0].Late));
    // Engine 2's row mirrors engine 1's: 5 wins, 3 draws and 4 losses give engine 1 6.5 points and
    // engine 2 the other 12 - 6.5 = 5.5.
    text +=
        Format("engine 2  %6lld %6lld  %6lld  %6.1f %6lld\n", static_cast<long long>(tally.Losses),
               static_cast<long long>(tally.Draws), static_cast<long long>(tally.Wins),
               static_cast<double>(tally.Games()) - tally.Points(),
               static_cast<long long>(tally.Times[1].Late));
    if (tally.Games() > 0) {
        const TEloEstimate elo = EstimateElo(tally.Wins, tally.Draws, tally.Losses);
        text += Format("score of engine 1: %.1f%%\n", 100.0 * elo.Score);
        text += Interval("", elo);
    }
    text += PairLines(options, results, interrupted);
    text += "time per move:\n" + TimeLine(0, tally.Times[0]) + TimeLine(1, tally.Times[1]);
    for (const TGameResult& result : results) {
        if (!IsFault(result.End)) continue;
        // The loser is the other engine: Winner 0 gives 2 and Winner 1 gives 1. A fault therefore
        // needs a winner.
        text += Format("game %d: engine %d lost: ", result.Number, 2 - result.Winner) +
                GameEndText(result);
        if (result.LogLine > 0)
            text += Format(" (game-%04d.log line %d)", result.Number, result.LogLine);
        text += "\n";
    }
    return text;
}

std::string ProgressLine(const TMatchTally& tally, int32_t games, double elapsedSeconds,
                         const std::optional<TSprtState>& sprt) {
    const int64_t done = tally.Games();
    // The mean time per finished game times the games left: 12 of 200 games in 60 s leave 188 * 5
    // = 940 s, shown as 15m40s.
    const double left =
        done == 0 ? 0.0
                  : elapsedSeconds / static_cast<double>(done) * static_cast<double>(games - done);
    // Rounded before the split into minutes, so 119.6 s reads 2m00s and not 1m60s.
    const long seconds = std::lround(left);
    const std::string llr =
        sprt ? Format("  LLR %.2f (%.2f, %.2f)", sprt->Llr, sprt->Lower, sprt->Upper) : "";
    return Format("games %lld/%d  score %.1f-%.1f", static_cast<long long>(done), games,
                  tally.Points(), static_cast<double>(done) - tally.Points()) +
           llr + Format("  about %ldm%02lds left", seconds / 60, seconds % 60);
}

}  // namespace gridmoor
