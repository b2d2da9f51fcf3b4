#include "engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>

#include "engine/InfoLine.h"
#include "game/Moves.h"
#include "game/Settings.h"
#include "levels/Level.h"
#include "search/LinePattern.h"
#include "search/Searcher.h"
#include "text/CellText.h"
#include "text/Excerpt.h"
#include "text/Words.h"
#include "version/ProgramVersion.h"

namespace gridmoor {

namespace {

constexpr const char* NoBoard = "no board yet: START or RECTSTART comes first";

void Reply(std::string& reply, std::string_view text) {
    reply.append(text);
    reply.push_back('\n');
}

void Error(std::string& reply, std::string_view why) {
    reply.append("ERROR ");
    Reply(reply, why);
}

// The longest part of a command word that is echoed.
constexpr size_t EchoedLength = 64;

std::string LevelDescription(TLevel level) {
    return level == TLevel::Strong ? std::string("Gridmoor's strong level, a game-tree search")
                                   : std::string("Gridmoor's computer level ") + LevelName(level);
}

// The table's share of a memory limit: the rest is the program and its board.
int64_t TableBytesFor(int64_t maxMemory, int32_t threads) {
    constexpr int64_t Program = int64_t{8} << 20;
    if (maxMemory <= 0) return TSearcher::DefaultTableBytes;
    const int64_t left = maxMemory - Program - threads * TSearcher::BytesPerWorker();
    return std::clamp<int64_t>(left / 2, 0, TSearcher::DefaultTableBytes);  // 0: the least
}

// The name managers show for the player: one per level, so two levels in one
// match are told apart.
std::string AboutName(TLevel level) { return std::string("pbrain-gridmoor ") + LevelName(level); }

// A line of a block sent after a command the engine does not know, such as the
// stones of SWAP2BOARD: only digits, commas and blanks.
bool IsBlockLine(std::string_view text) {
    return text.find_first_not_of("0123456789, \t") == std::string_view::npos;
}

// The first empty cell in row-major order other than `taken`, or {-1, -1}.
TCellPos FirstEmptyCell(TCellPos taken) {
    for (int32_t row = 0; row < Game.SizeY; ++row) {
        for (int32_t col = 0; col < Game.SizeX; ++col) {
            if (Game.Board[row][col] == tileEmpty && TCellPos{row, col} != taken) return {row, col};
        }
    }
    return {-1, -1};
}

bool IsLimitKey(std::string_view key) {
    for (const char* k :
         {"timeout_turn", "timeout_match", "time_left", "max_memory", "max_node", "max_depth"}) {
        if (EqualsNoCase(key, k)) return true;
    }
    return false;
}

}  // namespace

TEngine::TEngine(TLevel level, uint64_t seed, TMoveChoice choose)
    : player_(std::make_unique<TLevelPlayer>()), choose_(choose) {
    player_->Level = level;
    if (level != TLevel::Strong) return;
    searcher_ = std::make_unique<TSearcher>(seed);
    player_->Searcher = searcher_.get();
}

TEngine::~TEngine() = default;

void TEngine::SetParameters(const TSearchParameters& parameters) {
    if (searcher_) searcher_->SetParameters(parameters);
}

TEngineAction TEngine::Handle(const TLine& line, std::string& reply) {
    if (!line.TooLong && Trim(line.Text).empty()) return eaGoOn;  // a line of blanks
    if (SkipsUnknownBlock(line)) return eaGoOn;
    const TCommand command = ParseCommand(line.Text);
    if (command.Kind == cmEnd) return eaQuit;
    if (inBoard_) {
        if (command.Kind == cmDone && command.Problem == nullptr)
            Done(reply);
        else
            board_.Add(line.Text, line.TooLong);
        return eaGoOn;
    }
    if (line.TooLong) {
        if (command.Kind == cmInfo) return eaGoOn;  // INFO is never answered, even so
        Error(reply, "line too long: a command line has at most " +
                         std::to_string(TLineReader::MaxLineLength) + " bytes");
        return eaGoOn;
    }
    Dispatch(command, reply);
    return eaGoOn;
}

// The lines of an unknown command's block get no reply: answered one by one
// they would be read as the replies to the manager's next commands. The block
// ends with its DONE, or at a line of another form, which is a command.
bool TEngine::SkipsUnknownBlock(const TLine& line) {
    if (!inUnknownBlock_) return false;
    const std::string_view text = Trim(line.Text);
    if (!line.TooLong && IsBlockLine(text)) return true;
    inUnknownBlock_ = false;
    return !line.TooLong && EqualsNoCase(text, "DONE");
}

void TEngine::Dispatch(const TCommand& command, std::string& reply) {
    if (command.Kind == cmUnknown) {
        Reply(reply, "UNKNOWN " + Printable(command.Word, EchoedLength));
        inUnknownBlock_ = true;
        return;
    }
    if (command.Kind == cmInfo) return HandleInfo(command);
    if (command.Problem != nullptr) return Error(reply, command.Problem);
    switch (command.Kind) {
        case cmStart: StartBoard(command.X, command.X, reply); break;
        case cmRectStart: StartBoard(command.X, command.Y, reply); break;
        case cmRestart:
            if (!hasBoard_)
                Error(reply, NoBoard);
            else
                StartBoard(Game.SizeX, Game.SizeY, reply);
            break;
        case cmBegin:
            if (const char* problem = NoMoveToPlay())
                Error(reply, problem);
            else if (Game.MoveCount != 0)
                Error(reply, "BEGIN comes on an empty board");
            else
                PlayOwnMove(reply);
            break;
        case cmTurn: Turn(command, reply); break;
        case cmBoard:
            inBoard_ = true;
            board_.Begin();
            break;
        case cmDone: Error(reply, "DONE without BOARD"); break;
        case cmTakeBack: TakeBackMove(command, reply); break;
        case cmAbout: About(reply); break;
        case cmStop: break;  // the move was sent before this line was read
        default: break;
    }
}

// INFO gets no reply, whatever it says: managers do not read one, and would
// take it for the answer to their next command. A value the engine cannot use
// is left alone.
void TEngine::HandleInfo(const TCommand& command) {
    const std::string_view key = command.Key;
    int64_t value = 0;
    if (!ParseNumber(command.Value, value)) return;
    if (IsLimitKey(key)) {
        if (EqualsNoCase(key, "timeout_turn")) time_.SetTurnMs(value);
        if (EqualsNoCase(key, "timeout_match")) time_.SetMatchMs(value);
        if (EqualsNoCase(key, "time_left")) time_.SetLeftMs(value);
        if (EqualsNoCase(key, "max_memory")) maxMemory_ = value;
        if (EqualsNoCase(key, "max_node")) limits_.MaxNodes = std::max<int64_t>(value, 0);
        if (EqualsNoCase(key, "max_depth"))
            limits_.MaxDepth = static_cast<int32_t>(std::clamp<int64_t>(value, 0, 1000));
    }
    if (EqualsNoCase(key, "thread_num"))
        threads_ = static_cast<int32_t>(std::clamp<int64_t>(value, 1, TSearcher::MaxThreads));
    if (EqualsNoCase(key, "rule")) {
        ruleProblem_ = value == 0 ? std::string()
                                  : "rule " + std::to_string(value) +
                                        " cannot be played: only rule 0, five or more in a row";
    } else if (EqualsNoCase(key, "connect")) {
        if (value >= MinConnectLength && value <= MaxConnectLength)
            connect_ = static_cast<int32_t>(value);
    }
    // COM1 and COM2 answer far below any limit a manager sets; the strong level
    // shares out the time and sizes its table by the limits kept above. The
    // game type and the folder are taken as they come, and keys the engine
    // does not know are left alone, as managers expect.
}

void TEngine::StartBoard(int32_t columns, int32_t rows, std::string& reply) {
    if (rows < MinSizeY || rows > MaxSizeY || columns < MinSizeX || columns > MaxSizeX) {
        Error(reply, "unsupported size: a board has " + std::to_string(MinSizeY) + " to " +
                         std::to_string(MaxSizeY) + " rows and " + std::to_string(MinSizeX) +
                         " to " + std::to_string(MaxSizeX) + " columns, not " +
                         std::to_string(rows) + " rows and " + std::to_string(columns) +
                         " columns");
        return;
    }
    const int32_t seat = PlayerTypeOf(player_->Level);
    StoreSettings(TSettings{rows, columns, connect_, {seat, seat}, htNone, btCross});
    ClearGame();
    hasBoard_ = true;
    if (searcher_) PrepareFullClassTable(connect_);  // ready, or on its way, by the first move
    Reply(reply, "OK");
}

void TEngine::Turn(const TCommand& command, std::string& reply) {
    const int32_t x = command.X;
    const int32_t y = command.Y;
    if (const char* problem = NoMoveToPlay()) return Error(reply, problem);
    if (!IsInside(y, x)) return Error(reply, "the cell " + CellText(x, y) + " lies off the board");
    if (Game.Board[y][x] != tileEmpty)
        return Error(reply, "the cell " + CellText(x, y) + " is not empty");
    if (Game.Outcome != goPlaying) return AnswerFinishedGame({y, x}, reply);
    PlaceTile(y, x);
    assert(DerivedStateMatchesBoard());
    if (Game.Outcome != goPlaying) {
        TakeBack();
        assert(DerivedStateMatchesBoard());
        return AnswerFinishedGame({y, x}, reply);
    }
    PlayOwnMove(reply);
}

// Some managers send the move that ends the game, or a move after its end, and
// wait for a reply before END: a cell that is free, placed nowhere, so the
// position stays the last one played.
void TEngine::AnswerFinishedGame(TCellPos taken, std::string& reply) {
    const TCellPos cell = FirstEmptyCell(taken);
    if (cell.Row < 0) return Error(reply, "the game is over: the board is full");
    Reply(reply, CellText(cell.Col, cell.Row));
}

void TEngine::TakeBackMove(const TCommand& command, std::string& reply) {
    if (const char* problem = NotPlayable()) return Error(reply, problem);
    if (Game.MoveCount == 0) return Error(reply, "no move to take back");
    const TCellPos last = Game.Moves[Game.MoveCount - 1];
    if (last != TCellPos{command.Y, command.X})
        return Error(reply,
                     "only the last move, " + CellText(last.Col, last.Row) + ", can be taken back");
    TakeBack();
    assert(DerivedStateMatchesBoard());
    Reply(reply, "OK");
}

void TEngine::Done(std::string& reply) {
    inBoard_ = false;
    if (const char* problem = NoMoveToPlay()) return Error(reply, problem);
    if (const char* problem = board_.Apply()) return Error(reply, problem);
    PlayOwnMove(reply);
}

void TEngine::PlayOwnMove(std::string& reply) {
    assert(Game.Outcome == goPlaying);
    if (player_->Level == TLevel::Strong) PrepareStrongMove();
    reply_ = &reply;
    const TCellPos cell = choose_(*player_, nullptr);
    reply_ = nullptr;
    PlaceTile(cell.Row, cell.Col);
    assert(DerivedStateMatchesBoard());
    Reply(reply, CellText(cell.Col, cell.Row));
}

// The strong level's searcher and limits for its move on Game. The move's time runs from
// here: sizing the table comes out of it.
void TEngine::PrepareStrongMove() {
    const auto start = std::chrono::steady_clock::now();
    if (searcher_->Threads() != threads_) searcher_->SetThreads(threads_);
    const int64_t tableBytes = TableBytesFor(maxMemory_, threads_);
    if (tableBytes != tableForBytes_) {
        searcher_->SetTableBytes(tableBytes);
        tableForBytes_ = tableBytes;
    }
    TSearchLimits limits = limits_;
    const int64_t spentMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - start)
                                .count();
    const TMoveTime moveTime = time_.ForMove(Game.SizeX * Game.SizeY - Game.MoveCount, spentMs);
    limits.TimeMs = moveTime.MaximumMs;
    limits.OptimumMs = moveTime.OptimumMs;
    if (moveTime.MaximumMs == 0) limits.MaxNodes = 1;  // no time to search: the first answer
    limits.Explains = true;  // a win by fours's length, for the info lines
    limits.Report = {&TEngine::SendInfo, this, InfoEveryMs};
    player_->Limits = limits;
    player_->Stop = stop_;
}

void TEngine::SendInfo(void* engine, const TSearchResult& soFar, bool /*last*/) {
    TEngine& self = *static_cast<TEngine*>(engine);
    if (self.reply_ == nullptr) return;
    Reply(*self.reply_, InfoLine(soFar));
    if (self.write_ == nullptr) return;
    self.write_(*self.reply_);
    self.reply_->clear();
}

void TEngine::About(std::string& reply) const {
    const std::string level = LevelName(player_->Level);
    Reply(reply, "name=\"" + AboutName(player_->Level) + "\", version=\"" +
                     std::string(ProgramVersion()) +
                     "\", author=\"the Gridmoor developers\", country=\"n/a\", level=\"" + level +
                     "\", description=\"" + LevelDescription(player_->Level) +
                     ": lines of 4 to 8 on boards of 16-32 rows and 16-64 columns\"");
}

const char* TEngine::NotPlayable() const { return hasBoard_ ? nullptr : NoBoard; }

// Why the engine cannot move now: a rule it does not play, or no board. Only
// the commands that ask for a move report the rule, so a manager may go on
// starting boards and asking ABOUT.
const char* TEngine::NoMoveToPlay() const {
    return !ruleProblem_.empty() ? ruleProblem_.c_str() : NotPlayable();
}

}  // namespace gridmoor
