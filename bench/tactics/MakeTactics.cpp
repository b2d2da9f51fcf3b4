// Finds tactics positions in the strong level's games against itself and
// checks each with its own long search, then writes them as a tactics file
// (TacticsFile.h; the file's header says how it was made).
//
//   gridmoor_make_tactics --openings FILE --rows N --cols N --connect N --out FILE
//       [--games N] [--random-plies N] [--play-nodes N] [--last-plies N]
//       [--nodes N] [--confirm-nodes N] [--final-nodes N]
//       [--max-solutions N] [--max-holders N] [--per-kind N] [--threads N] [--max-seconds N]
//   gridmoor_make_tactics --records DIR [--loser TEXT] [--loss-nodes N] [--check-ms N]
//       --rows N --cols N --connect N --out FILE [the judging options above]
//
// Game g starts from opening g of the list (round the list), adds --random-plies
// seeded random moves near the stones and is played by the strong level at
// --play-nodes a move. The positions of a won game's last --last-plies plies
// (no four on the board) are judged by cold searches of --nodes,
// --confirm-nodes and --final-nodes (when given; last, for the positions that
// pass the rest) and kept only when the three agree. A win is `fours` when the
// search of fours finds it, else `threats`; its solutions are the cells near
// the stones (within two) after which the other side's search of --nodes
// loses. A position neither won nor lost, where a move far from the stones
// loses, is `defence`; its solutions are the cells near the stones whose
// reply is not lost at --confirm-nodes. A win is kept with at most
// --max-solutions solutions, a defence with at most --max-holders, and a game
// gives at most one of each kind, its earliest. Games run in batches of eight,
// each batch's finds kept in game order up to --per-kind of each kind, so the
// file is the same for any --threads (--max-seconds ends at a batch's end).
//
// With --records, the games are the records (*.gridmoor) in DIR, and those
// lost by the engine whose command holds --loser are examined instead: the
// first move of the loser after which a cold search of --loss-nodes sees the
// loss, and from the position before it, what the loser missed (its own win,
// a defence against the other side's win by fours or by threats, or none that
// the search sees) and whether a search of --check-ms and of ten times that
// plays a move that holds. One line a game goes to stdout; the positions
// before a missed defence that pass the judging above go to the file.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/tactics/TacticsFile.h"
#include "records/GameRecord.h"
#include "records/RecordText.h"
#include "search/Random.h"
#include "search/SearchBoard.h"
#include "search/Searcher.h"

namespace {

using namespace gridmoor;

struct TOptions {
    std::string Openings, Out, Records, Loser = "pbrain-gridmoor";
    int32_t Rows = 20, Cols = 20, Connect = 5;
    int32_t Games = 400, RandomPlies = 2, LastPlies = 14, MaxSolutions = 6, MaxHolders = 4,
            PerKind = 50, Threads = 1;
    int64_t PlayNodes = 20000, Nodes = 100000, ConfirmNodes = 400000, FinalNodes = 0;
    int64_t MaxSeconds = 0;
    int64_t LossNodes = 1000000, CheckMs = 300;
};

using TMoves = std::vector<TSearchMove>;

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "gridmoor_make_tactics: %s\n", message.c_str());
    std::exit(2);
}

TOptions ParseOptions(int argc, char** argv) {
    TOptions o;
    for (int i = 1; i < argc; i += 2) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) Fail("missing value for " + flag);
        const char* v = argv[i + 1];
        if (flag == "--openings")
            o.Openings = v;
        else if (flag == "--out")
            o.Out = v;
        else if (flag == "--rows")
            o.Rows = std::atoi(v);
        else if (flag == "--cols")
            o.Cols = std::atoi(v);
        else if (flag == "--connect")
            o.Connect = std::atoi(v);
        else if (flag == "--games")
            o.Games = std::atoi(v);
        else if (flag == "--random-plies")
            o.RandomPlies = std::atoi(v);
        else if (flag == "--last-plies")
            o.LastPlies = std::atoi(v);
        else if (flag == "--max-solutions")
            o.MaxSolutions = std::atoi(v);
        else if (flag == "--max-holders")
            o.MaxHolders = std::atoi(v);
        else if (flag == "--per-kind")
            o.PerKind = std::atoi(v);
        else if (flag == "--threads")
            o.Threads = std::max(1, std::atoi(v));
        else if (flag == "--play-nodes")
            o.PlayNodes = std::atoll(v);
        else if (flag == "--nodes")
            o.Nodes = std::atoll(v);
        else if (flag == "--confirm-nodes")
            o.ConfirmNodes = std::atoll(v);
        else if (flag == "--final-nodes")
            o.FinalNodes = std::atoll(v);
        else if (flag == "--max-seconds")
            o.MaxSeconds = std::atoll(v);
        else if (flag == "--records")
            o.Records = v;
        else if (flag == "--loser")
            o.Loser = v;
        else if (flag == "--loss-nodes")
            o.LossNodes = std::atoll(v);
        else if (flag == "--check-ms")
            o.CheckMs = std::atoll(v);
        else
            Fail("unknown option " + flag);
    }
    if ((o.Openings.empty() && o.Records.empty()) || o.Out.empty())
        Fail("--openings or --records, and --out, are needed");
    return o;
}

// The opening list's lines ("dx,dy, dx,dy, ..." from the centre, x the column).
std::vector<TMoves> ReadOpenings(const TOptions& o) {
    std::ifstream in(o.Openings);
    if (!in) Fail("cannot read " + o.Openings);
    std::vector<TMoves> openings;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::replace(line.begin(), line.end(), ',', ' ');
        std::istringstream words(line);
        TMoves moves;
        for (int32_t dx = 0, dy = 0; words >> dx >> dy;)
            moves.push_back({o.Rows / 2 + dy, o.Cols / 2 + dx});
        openings.push_back(moves);
    }
    if (openings.empty()) Fail("no openings in " + o.Openings);
    return openings;
}

int32_t CellOf(TSearchMove m) { return TSearchBoard::CellOf(m.Row, m.Col); }

// The empty cells of the board in board order that pass keep.
template <typename TKeep>
TMoves CellsWhere(const TSearchBoard& board, TKeep keep) {
    TMoves cells;
    for (int32_t r = 0; r < board.Rows(); ++r)
        for (int32_t c = 0; c < board.Cols(); ++c)
            if (const int32_t cell = TSearchBoard::CellOf(r, c); board.IsEmpty(cell) && keep(cell))
                cells.push_back({r, c});
    return cells;
}

// The empty cell farthest from every stone: playing it is a tempo given away.
TSearchMove FarCell(const TSearchBoard& board, const TMoves& moves) {
    TSearchMove far{0, 0};
    int32_t best = -1;
    for (const TSearchMove cell : CellsWhere(board, [](int32_t) { return true; })) {
        int32_t nearest = 1 << 20;
        for (const TSearchMove m : moves)
            nearest =
                std::min(nearest, std::max(std::abs(m.Row - cell.Row), std::abs(m.Col - cell.Col)));
        if (nearest > best) best = nearest, far = cell;
    }
    return far;
}

struct TFound {
    TTactic Tactic;
    std::string Key;  // the stones of each side, in any order of play
};

// The stones of each side sorted: positions reached by other orders are one.
std::string StonesKey(const TMoves& moves) {
    std::vector<std::string> sides[2];
    for (size_t i = 0; i < moves.size(); ++i) sides[i % 2].push_back(TacticMovesText({moves[i]}));
    std::string key;
    for (auto& side : sides) {
        std::sort(side.begin(), side.end());
        for (const std::string& s : side) key += s + " ";
        key += "/";
    }
    return key;
}

// One thread's searcher and board: plays games and judges positions.
class TExaminer {
public:
    explicit TExaminer(const TOptions& o)
        : o_(o),
          board_(std::make_unique<TSearchBoard>(1)),
          scratch_(std::make_unique<TSearchBoard>(1)),
          position_(std::make_unique<TSearchPosition>()) {}

    // Game `number` from its opening: its moves and its winner (-1 a draw).
    int32_t PlayGame(const TMoves& opening, uint64_t number, TMoves& moves) {
        TSearcher player(number + 1);
        player.SetTableBytes(int64_t{8} << 20);
        TSearchRandom random(number * 0x9E3779B97F4A7C15ull + 7);
        Replay(*board_, moves = opening);
        for (int32_t k = 0; k < o_.RandomPlies; ++k) {
            const int32_t side = board_->SideToMove();
            const TMoves near = CellsWhere(*board_, [&](int32_t cell) {
                return board_->Near(cell) && board_->Level(cell, side) < clFour;
            });
            moves.push_back(near[random.Next() % near.size()]);
            board_->Play(CellOf(moves.back()));
        }
        while (!board_->Full()) {
            Position(moves);
            const TSearchMove move =
                player.Think(*position_, TSearchLimits{0, o_.PlayNodes, 0, 0}, nullptr).Move;
            const int32_t side = board_->SideToMove();
            const bool wins = board_->Level(CellOf(move), side) == clWin;
            moves.push_back(move);
            board_->Play(CellOf(move));
            if (wins) return side;
        }
        return -1;
    }

    // The position's tactic when it is one of a kind still wanted.
    bool Judge(const TMoves& moves, const bool (&wanted)[TacticKinds], TTactic& tactic) {
        Replay(*board_, moves);
        const int32_t me = board_->SideToMove();
        if (board_->Fives(me).Size() > 0 || board_->Fives(1 - me).Size() > 0) return false;
        const int32_t verdict = Verdict(moves, o_.Nodes);
        if (verdict < 0) return false;
        tactic.Moves = moves;
        tactic.Solutions.clear();
        if (verdict > 0) {
            Position(moves);
            tactic.Kind =
                searcher_.WinsByFours(*position_, 40) ? TTacticKind::Fours : TTacticKind::Threats;
        } else {
            tactic.Kind = TTacticKind::Defence;
        }
        if (!wanted[static_cast<int32_t>(tactic.Kind)] ||
            Verdict(moves, o_.ConfirmNodes) != verdict)
            return false;
        if (!(verdict > 0 ? WinningMoves(moves, tactic.Solutions)
                          : HoldingMoves(moves, tactic.Solutions)))
            return false;
        return o_.FinalNodes == 0 || Verdict(moves, o_.FinalNodes) == verdict;
    }

    // What the loser of a game, the side not to make its last move, missed.
    struct TLoss {
        size_t Ply = 0;  // of the losing move
        const char* Kind = "";
        TSearchMove Checked[2];  // the moves of the searches of --check-ms and ten times that
        bool Holds[2] = {};
    };
    TLoss ExamineLoss(const TMoves& moves) {
        TLoss loss;
        loss.Ply = moves.size() - 2;
        for (size_t ply = loss.Ply;; ply -= 2) {
            if (Verdict(TMoves(moves.begin(), moves.begin() + ply + 1), o_.LossNodes) <= 0) break;
            loss.Ply = ply;
            if (ply < 2) break;
        }
        const TMoves before(moves.begin(), moves.begin() + loss.Ply);
        loss.Kind = Missed(before);
        for (int32_t k = 0; k < 2; ++k) {
            Position(before);
            searcher_.Clear();
            const int64_t ms = o_.CheckMs * (k == 0 ? 1 : 10);
            loss.Checked[k] = searcher_.Think(*position_, TSearchLimits{ms, 0, 0, 0}, nullptr).Move;
            TMoves after = before;
            after.push_back(loss.Checked[k]);
            loss.Holds[k] = Verdict(after, o_.LossNodes) <= 0;
        }
        return loss;
    }

private:
    // What the side to move missed here, where its move lost: its own win
    // ("attack"); a defence against a win the other side has after a pass,
    // by fours, or else against its open three ("defence-three"), its cell
    // of a four-three or two threes ("defence-combination") or a slower
    // threat ("defence-slow"); or nothing a search sees ("quiet": the pass
    // does not lose; "unseen": lost here already).
    const char* Missed(const TMoves& before) {
        const int32_t verdict = Verdict(before, o_.LossNodes);
        if (verdict != 0) return verdict > 0 ? "attack" : "unseen";
        Replay(*board_, before);
        const int32_t opp = 1 - board_->SideToMove();
        TMoves passed = before;
        passed.push_back(FarCell(*board_, before));
        if (Verdict(passed, o_.LossNodes) <= 0) return "quiet";
        Position(passed);
        if (searcher_.WinsByFours(*position_, 40)) return "defence-fours";
        if (board_->CountAtLeast(opp, clFlex4) > 0) return "defence-three";
        const bool combined =
            board_->CountAtLeast(opp, clFourThree) > 0 ||
            board_->CountAtLeast(opp, clDoubleThree) > board_->CountAtLeast(opp, clFour);
        return combined ? "defence-combination" : "defence-slow";
    }

    void Replay(TSearchBoard& board, const TMoves& moves) {
        board.Reset(o_.Rows, o_.Cols, o_.Connect);
        for (const TSearchMove m : moves) board.Play(CellOf(m));
    }

    void Position(const TMoves& moves) {
        position_->Rows = o_.Rows;
        position_->Cols = o_.Cols;
        position_->ConnectLength = o_.Connect;
        position_->MoveCount = 0;
        for (const TSearchMove m : moves) position_->Add(m.Row, m.Col);
    }

    // The side to move's verdict by a cold search of nodes: 1 won, -1 lost, 0
    // neither. A four to block is blocked first, since the search answers a
    // forced block without searching on.
    int32_t Verdict(TMoves moves, int64_t nodes) {
        int32_t sign = 1;
        for (;; sign = -sign) {
            Replay(*scratch_, moves);
            const int32_t me = scratch_->SideToMove();
            if (scratch_->Fives(me).Size() > 0) return sign;
            if (scratch_->Fives(1 - me).Size() > 1) return -sign;
            if (scratch_->Fives(1 - me).Size() == 0) break;
            const int32_t block = scratch_->Fives(1 - me).First();
            moves.push_back({TSearchBoard::RowOf(block), TSearchBoard::ColOf(block)});
        }
        Position(moves);
        searcher_.Clear();
        const int32_t score =
            searcher_.Think(*position_, TSearchLimits{0, nodes, 0, 0}, nullptr).Score;
        return sign * (score > SearchWinBound ? 1 : score < -SearchWinBound ? -1 : 0);
    }

    // The other side's verdict after move by the longer search (a search that
    // ends before the shorter limit ends the same at the longer one).
    int32_t ReplyVerdict(TMoves moves, TSearchMove move) {
        moves.push_back(move);
        const int32_t first = Verdict(moves, o_.Nodes);
        return first != 0 ? first : Verdict(moves, o_.ConfirmNodes);
    }

    bool WinningMoves(const TMoves& moves, TMoves& solutions) {
        const TMoves near = CellsWhere(*board_, [&](int32_t cell) { return board_->Near(cell); });
        for (const TSearchMove move : near) {
            TMoves after = moves;
            after.push_back(move);
            if (Verdict(after, o_.Nodes) < 0) solutions.push_back(move);
            if (static_cast<int32_t>(solutions.size()) > o_.MaxSolutions) return false;
        }
        return !solutions.empty();
    }

    bool HoldingMoves(const TMoves& moves, TMoves& solutions) {
        const TSearchMove far = FarCell(*board_, moves);
        TMoves withFar = moves;
        withFar.push_back(far);
        if (Verdict(withFar, o_.Nodes) <= 0) return false;  // no threat to meet
        const TMoves near = CellsWhere(*board_, [&](int32_t cell) { return board_->Near(cell); });
        for (const TSearchMove move : near) {
            const int32_t reply = ReplyVerdict(moves, move);
            if (reply <= 0) solutions.push_back(move);
            if (static_cast<int32_t>(solutions.size()) > o_.MaxHolders) return false;
        }
        return !solutions.empty();
    }

    const TOptions& o_;
    TSearcher searcher_{1};
    std::unique_ptr<TSearchBoard> board_;    // the game's, or the position judged
    std::unique_ptr<TSearchBoard> scratch_;  // the verdicts'
    std::unique_ptr<TSearchPosition> position_;
};

struct TState {
    std::vector<TTactic> Kept[TacticKinds];
    std::set<std::string> Seen;  // the positions of earlier batches, judged or not
    int32_t Games = 0, Won = 0;
};

// Plays and judges one game; of each kind its earliest position, the one
// farthest from the end: the game's later ones are mostly the same line.
std::vector<TFound> RunGame(TExaminer& examiner, const TOptions& o, const TMoves& opening,
                            int32_t number, const TState& state, const bool (&wanted)[TacticKinds],
                            int32_t& winner) {
    TMoves moves;
    winner = examiner.PlayGame(opening, static_cast<uint64_t>(number), moves);
    std::vector<TFound> found;
    if (winner < 0) return found;
    bool open[TacticKinds];
    std::copy(std::begin(wanted), std::end(wanted), std::begin(open));
    const auto first = std::max<int32_t>(static_cast<int32_t>(opening.size()) + o.RandomPlies,
                                         static_cast<int32_t>(moves.size()) - o.LastPlies);
    for (auto ply = static_cast<size_t>(first); ply < moves.size(); ++ply) {
        const TMoves prefix(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(ply));
        TFound f{{}, StonesKey(prefix)};
        if (state.Seen.count(f.Key) > 0 || !examiner.Judge(prefix, open, f.Tactic)) continue;
        open[static_cast<int32_t>(f.Tactic.Kind)] = false;
        found.push_back(f);
    }
    return found;
}

void RunBatch(std::vector<std::unique_ptr<TExaminer>>& examiners, const TOptions& o,
              const std::vector<TMoves>& openings, TState& state) {
    constexpr int32_t BatchGames = 8;
    const int32_t games = std::min(BatchGames, o.Games - state.Games);
    bool wanted[TacticKinds];
    for (int32_t k = 0; k < TacticKinds; ++k)
        wanted[k] = static_cast<int32_t>(state.Kept[k].size()) < o.PerKind;
    std::vector<std::vector<TFound>> found(static_cast<size_t>(games));
    std::vector<int32_t> winners(static_cast<size_t>(games));
    std::atomic<int32_t> next{0};
    std::vector<std::thread> threads;
    for (auto& examiner : examiners)
        threads.emplace_back([&, e = examiner.get()] {
            for (int32_t i; (i = next++) < games;) {
                const int32_t number = state.Games + i;
                found[i] = RunGame(*e, o, openings[number % openings.size()], number, state, wanted,
                                   winners[i]);
            }
        });
    for (std::thread& t : threads) t.join();
    for (int32_t i = 0; i < games; ++i) {
        state.Won += winners[i] >= 0 ? 1 : 0;
        for (TFound& f : found[i]) {
            auto& kept = state.Kept[static_cast<int32_t>(f.Tactic.Kind)];
            if (state.Seen.insert(f.Key).second && static_cast<int32_t>(kept.size()) < o.PerKind)
                kept.push_back(f.Tactic);
        }
    }
    state.Games += games;
}

// source: where the positions come from, after "lines of N, ".
void Write(const TOptions& o, const TState& state, const std::string& source,
           const std::string& command) {
    std::ofstream out(o.Out);
    out << "# Tactics positions for the strong level, " << o.Rows << "x" << o.Cols << " lines of "
        << o.Connect << ", " << source << ",\n"
        << "# each checked by its own cold searches of " << o.Nodes << ", " << o.ConfirmNodes
        << " and " << o.FinalNodes << " nodes. Made by\n#   " << command << "\n"
        << "# (bench/tactics/MakeTactics.cpp says how). One position a line:\n"
        << "#   KIND SIDE | MOVES | SOLUTIONS\n"
        << "# KIND: fours (the side to move wins by a sequence of fours), threats (it wins,\n"
        << "# but no win by fours exists), defence (the other side threatens a forced win\n"
        << "# and only the solutions hold). SIDE: x moved first, o second, the one to move.\n"
        << "# MOVES: row,col from 0, in play order. SOLUTIONS: every cell within two of a\n"
        << "# stone after which the other side's search loses (a win) or does not win (a\n"
        << "# defence).\n"
        << "shape " << o.Rows << " " << o.Cols << " " << o.Connect << "\n";
    for (const auto& kept : state.Kept)
        for (const TTactic& t : kept) out << TacticLine(t) << "\n";
    if (!out) Fail("cannot write " + o.Out);
}

// A record's moves (from 0) when it is a game of the options' shape that
// the engine named by --loser lost by a line, the other side's last move.
bool ReadLostGame(const std::string& path, const TOptions& o, TMoves& moves) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    TGameRecord record;
    try {
        record = ReadRecordText(text.str());
    } catch (const ERecordError&) {
        return false;
    }
    int32_t loser = -1;
    bool lost = false;
    for (const std::string& comment : record.Comments) {
        const bool named = comment.find(o.Loser) != std::string::npos;
        if (named && comment.rfind("first:", 0) == 0)
            loser = 0;
        else if (named && comment.rfind("second:", 0) == 0)
            loser = 1;
        else if (comment.rfind("result: engine ", 0) == 0)
            lost = comment.find(" wins, line") != std::string::npos;
    }
    for (const TCellPos& move : record.Moves) moves.push_back({move.Row, move.Col});
    return record.SizeY == o.Rows && record.SizeX == o.Cols && record.ConnectLength == o.Connect &&
           lost && loser >= 0 && moves.size() >= 4 &&
           static_cast<int32_t>(moves.size() % 2) == loser;
}

// One record: empty when it is no game the loser lost, else its line (the
// game, the losing move's ply, what was missed, the move played, the moves of
// the two timed searches and whether they hold, the position before the move)
// and, for a missed defence that the judging keeps, its tactic.
std::string ExamineRecord(TExaminer& examiner, const TOptions& o, const std::string& path,
                          std::vector<TTactic>& kept) {
    TMoves moves;
    if (!ReadLostGame(path, o, moves)) return "";
    const TExaminer::TLoss loss = examiner.ExamineLoss(moves);
    const TMoves before(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(loss.Ply));
    std::string line = std::filesystem::path(path).stem().string() + " ply " +
                       std::to_string(loss.Ply) + " " + loss.Kind + " played " +
                       TacticMovesText({moves[loss.Ply]});
    for (int32_t k = 0; k < 2; ++k)
        line += std::string(k == 0 ? " | short " : " | long ") +
                TacticMovesText({loss.Checked[k]}) + (loss.Holds[k] ? " holds" : " loses");
    line += " | " + TacticMovesText(before);
    const bool wanted[TacticKinds] = {false, false, true};
    TTactic tactic;
    if (std::string(loss.Kind).rfind("defence", 0) == 0 && examiner.Judge(before, wanted, tactic)) {
        kept.push_back(tactic);
        line += " | kept " + TacticMovesText(tactic.Solutions);
    }
    return line;
}

// The records' lost games: a line each on stdout, in the records' order, and
// the missed defences that the judging keeps in the file.
void RunRecords(std::vector<std::unique_ptr<TExaminer>>& examiners, const TOptions& o,
                const std::string& command) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(o.Records))
        if (entry.path().extension() == ".gridmoor") paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> lines(paths.size());
    std::vector<std::vector<TTactic>> kept(paths.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> threads;
    for (auto& examiner : examiners)
        threads.emplace_back([&, e = examiner.get()] {
            for (size_t i; (i = next++) < paths.size();)
                lines[i] = ExamineRecord(*e, o, paths[i], kept[i]);
        });
    for (std::thread& t : threads) t.join();
    TState state;
    int32_t lost = 0;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (lines[i].empty()) continue;
        std::printf("%s\n", lines[i].c_str());
        ++lost;
        for (const TTactic& t : kept[i]) state.Kept[2].push_back(t);
    }
    Write(o, state,
          "before the losing move of each game that " + o.Loser + " lost in " + o.Records + " (" +
              std::to_string(lost) + " of " + std::to_string(paths.size()) + ")",
          command);
}

}  // namespace

int main(int argc, char** argv) {
    const TOptions o = ParseOptions(argc, argv);
    std::string command = "build/release/bench/tactics/gridmoor_make_tactics";
    for (int i = 1; i < argc; ++i) command += std::string(" ") + argv[i];
    std::vector<std::unique_ptr<TExaminer>> examiners;
    for (int32_t t = 0; t < o.Threads; ++t) examiners.push_back(std::make_unique<TExaminer>(o));
    if (!o.Records.empty()) {
        RunRecords(examiners, o, command);
        return 0;
    }
    const std::vector<TMoves> openings = ReadOpenings(o);
    TState state;
    const auto start = std::chrono::steady_clock::now();
    auto full = [&] {
        for (const auto& kept : state.Kept)
            if (static_cast<int32_t>(kept.size()) < o.PerKind) return false;
        return true;
    };
    while (state.Games < o.Games && !full()) {
        RunBatch(examiners, o, openings, state);
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::steady_clock::now() - start)
                                 .count();
        std::fprintf(stderr, "%d games (%d won), %zu fours, %zu threats, %zu defence, %lld s\n",
                     state.Games, state.Won, state.Kept[0].size(), state.Kept[1].size(),
                     state.Kept[2].size(), static_cast<long long>(seconds));
        Write(o, state,
              "from its games against itself (" + std::to_string(state.Games) + " played, " +
                  std::to_string(state.Won) + " won)",
              command);
        if (o.MaxSeconds > 0 && seconds >= o.MaxSeconds) break;
    }
    return 0;
}
