/*
 * Referees one game between two engine programs: sets up the board and opening, starts both
 * engines, asks them in turn for moves and judges each reply until a line, a full board or a fault
 * ends it. The position lives in the global Game, whose CurrentPlayer serves as the seat number.
 * Processes and used time are kept by seat, while options, results and log marks go by engine,
 * with EngineOf mapping between them. A referee plays one game: its clocks, log and result are
 * never reset.
 */
#include "match/MatchGame.h"

#include <cctype>
#include <cstdio>
#include <optional>
#include <string>

#include "game/GameState.h"
#include "game/Moves.h"
#include "game/Settings.h"
#include "match/ConversationLog.h"
#include "match/EngineProcess.h"
#include "match/MoveReply.h"
#include "text/CellText.h"
#include "text/Excerpt.h"
#include "text/Words.h"

namespace gridmoor {

namespace {

using std::chrono::milliseconds;

// Why an engine lost the game by its own fault.
struct TFault {
    TGameEnd End;
    std::string Detail;
};

// Column first, as the engines' protocol has it, whereas Board is indexed row first.
std::string Cell(TCellPos cell) { return CellText(cell.Col, cell.Row); }

// An engine's line as a fault quotes it: printable and short.
std::string Shown(const std::string& line) {
    constexpr size_t ShownLength = 60;
    // Appended to: "'" + Printable(...) warns in GCC 12 (-Wrestrict), as in records' Quoted().
    return std::string(1, '\'').append(Printable(line, ShownLength)).append(1, '\'');
}

std::string OpeningText(const TOpening& opening) {
    std::string text;
    for (const TCellPos stone : opening.Stones)
        text.append(text.empty() ? "" : " ").append(Cell(stone));
    return text;
}

class TReferee {
public:
    // Engine 0 takes seat 0 in games of even index and engine 1 in odd ones. The options are held
    // by reference and must outlive the referee.
    TReferee(const TMatchOptions& options, int32_t index)
        : options_(options), index_(index), firstEngine_(index % 2) {}

    TGameResult Play(const TOpening& opening);
    // Why the log could not be written whole; empty when it was.
    std::string LogFailure() {
        // Closing can itself bring out a failed write, so the failure is read after it.
        log_.Close();
        return log_.Failure();
    }

private:
    // Exclusive or with 1 swaps the seats and with 0 keeps them: in game index 1, seat 0 is engine
    // 1 and seat 1 is engine 0.
    int32_t EngineOf(int32_t seat) const { return seat ^ firstEngine_; }
    void OpenLog();
    std::optional<TFault> StartEngine(int32_t seat);
    std::optional<TFault> AskMove(int32_t seat, TCellPos& move);
    std::optional<TFault> ReadReply(int32_t seat, TClock::time_point deadline, int64_t limitMs,
                                    std::string& reply);
    std::string MoveRequest(int32_t seat) const;
    void StopEngines(std::optional<int32_t> faulty);
    std::string Tolerance() const;

    const TMatchOptions& options_;
    int32_t index_;
    int32_t firstEngine_;
    TConversationLog log_;
    TEngineProcess process_[2];  // by seat
    bool told_[2] = {false, false};
    int64_t usedUs_[2] = {0, 0};
    TGameResult result_;
};

std::string TReferee::Tolerance() const {
    return options_.ToleranceMs == 0
               ? ""
               : " (+" + std::to_string(options_.ToleranceMs) + " ms tolerance)";
}

std::optional<TFault> TReferee::ReadReply(int32_t seat, TClock::time_point deadline,
                                          int64_t limitMs, std::string& reply) {
    // Chatter is skipped under the same fixed deadline, so an engine cannot gain time by talking.
    for (;;) {
        switch (process_[seat].ReadLine(deadline, reply)) {
            case TReadStatus::Line: break;
            case TReadStatus::Timeout:
                return TFault{TGameEnd::NoReply, std::to_string(limitMs) + " ms" + Tolerance()};
            case TReadStatus::TooLong:
                return TFault{
                    TGameEnd::Garbled,
                    "a line of more than " + std::to_string(TLineReader::MaxLineLength) + " bytes"};
            case TReadStatus::Closed:
                return TFault{TGameEnd::Crashed,
                              process_[seat].ExitText(TClock::now() + milliseconds(500))};
        }
        if (!IsChatter(reply)) return std::nullopt;
    }
}

void TReferee::OpenLog() {
    if (options_.LogFolder.empty()) return;
    log_.Open(LogFileName(options_, index_ + 1, ".log"));  // a failure is the match's to tell
    log_.Note("game " + std::to_string(index_ + 1) + ", opening " + result_.Opening);
}

std::optional<TFault> TReferee::StartEngine(int32_t seat) {
    const int32_t engine = EngineOf(seat);
    process_[seat].Attach(log_, engine);
    const std::string errors =
        options_.LogFolder.empty()
            ? std::string()
            : LogFileName(options_, index_ + 1, "-engine" + std::to_string(engine + 1) + ".stderr");
    const std::string error = process_[seat].Start(
        EngineArguments(options_.Engine[engine], EngineSeed(options_.Seed, index_, engine)),
        errors);
    if (!error.empty()) return TFault{TGameEnd::CannotStart, error};
    if (options_.ConnectLength != 5) {
        process_[seat].Send("INFO connect " + std::to_string(options_.ConnectLength));
    }
    const std::string start =
        options_.SizeX == options_.SizeY
            ? "START " + std::to_string(options_.SizeX)
            : "RECTSTART " + std::to_string(options_.SizeX) + "," + std::to_string(options_.SizeY);
    // A failed write is not yet a fault: the engine may have answered before it went
    // away, and an engine that is gone is found out by reading.
    process_[seat].Send(start);
    const int64_t turnMs = TurnMsOf(options_, engine);
    const auto sent = TClock::now();
    std::string reply;
    const auto fault =
        ReadReply(seat, sent + milliseconds(turnMs + options_.ToleranceMs), turnMs, reply);
    // Any fault while waiting becomes a refused start that keeps the cause in its detail, as in
    // "START 20: no reply within 200 ms".
    if (fault)
        return TFault{TGameEnd::RefusedStart,
                      start + ": " + GameEndText(fault->End, fault->Detail)};
    if (!StartsWithWord(reply, "OK")) {
        return TFault{TGameEnd::RefusedStart, start + ": " + Shown(reply)};
    }
    // A late OK raises Late, but the wait is neither counted as a move nor taken from the game
    // time.
    if (TClock::now() - sent > milliseconds(turnMs)) ++result_.Times[engine].Late;
    process_[seat].Send("INFO timeout_turn " + std::to_string(turnMs));
    process_[seat].Send("INFO timeout_match " + std::to_string(options_.GameMs));
    process_[seat].Send("INFO rule 0");
    for (const std::string& info : options_.EngineInfo[engine]) {
        process_[seat].Send("INFO " + info);
    }
    return std::nullopt;
}

// BEGIN on an empty board; TURN with the last move when the engine knows the
// position before it; otherwise the whole position as BOARD.
std::string TReferee::MoveRequest(int32_t seat) const {
    if (Game.MoveCount == 0) return "BEGIN";
    // After its first request an engine lacks only the opponent's last stone; with one stone on
    // the board, the position before it is the empty board, which needs no telling.
    if (told_[seat] || Game.MoveCount == 1) return "TURN " + Cell(Game.Moves[Game.MoveCount - 1]);
    std::string text = "BOARD";
    for (int32_t i = 0; i < Game.MoveCount; ++i) {
        // Stones alternate from seat 0, and 1 marks the asked engine's own: for seat 1 the first
        // stone ends in ",2" and the second in ",1".
        text.append("\n").append(Cell(Game.Moves[i])).append(i % 2 == seat ? ",1" : ",2");
    }
    return text + "\nDONE";
}

// The reply is due within the turn time or what is left of the game time; one
// within the tolerance after that counts, as late, and its time counts towards
// the game time.
std::optional<TFault> TReferee::AskMove(int32_t seat, TCellPos& move) {
    const int32_t engine = EngineOf(seat);
    const int64_t turnMs = TurnMsOf(options_, engine);
    // Replies within the tolerance can push the used time past the game time, hence the floor of
    // 0. With 1000 ms a game, 950 ms used and 200 ms a turn, 50 ms are left and the limit is 50.
    const int64_t leftMs = std::max<int64_t>(0, options_.GameMs - usedUs_[seat] / 1000);
    const int64_t limitMs = std::min(turnMs, leftMs);
    process_[seat].Send("INFO time_left " + std::to_string(leftMs));
    const auto sent = TClock::now();
    process_[seat].Send(MoveRequest(seat));
    told_[seat] = true;
    std::string reply;
    auto fault =
        ReadReply(seat, sent + milliseconds(limitMs + options_.ToleranceMs), limitMs, reply);
    const int64_t us =
        std::chrono::duration_cast<std::chrono::microseconds>(TClock::now() - sent).count();
    usedUs_[seat] += us;
    if (fault) {
        // A limit below the turn time means the game clock was the tighter one, so silence is
        // charged to it and not to the turn.
        if (fault->End == TGameEnd::NoReply && limitMs < turnMs) {
            return TFault{TGameEnd::OutOfTime,
                          std::to_string(options_.GameMs) + " ms for the game" + Tolerance()};
        }
        return fault;
    }
    // Comes after the fault check, so the times hold answered requests only, though a reply that
    // is then judged garbled or illegal still counts.
    result_.Times[engine].Add(us);
    if (us > limitMs * 1000) ++result_.Times[engine].Late;
    const auto cell = ParseMoveReply(reply);
    if (!cell) return TFault{TGameEnd::Garbled, Shown(reply)};
    move = *cell;
    // Has to precede the Board lookup, which would otherwise index outside the board.
    if (!IsInside(move.Row, move.Col)) return TFault{TGameEnd::OffBoard, Cell(move)};
    if (Game.Board[move.Row][move.Col] != tileEmpty) return TFault{TGameEnd::Occupied, Cell(move)};
    return std::nullopt;
}

// A faulty engine is killed at once; the other one is given half a second to obey END.
void TReferee::StopEngines(std::optional<int32_t> faulty) {
    // One deadline for both, so the second engine does not get another half second after the
    // first.
    const auto deadline = TClock::now() + milliseconds(500);
    for (int32_t seat = 0; seat < 2; ++seat) {
        process_[seat].Stop(faulty == seat ? TClock::now() : deadline);
    }
}

TGameResult TReferee::Play(const TOpening& opening) {
    StoreSettings({options_.SizeY,
                   options_.SizeX,
                   options_.ConnectLength,
                   {ptHuman, ptHuman},
                   htNone,
                   btCross});
    ClearGame();
    for (const TCellPos stone : opening.Stones) PlaceTile(stone.Row, stone.Col);
    result_.Number = index_ + 1;
    result_.FirstEngine = firstEngine_;
    result_.Opening = OpeningText(opening);
    OpenLog();
    std::optional<TFault> fault;
    int32_t faulty = 0;
    // Stops at the first failure, leaving faulty at the seat that failed; the other engine may
    // then never have been started.
    for (int32_t seat = 0; seat < 2 && !fault; ++seat) {
        fault = StartEngine(seat);
        faulty = seat;
    }
    while (!fault && Game.Outcome == goPlaying) {
        faulty = Game.CurrentPlayer;
        TCellPos move{};
        fault = AskMove(faulty, move);
        if (!fault) PlaceTile(move.Row, move.Col);
    }
    // The line that shows the fault: the reply, or the request that got none.
    if (fault) result_.LogLine = log_.LastLine();
    StopEngines(fault ? std::optional<int32_t>(faulty) : std::nullopt);
    result_.MoveCount = Game.MoveCount;
    if (fault) {
        // The other seat wins: in game index 1, a fault of seat 0 gives EngineOf(1), engine 0.
        result_.Winner = EngineOf(faulty ^ 1);
        result_.End = fault->End;
        result_.Detail = fault->Detail;
    } else if (Game.Outcome == goWon) {
        result_.Winner = EngineOf(Game.CurrentPlayer ^ 1);
        result_.End = TGameEnd::Line;
        result_.Detail = std::to_string(options_.ConnectLength);
    } else {
        // Winner keeps its initial -1, a draw.
        result_.End = TGameEnd::FullBoard;
    }
    const std::string outcome =
        result_.Winner < 0 ? "draw" : "engine " + std::to_string(result_.Winner + 1) + " wins";
    log_.Note(outcome + ": " + GameEndText(result_));
    return result_;
}

}  // namespace

TGameResult PlayMatchGame(const TMatchOptions& options, int32_t index, const TOpening& opening,
                          std::string* logFailure) {
    TReferee referee(options, index);
    TGameResult result = referee.Play(opening);
    if (logFailure != nullptr) *logFailure = referee.LogFailure();
    return result;
}

std::string LogFileName(const TMatchOptions& options, int32_t number, const std::string& suffix) {
    // Numbers are padded to four digits, so 7 gives "/game-0007"; a larger one just takes more,
    // and the longest int32_t still fits.
    char name[32];
    std::snprintf(name, sizeof name, "/game-%04d", number);
    return options.LogFolder + name + suffix;
}

}  // namespace gridmoor
