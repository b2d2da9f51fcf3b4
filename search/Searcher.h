// The strong level: a game-tree search on a board of its own. It takes a
// position as the list of moves in play order and answers the move to play.
// It never touches the global Game, uses no Qt and no globals, and allocates
// only when its table or its workers are made, never in the search itself
// (a search with helpers starts their threads): a TSearcher may run on a
// thread of its own while its owner goes on; one TSearcher serves one search
// at a time.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace gridmoor {

struct TSearchParameters;
class TFourSearch;
class TSearchStop;
class TSearchWorker;
class TTranspositionTable;
struct TSearchResult;

constexpr int32_t SearchMaxRows = 32;
constexpr int32_t SearchMaxCols = 64;
constexpr int32_t SearchMinRows = 16;
constexpr int32_t SearchMinCols = 16;
constexpr int32_t SearchMinConnect = 4;
constexpr int32_t SearchMaxConnect = 8;
constexpr int32_t SearchMaxMoves = SearchMaxRows * SearchMaxCols;
constexpr int32_t SearchMaxPv = 64;

// Scores are from the side to move's view; a won line found ply plies ahead
// scores SearchWinScore - ply, a lost one its negation.
constexpr int32_t SearchWinScore = 30000;
constexpr int32_t SearchWinBound = SearchWinScore - 1000;  // scores beyond are wins or losses
// The score of a line won ply plies from now.
constexpr int32_t WinIn(int32_t ply) { return SearchWinScore - ply; }

struct TSearchMove {
    int32_t Row = 0;
    int32_t Col = 0;
    friend constexpr bool operator==(const TSearchMove&, const TSearchMove&) = default;
};

// A position: the board's size, the line length and the moves in play order,
// the first mover's first. Copyable as a whole, so it can be handed to a thread.
// Contract: 16 <= Rows <= 32, 16 <= Cols <= 64, 4 <= ConnectLength <= 8; the
// moves lie on the board, on distinct cells; no move before the last completes
// a line; the board is not full and the game is not over.
struct TSearchPosition {
    int32_t Rows = 20;
    int32_t Cols = 20;
    int32_t ConnectLength = 5;
    int32_t MoveCount = 0;
    TSearchMove Moves[SearchMaxMoves];

    void Add(int32_t row, int32_t col) {
        Moves[MoveCount] = {row, col};
        ++MoveCount;
    }
};

// Reports of a search on its way, for those who show what it thinks. Call is made on the
// thread that called Think: after a completed iteration once EveryMs have passed since the
// search began or since the last report, with what the search has found so far (the main
// worker's nodes alone), and once at the end with `last` set and the result Think returns.
// It must not call the searcher back.
struct TSearchReport {
    void (*Call)(void* context, const TSearchResult& soFar, bool last) = nullptr;
    void* Context = nullptr;
    int64_t EveryMs = 0;
};

// What bounds one search. A zero is no limit of that kind; with none at all
// the search ends at its deepest depth or on a stop request.
struct TSearchLimits {
    int64_t TimeMs = 0;     // wall time from the call of Think to its return, at most
    int64_t MaxNodes = 0;   // positions visited; under this limit a search repeats exactly
    int32_t MaxDepth = 0;   // full plies of the main search
    int64_t OptimumMs = 0;  // no iteration is started that would end past it; 0: TimeMs
    // Whether the result also says what its words need (TSearchResult's WinByFours and
    // StopsFours, and the length of a win by fours): searches of fours of their own after
    // the move is chosen, which change neither the move nor the node counts.
    bool Explains = false;
    TSearchReport Report = {};  // none unless Call is set
};

struct TSearchResult {
    TSearchMove Move;      // the move to play, always an empty cell of the position
    int32_t Score = 0;     // for the side to move
    int32_t Depth = 0;     // the deepest main search completed
    int64_t Nodes = 0;     // positions visited, the searches of fours included
    int64_t TimeMs = 0;    // wall time taken
    int32_t PvLength = 0;  // the principal variation, Move first
    TSearchMove Pv[SearchMaxPv];
    int64_t TableProbes = 0;  // of this search
    int64_t TableHits = 0;
    int64_t MainNodes = 0;  // the main search's alone, without the searches of fours
    // With TSearchLimits::Explains: the win came from the search of fours at the root, and
    // Score is its length; the other side had a win by fours were it to move now, and Move
    // leaves it none (Move is no four of the side to move's, which would only put it off).
    bool WinByFours = false;
    bool StopsFours = false;
};

class TSearcher {
public:
    // The board for the largest size and a table of DefaultTableBytes.
    // seed: the keys of the table and any draw between equal moves.
    explicit TSearcher(uint64_t seed = 1);
    ~TSearcher();
    TSearcher(const TSearcher&) = delete;
    TSearcher& operator=(const TSearcher&) = delete;

    static constexpr int64_t DefaultTableBytes = int64_t{32} << 20;

    // Sizes the table to at most bytes (a power of two of entries, at least one
    // thousand of them) and empties it. Not during a search.
    void SetTableBytes(int64_t bytes);
    int64_t TableBytes() const;

    // Forgets what earlier searches learnt: the next search starts cold.
    void Clear();

    // Workers that search together, sharing the table: 1 (the default) to
    // MaxThreads. Not during a search. A search under a node limit runs on
    // one of them alone, so that it repeats exactly.
    void SetThreads(int32_t threads);
    int32_t Threads() const;
    static constexpr int32_t MaxThreads = 64;
    // What each worker takes beside the table.
    static int64_t BytesPerWorker();

    // The tuned numbers the next searches use (the defaults unless set).
    void SetParameters(const TSearchParameters& parameters);

    // The best move for the side to move. stop, when not null, is read while
    // searching: once it is true the search returns within a few milliseconds
    // with the best move found so far. Contract: position as described above.
    TSearchResult Think(const TSearchPosition& position, const TSearchLimits& limits,
                        const std::atomic<bool>* stop);

    // Whether the side to move wins by at most maxFours fours, each answered
    // by its only block, the last making a line or two threats of one.
    bool WinsByFours(const TSearchPosition& position, int32_t maxFours);

private:
    TSearchMove Iterate(TSearchResult& result, const TSearchLimits& limits, int32_t rootMoves);
    bool SearchDepth(int32_t depth, int32_t& bestCell, TSearchResult& result);
    void StartHelpers(const TSearchPosition& position, const TSearchLimits& limits);
    void StopHelpers(TSearchResult& result);
    void Explain(TSearchResult& result, const TSearchLimits& limits, const std::atomic<bool>* stop,
                 bool byFours);
    int32_t FoursWinScore(int32_t cell);
    bool StopsWinByFours(int32_t cell);
    void ReportSoFar(const TSearchResult& result, const TSearchLimits& limits, int32_t bestCell);

    uint64_t seed_;
    std::unique_ptr<TTranspositionTable> table_;
    std::unique_ptr<TSearchParameters> params_;
    std::vector<std::unique_ptr<TSearchWorker>> workers_;  // the first is the main one
    std::vector<std::thread> helpers_;
    std::atomic<bool> helpersStop_{false};
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastReport_;
    // The searches of fours that explain a result, on the main worker's board, with a stop
    // and a table of their own.
    std::unique_ptr<TSearchStop> explainStop_;
    std::unique_ptr<TFourSearch> explainer_;
};

}  // namespace gridmoor
