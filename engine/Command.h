// One line of the engine protocol read as a command and its arguments.
#pragma once

#include <cstdint>
#include <string_view>

namespace gridmoor {

enum TCommandKind : int32_t {
    cmStart,      // START n
    cmRectStart,  // RECTSTART w,h
    cmRestart,
    cmBegin,
    cmTurn,  // TURN x,y
    cmBoard,
    cmDone,
    cmInfo,      // INFO key value
    cmTakeBack,  // TAKEBACK x,y
    cmAbout,
    cmStop,  // YXSTOP: a move is never still being thought over when it is read
    cmEnd,
    cmUnknown,
};

struct TCommand {
    TCommandKind Kind;
    std::string_view Word;  // the command word as sent
    int32_t X;              // START: the size; RECTSTART: the width; TURN, TAKEBACK: the column
    int32_t Y;              // RECTSTART: the height; TURN, TAKEBACK: the row
    std::string_view Key;   // INFO
    std::string_view Value;
    const char* Problem;  // why the arguments do not fit the command, or nullptr
};

// Reads one line; keywords are matched without regard to case.
TCommand ParseCommand(std::string_view line);

// A whole number in decimal with an optional minus sign, blanks around it allowed.
bool ParseNumber(std::string_view text, int32_t& value);
bool ParseNumber(std::string_view text, int64_t& value);

// "a,b" with two numbers; blanks around each allowed.
bool ParsePair(std::string_view text, int32_t& a, int32_t& b);

// "x,y,f", a line of a BOARD position.
bool ParseBoardLine(std::string_view line, int32_t& x, int32_t& y, int32_t& field);

}  // namespace gridmoor
