#include "match/MatchGame.h"

#include <optional>
#include <string>

#include "game/GameState.h"
#include "game/Moves.h"
#include "game/Settings.h"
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
    std::string Reason;
    bool OnTime = false;
};

std::string Cell(TCellPos cell) { return CellText(cell.Col, cell.Row); }

// An engine's line as a fault quotes it: printable and short.
std::string Shown(const std::string& line) {
    constexpr size_t ShownLength = 60;
    return "'" + Printable(line, ShownLength) + "'";
}

class TReferee {
public:
    TReferee(const TMatchOptions& options, int32_t index)
        : options_(options), index_(index), firstEngine_(index % 2) {}

    TGameResult Play(const TOpening& opening);

private:
    int32_t EngineOf(int32_t seat) const { return seat ^ firstEngine_; }
    std::optional<TFault> StartEngine(int32_t seat);
    std::optional<TFault> AskMove(int32_t seat, TCellPos& move);
    std::optional<TFault> ReadReply(int32_t seat, TClock::time_point deadline, int64_t limitMs,
                                    std::string& reply);
    std::string MoveRequest(int32_t seat) const;
    void StopEngines(std::optional<int32_t> faulty);

    const TMatchOptions& options_;
    int32_t index_;
    int32_t firstEngine_;
    TEngineProcess process_[2];  // by seat
    bool told_[2] = {false, false};
    int64_t usedUs_[2] = {0, 0};
    TGameResult result_;
};

std::optional<TFault> TReferee::ReadReply(int32_t seat, TClock::time_point deadline,
                                          int64_t limitMs, std::string& reply) {
    for (;;) {
        switch (process_[seat].ReadLine(deadline, reply)) {
            case TReadStatus::Line: break;
            case TReadStatus::Timeout:
                return TFault{"no reply within " + std::to_string(limitMs) + " ms", true};
            case TReadStatus::TooLong:
                return TFault{"garbled reply: a line of more than " +
                              std::to_string(TLineReader::MaxLineLength) + " bytes"};
            case TReadStatus::Closed:
                return TFault{"crashed: " +
                              process_[seat].ExitText(TClock::now() + milliseconds(500))};
        }
        if (!IsChatter(reply)) return std::nullopt;
    }
}

std::optional<TFault> TReferee::StartEngine(int32_t seat) {
    const int32_t engine = EngineOf(seat);
    const std::string error = process_[seat].Start(
        EngineArguments(options_.Engine[engine], EngineSeed(options_.Seed, index_, engine)));
    if (!error.empty()) return TFault{"cannot start: " + error};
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
    std::string reply;
    const auto fault =
        ReadReply(seat, TClock::now() + milliseconds(options_.TurnMs), options_.TurnMs, reply);
    if (fault) return TFault{fault->Reason + " to " + start, fault->OnTime};
    if (!StartsWithWord(reply, "OK")) return TFault{"refused " + start + ": " + Shown(reply)};
    process_[seat].Send("INFO timeout_turn " + std::to_string(options_.TurnMs));
    process_[seat].Send("INFO timeout_match " + std::to_string(options_.GameMs));
    process_[seat].Send("INFO rule 0");
    return std::nullopt;
}

// BEGIN on an empty board; TURN with the last move when the engine knows the
// position before it; otherwise the whole position as BOARD.
std::string TReferee::MoveRequest(int32_t seat) const {
    if (Game.MoveCount == 0) return "BEGIN";
    if (told_[seat] || Game.MoveCount == 1) return "TURN " + Cell(Game.Moves[Game.MoveCount - 1]);
    std::string text = "BOARD";
    for (int32_t i = 0; i < Game.MoveCount; ++i) {
        text += "\n" + Cell(Game.Moves[i]) + "," + (i % 2 == seat ? "1" : "2");
    }
    return text + "\nDONE";
}

std::optional<TFault> TReferee::AskMove(int32_t seat, TCellPos& move) {
    const int64_t leftMs = options_.GameMs - usedUs_[seat] / 1000;
    const int64_t limitMs = std::min(options_.TurnMs, leftMs);
    process_[seat].Send("INFO time_left " + std::to_string(leftMs));
    const auto sent = TClock::now();
    process_[seat].Send(MoveRequest(seat));
    told_[seat] = true;
    std::string reply;
    auto fault = ReadReply(seat, sent + milliseconds(limitMs), limitMs, reply);
    const int64_t us =
        std::chrono::duration_cast<std::chrono::microseconds>(TClock::now() - sent).count();
    usedUs_[seat] += us;
    if (fault) {
        if (fault->OnTime && limitMs < options_.TurnMs) {
            fault->Reason = "out of time: " + std::to_string(options_.GameMs) + " ms for the game";
        }
        return fault;
    }
    result_.Times[EngineOf(seat)].Add(us);
    const auto cell = ParseMoveReply(reply);
    if (!cell) return TFault{"garbled reply: " + Shown(reply)};
    move = *cell;
    if (!IsInside(move.Row, move.Col)) return TFault{"played off the board: " + Cell(move)};
    if (Game.Board[move.Row][move.Col] != tileEmpty) {
        return TFault{"played an occupied cell: " + Cell(move)};
    }
    return std::nullopt;
}

// A faulty engine is killed at once; the other one is given half a second to obey END.
void TReferee::StopEngines(std::optional<int32_t> faulty) {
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
    std::optional<TFault> fault;
    int32_t faulty = 0;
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
    StopEngines(fault ? std::optional<int32_t>(faulty) : std::nullopt);
    result_.Stones = Game.MoveCount;
    if (fault) {
        result_.Winner = EngineOf(faulty ^ 1);
        result_.Forfeit = true;
        result_.OnTime = fault->OnTime;
        result_.Reason = fault->Reason;
    } else if (Game.Outcome == goWon) {
        result_.Winner = EngineOf(Game.CurrentPlayer ^ 1);
        result_.Reason = "line of " + std::to_string(options_.ConnectLength);
    } else {
        result_.Reason = "full board";
    }
    return result_;
}

}  // namespace

TGameResult PlayMatchGame(const TMatchOptions& options, int32_t index, const TOpening& opening) {
    return TReferee(options, index).Play(opening);
}

TOpening OpeningOfGame(const TMatchOptions& options, int32_t index) {
    const int32_t pair = index / 2;
    if (!options.FileOpenings.empty()) {
        return options.FileOpenings[static_cast<size_t>(pair) % options.FileOpenings.size()];
    }
    return RandomOpening(options.Seed, pair, options.OpeningStones, options.SizeY, options.SizeX);
}

}  // namespace gridmoor
