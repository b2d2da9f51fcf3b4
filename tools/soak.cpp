// gridmoor-soak: plays seeded games over every board size, line length,
// beginning tile and pairing of seats, mixing in hints, take-backs and seat
// switches as a player would, and checks the game record after every step and
// the position around every move choice. Stops at the first broken rule and
// prints what is needed to replay it.
#include <cassert>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <random>
#include <string_view>

#include "ai/ChooseMove.h"
#include "ai/Score.h"
#include "game/GameState.h"
#include "game/Moves.h"
#include "game/Settings.h"
#include "options/OptionReader.h"
#include "tools/Invariants.h"
#include "tools/SelfPlay.h"

namespace {

using namespace gridmoor;

struct TOptions {
    unsigned Seed = 1;
    long Games = 1000;
    double MaxSeconds = 0;  // 0: no limit
    bool Quiet = false;
};

struct TTotals {
    long Games = 0;
    long Won = 0;
    long Drawn = 0;
    long Moves = 0;
    long TakeBacks = 0;
    long Hints = 0;
    long Choices = 0;
    long Checks = 0;
    long Com2Capped = 0;
    uint64_t RunHash = 14695981039346656037ULL;
};

// Work of the second level per game, in cells read: one board scan and one
// trial move per reply of each candidate. Past it, COM2 seats switch to COM1 so
// that large boards stay in the mix without one game taking the whole run.
constexpr long long Com2Budget = 40'000'000;

const char* const Usage =
    "usage: gridmoor-soak [--seed N] [--games N] [--max-seconds S] [--quiet]\n";

// What each game starts afresh.
struct TGameLog {
    long long Com2Spent = 0;    // work of the second level, as Com2Cost counts it
    bool Com2Capped = false;    // this game's COM2 seats were switched to COM1
    TCellPos Played[MaxMoves];  // the moves of this game as the soak made and took them back
    int32_t PlayedCount = 0;
    PositionSnapshot Before;  // the position as the move choice under way met it
};

// What lives for the whole run.
struct TRun {
    TOptions Options;
    TTotals Totals;
    long GameNumber = 0;
    std::mt19937 Rng;  // the soak's own choices; the core draws from std::rand
    std::chrono::steady_clock::time_point Start;
    TGameLog ThisGame;
};

TRun Run;

// ---- Options

// Seconds, 0 or more, with a fraction if need be.
double ParseSeconds(const char* text) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (*text == '\0' || *end != '\0' || !(value >= 0))
        throw BadValue("--max-seconds", text, "seconds, 0 or more");
    return value;
}

// The soak is a test program: it has no version to answer.
TOptions ParseArguments(int argc, char** argv) {
    TOptions options;
    TOptionReader reader;
    reader.AnswersVersion = false;
    reader.Integer<unsigned>("--seed", options.Seed, 0, UINT32_MAX);
    reader.Integer("--games", options.Games, 1L, 1'000'000'000L);
    reader.Value("--max-seconds",
                 [&](const char* text) { options.MaxSeconds = ParseSeconds(text); });
    reader.Flag("--quiet", options.Quiet);
    ExitUnlessRun(reader.Read(argc, argv), "gridmoor-soak", Usage);
    return options;
}

// ---- Reporting

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Run.Start).count();
}

const char* SeatName(int32_t type) {
    static const char* const names[] = {"Human", "COM1", "COM2"};
    return type >= ptHuman && type <= ptCOM2 ? names[type] : "?";
}

const char* TileName(int32_t tile) { return tile == tileCross ? "Cross" : "Circle"; }

void PrintSettings(std::FILE* out) {
    std::fprintf(out, "%dx%d, connect %d, %s begins, %s vs %s, hint %s", Game.SizeY, Game.SizeX,
                 Game.ConnectLength, TileName(TileOf(0)), SeatName(Game.PlayerType[0]),
                 SeatName(Game.PlayerType[1]),
                 Game.HintType == htNone ? "None" : SeatName(Game.HintType));
}

[[noreturn]] void Fail(const char* broken, const char* step) {
    std::fprintf(stderr, "gridmoor-soak: %s (%s)\n", broken, step);
    std::fprintf(stderr, "seed %u, game %ld: ", Run.Options.Seed, Run.GameNumber);
    PrintSettings(stderr);
    const int32_t count = Game.MoveCount < 0 || Game.MoveCount > MaxMoves ? 0 : Game.MoveCount;
    std::fprintf(stderr, "\nmoves (%d, row,col):", Game.MoveCount);
    for (int32_t i = 0; i < count; ++i)
        std::fprintf(stderr, " %d,%d", Game.Moves[i].Row, Game.Moves[i].Col);
    std::fprintf(stderr, "\nreplay: gridmoor-soak --seed %u --games %ld\n", Run.Options.Seed,
                 Run.GameNumber);
    std::exit(1);
}

bool MovesAsPlayed() {
    return Game.MoveCount == Run.ThisGame.PlayedCount &&
           std::memcmp(Game.Moves, Run.ThisGame.Played,
                       sizeof(TCellPos) * static_cast<size_t>(Run.ThisGame.PlayedCount)) == 0;
}

void Check(const char* step) {
    ++Run.Totals.Checks;
    if (const char* broken = FirstBrokenInvariant()) Fail(broken, step);
    if (!MovesAsPlayed()) Fail("the move list differs from the moves played", step);
}

// ---- The soak's choices

int32_t Pick(int32_t n) { return static_cast<int32_t>(Run.Rng() % static_cast<uint32_t>(n)); }
int32_t PickBetween(int32_t low, int32_t high) { return low + Pick(high - low + 1); }
bool Chance(int32_t percent) { return Pick(100) < percent; }

bool IsFreeCell(TCellPos cell) {
    return IsInside(cell.Row, cell.Col) && Game.Board[cell.Row][cell.Col] == tileEmpty;
}

bool TouchesTile(TCellPos cell) {
    for (int32_t dr = -1; dr <= 1; ++dr) {
        for (int32_t dc = -1; dc <= 1; ++dc) {
            const int32_t r = cell.Row + dr;
            const int32_t c = cell.Col + dc;
            if ((dr || dc) && IsInside(r, c) && Game.Board[r][c] != tileEmpty) return true;
        }
    }
    return false;
}

// A click on a random empty cell, half the time one next to a tile.
TCellPos RandomClick() {
    TCellPos cells[MaxSizeY * MaxSizeX];
    int32_t count = 0;
    const bool nearTiles = Game.MoveCount > 0 && Chance(50);
    for (int32_t r = 0; r < Game.SizeY; ++r) {
        for (int32_t c = 0; c < Game.SizeX; ++c) {
            const TCellPos cell{r, c};
            if (IsFreeCell(cell) && (!nearTiles || TouchesTile(cell))) cells[count++] = cell;
        }
    }
    return cells[Pick(count)];
}

// ---- Checked steps

// The cell the tactics must pick, worked out from the board alone: the first
// cell that completes a line for the player to move, else the first that
// completes one for the other player, else the last that makes a line of
// ConnectLength - 1 for the player to move, else the last that makes one for
// the other player.
struct Expected {
    bool Valid = false;
    TCellPos Cell{};
    const char* Rule = nullptr;
};

Expected ExpectedTactic() {
    if (Game.MoveCount == 0) return {};
    const int32_t length = Game.ConnectLength;
    const int32_t mine = TileOf(Game.CurrentPlayer);
    const int32_t theirs = TileOf(Game.CurrentPlayer ^ 1);
    Expected win, block, threat, stop;
    for (int32_t r = 0; r < Game.SizeY; ++r) {
        for (int32_t c = 0; c < Game.SizeX; ++c) {
            if (Game.Board[r][c] != tileEmpty) continue;
            const int32_t own = LongestLineThrough(r, c, mine);
            const int32_t other = LongestLineThrough(r, c, theirs);
            if (!win.Valid && own >= length) win = {true, {r, c}, "did not complete its own line"};
            if (!block.Valid && other >= length)
                block = {true, {r, c}, "did not stop the other line"};
            if (own == length - 1)
                threat = {true, {r, c}, "did not make its own line of ConnectLength - 1"};
            if (other == length - 1)
                stop = {true, {r, c}, "did not stop the other line of ConnectLength - 1"};
        }
    }
    for (const Expected& e : {win, block, threat, stop}) {
        if (e.Valid) return e;
    }
    return {};
}

// The second level reads about one board and one trial move per reply of each candidate.
long long Com2Cost() {
    TCellPos cells[CandidateCapacity];
    int32_t candidates = 0;
    ListCandidates(cells, candidates);
    return static_cast<long long>(candidates) * (int32_t{Game.SizeY} * Game.SizeX + candidates);
}

// ChooseMove with the position compared before and after, and the cell checked.
TCellPos CheckedChoice(int32_t level, const char* what) {
    char step[96];
    std::snprintf(step, sizeof step, "%s by %s at move %d", what, SeatName(level), Game.MoveCount);
    const Expected expected = ExpectedTactic();
    if (level == ptCOM2) Run.ThisGame.Com2Spent += Com2Cost();
    TakeSnapshot(Run.ThisGame.Before);
    const TCellPos cell = ChooseMove(level);
    ++Run.Totals.Choices;
    if (const char* changed = FirstChangeSince(Run.ThisGame.Before)) Fail(changed, step);
    Check(step);
    if (!IsFreeCell(cell)) Fail("the chosen cell is off the board or taken", step);
    if (Game.MoveCount > 0 && !TouchesTile(cell)) Fail("the chosen cell touches no tile", step);
    const bool asExpected = cell == expected.Cell;
    if (expected.Valid && !asExpected) Fail(expected.Rule, step);
    return cell;
}

void Play(TCellPos cell, const char* who) {
    char step[96];
    std::snprintf(step, sizeof step, "after %s placed %d,%d as move %d", who, cell.Row, cell.Col,
                  Game.MoveCount);
    PlaceTile(cell.Row, cell.Col);
    assert(DerivedStateMatchesBoard());
    Run.ThisGame.Played[Run.ThisGame.PlayedCount++] = cell;
    ++Run.Totals.Moves;
    Check(step);
}

void StepBack(int32_t moves) {
    for (int32_t i = 0; i < moves && Run.ThisGame.PlayedCount > 0; ++i) {
        TakeBack();
        assert(DerivedStateMatchesBoard());
        --Run.ThisGame.PlayedCount;
        ++Run.Totals.TakeBacks;
        Check("after a take-back");
    }
}

// ---- Turns and games

void HumanTurn() {
    const int32_t hintLevel = Game.HintType;
    const bool com2Left = Run.ThisGame.Com2Spent < Com2Budget;
    if (hintLevel != htNone && (hintLevel == htCOM1 || com2Left) && Chance(30)) {
        const TCellPos hint = CheckedChoice(hintLevel, "hint");
        ++Run.Totals.Hints;
        if (Chance(50)) return Play(hint, "a human on the hint");
    }
    if (Chance(1)) {  // Switch to COM1 or COM2
        Game.PlayerType[Game.CurrentPlayer] = ptCOM1 + Pick(2);
        return;
    }
    Play(RandomClick(), "a human");
}

void ComputerTurn(int32_t level) {
    if (level == ptCOM2 && Run.ThisGame.Com2Spent >= Com2Budget) {
        for (int32_t& seat : Game.PlayerType) seat = seat == ptCOM2 ? ptCOM1 : seat;
        level = ptCOM1;
        Run.Totals.Com2Capped += !Run.ThisGame.Com2Capped;
        Run.ThisGame.Com2Capped = true;
    }
    Play(CheckedChoice(level, "move choice"), SeatName(level));
}

// Every setting drawn from its whole range, in this order.
void SetUpGame() {
    TSettings settings;
    settings.SizeY = PickBetween(MinSizeY, MaxSizeY);
    settings.SizeX = PickBetween(MinSizeX, MaxSizeX);
    settings.ConnectLength = PickBetween(MinConnectLength, MaxConnectLength);
    settings.BeginTile = PickBetween(MinBeginTile, MaxBeginTile);
    settings.PlayerType[0] = PickBetween(MinPlayerType, MaxPlayerType);
    settings.PlayerType[1] = PickBetween(MinPlayerType, MaxPlayerType);
    settings.HintType = PickBetween(MinHintType, MaxHintType);
    ApplySettings(settings);
    ClearGame();
    Run.ThisGame = TGameLog{};
    Check("after ClearGame");
}

bool TimeUp() { return Run.Options.MaxSeconds > 0 && Seconds() >= Run.Options.MaxSeconds; }

void ReportGame(long takeBacksBefore, long hintsBefore) {
    std::printf("game %ld: ", Run.GameNumber);
    PrintSettings(stdout);
    if (Game.Outcome == goWon)
        std::printf(": %s wins", TileName(TileOf((Game.MoveCount - 1) % 2)));
    else
        std::printf(": draw");
    std::printf(", %d moves, %ld take-backs, %ld hints\n", Game.MoveCount,
                Run.Totals.TakeBacks - takeBacksBefore, Run.Totals.Hints - hintsBefore);
}

// Plays one game to its end; false when the time ran out first.
bool PlayGame() {
    const long takeBacksBefore = Run.Totals.TakeBacks;
    const long hintsBefore = Run.Totals.Hints;
    SetUpGame();
    for (int32_t reopened = 0;;) {
        if (TimeUp()) return false;
        if (Game.Outcome != goPlaying) {
            if (reopened == 3 || !Chance(30)) break;
            ++reopened;  // Step Back after the end, then play on
            StepBack(1 + Pick(2));
            continue;
        }
        if (Game.MoveCount > 0 && Chance(3)) {
            StepBack(1 + Pick(2));
            continue;
        }
        const int32_t seat = Game.PlayerType[Game.CurrentPlayer];
        if (seat == ptHuman)
            HumanTurn();
        else
            ComputerTurn(seat);
    }
    ++Run.Totals.Games;
    Run.Totals.Won += Game.Outcome == goWon;
    Run.Totals.Drawn += Game.Outcome == goDrawn;
    Run.Totals.RunHash = (Run.Totals.RunHash ^ MoveListHash()) * 1099511628211ULL;
    if (!Run.Options.Quiet) ReportGame(takeBacksBefore, hintsBefore);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Run.Options = ParseArguments(argc, argv);
    std::srand(Run.Options.Seed);
    Run.Rng.seed(Run.Options.Seed);
    Run.Start = std::chrono::steady_clock::now();

    bool stoppedEarly = false;
    for (Run.GameNumber = 1; Run.GameNumber <= Run.Options.Games; ++Run.GameNumber) {
        if (!PlayGame()) {
            stoppedEarly = true;
            break;
        }
    }
    const TTotals& t = Run.Totals;
    std::printf(
        "soak: seed %u, games %ld (won %ld, drawn %ld), moves %ld, take-backs %ld, hints %ld, "
        "move choices %ld, invariant checks %ld, COM2 capped %ld, run hash %016" PRIx64
        ", seconds %.1f%s\n",
        Run.Options.Seed, t.Games, t.Won, t.Drawn, t.Moves, t.TakeBacks, t.Hints, t.Choices,
        t.Checks, t.Com2Capped, t.RunHash, Seconds(),
        stoppedEarly ? " (stopped by --max-seconds)" : "");
    return 0;
}
