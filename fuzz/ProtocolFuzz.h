// Arbitrary bytes as the command stream of pbrain-gridmoor: the line reader,
// the command parser and the engine's state machine must take anything, give
// one well-formed reply line at most per line, play only legal moves, and
// leave the position alone on every refusal. Shared by the two protocol targets,
// which differ in the engine's move choice only.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Command.h"
#include "engine/Engine.h"
#include "fuzz/FuzzCheck.h"
#include "game/GameState.h"
#include "game/Moves.h"
#include "text/LineReader.h"

namespace gridmoor::fuzz {

// What a refused command must leave as it was.
struct TPosition {
    int32_t MoveCount;
    int32_t Outcome;
    int32_t CurrentPlayer;
    uint64_t MovesHash;

    bool operator==(const TPosition&) const = default;
};

inline TPosition Position() {
    uint64_t hash = 14695981039346656037ULL;
    for (int32_t i = 0; i < Game.MoveCount; ++i) {
        hash = (hash ^ static_cast<uint32_t>(Game.Moves[i].Row)) * 1099511628211ULL;
        hash = (hash ^ static_cast<uint32_t>(Game.Moves[i].Col)) * 1099511628211ULL;
    }
    return TPosition{Game.MoveCount, Game.Outcome, Game.CurrentPlayer, hash};
}

inline bool IsMove(std::string_view text, int32_t& x, int32_t& y) {
    char end = 0;
    const std::string copy(text);
    return std::sscanf(copy.c_str(), "%d,%d%c", &x, &y, &end) == 2 &&
           copy.find_first_not_of("0123456789,") == std::string::npos;
}

inline void CheckReply(std::string_view reply, const TPosition& before) {
    if (reply.empty()) return;
    Check(reply.back() == '\n', "a reply ends its line", reply);
    const std::string_view text = reply.substr(0, reply.size() - 1);
    Check(text.find_first_of("\r\n") == std::string_view::npos, "one reply line per command",
          reply);
    int32_t x = 0, y = 0;
    if (IsMove(text, x, y)) {
        Check(IsInside(y, x), "a move lies on the board", reply);
        if (Game.Board[y][x] == tileEmpty) {  // the answer to a TURN on a finished game
            Check(Position() == before, "a move placed nowhere leaves the position", reply);
            return;
        }
        Check(Game.MoveCount > 0 && Game.Moves[Game.MoveCount - 1] == TCellPos{y, x},
              "the move replied is the last move played", reply);
        return;
    }
    const bool known = text == "OK" || text.starts_with("ERROR ") || text.starts_with("UNKNOWN ") ||
                       text.starts_with("name=\"pbrain-gridmoor ");
    Check(known, "a reply is OK, ERROR, UNKNOWN, a move or the ABOUT line", reply);
    if (text.starts_with("ERROR "))
        Check(Position() == before, "a refused command leaves the position", reply);
}

// INFO is never answered, whatever follows it.
inline void CheckInfo(const TLine& line, std::string_view reply) {
    if (!line.TooLong && ParseCommand(line.Text).Kind == cmInfo)
        Check(reply.empty(), "INFO gets no reply", reply);
}

// One input through an engine that picks its moves with `choose`.
inline void FuzzProtocol(const uint8_t* data, size_t size, TMoveChoice choose) {
    std::srand(1);
    TEngine engine(size > 0 && (data[0] & 1) != 0 ? TLevel::COM1 : TLevel::COM2, 1, choose);
    TLineReader reader;
    std::string reply;
    reader.Feed(std::string_view(reinterpret_cast<const char*>(data), size),
                [&](const TLine& line) {
                    Check(line.Text.size() <= TLineReader::MaxLineLength, "a line is bounded", "");
                    const TPosition before = Position();
                    reply.clear();
                    // END asks the program to stop; here the engine reads on, so that
                    // whatever follows it is fuzzed too.
                    engine.Handle(line, reply);
                    CheckReply(reply, before);
                    CheckInfo(line, reply);
                    return true;
                });
    // The full check of the derived state scans the whole board and recounts every run: once an
    // input, at its end, so that a long input of many moves does not pay it at every move.
    Check(DerivedStateMatchesBoard(), "the derived state matches the board", "");
}

}  // namespace gridmoor::fuzz
