// Records that must be refused, each with the exact error it gives, and the
// game on the board left byte for byte as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/GameState.h"
#include "game/Moves.h"
#include "game/Settings.h"
#include "records/RecordText.h"
#include "records/Replay.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/FullBoards.h"

namespace gridmoor {
namespace {

// A valid header for a 16 x 16 board and lines of four, up to "moves".
const std::string Header =
    "gridmoor-record 1\n"
    "rows 16\n"
    "columns 16\n"
    "connect 4\n"
    "begin cross\n"
    "seat1 human\n"
    "seat2 human\n";

// Cross wins with the seventh move, a row of four on row 1.
const std::string CrossWinsMoves = "1,1\n2,1\n1,2\n2,2\n1,3\n2,3\n1,4\n";

std::string ManyMoves(int count) {
    std::string text = Header + "result unfinished\nmoves\n";
    for (int i = 0; i < count; ++i) text += "1,1\n";
    return text;
}

std::string ManyComments(int count) {
    std::string text = "gridmoor-record 1\n";
    for (int i = 0; i < count; ++i) text += "#\n";
    return text;
}

// Name becomes part of the test's name, so it must be unique and made of letters and digits.
struct TBadRecord {
    const char* Name;
    std::string Text;
    std::string Error;  // as the error box shows it, for the file "game.gridmoor"
};

const TBadRecord BadRecords[] = {
    {"Empty", "", "game.gridmoor: the record is empty"},
    {"OnlyAByteOrderMark", "\xEF\xBB\xBF", "game.gridmoor: the record is empty"},
    {"OtherText", "hello\n",
     "game.gridmoor, line 1: this is not a Gridmoor record, a PSQ game or SGF (a record begins "
     "with "
     "\"gridmoor-record 1\")"},
    {"CommentBeforeFirstLine", "# note\ngridmoor-record 1\n",
     "game.gridmoor, line 1: this is not a Gridmoor record, a PSQ game or SGF (a record begins "
     "with "
     "\"gridmoor-record 1\")"},
    {"LaterVersion", "gridmoor-record 2\nrows 16\n",
     "game.gridmoor, line 1: the record is in version \"2\" of the format; Gridmoor reads "
     "version 1 only"},
    {"NoVersion", "gridmoor-record\n",
     "game.gridmoor, line 1: the first line names no version of the format; Gridmoor reads "
     "version 1"},
    {"UnknownKey", Header + "colour blue\n", "game.gridmoor, line 8: unknown key \"colour\""},
    {"DuplicateKey", Header + "\nrows 20\n",
     "game.gridmoor, line 9: rows is given twice (first on line 2)"},
    {"KeyWithoutValue", "gridmoor-record 1\nrows\n", "game.gridmoor, line 2: rows needs a value"},
    {"RowsOutOfRange", "gridmoor-record 1\nrows 40\n",
     "game.gridmoor, line 2: rows must be from 16 to 32, not 40"},
    {"ColumnsBelowRange", "gridmoor-record 1\r\ncolumns 15\r\n",
     "game.gridmoor, line 2: columns must be from 16 to 64, not 15"},
    {"HugeConnect", "gridmoor-record 1\nconnect " + std::string(30, '9') + "\n",
     "game.gridmoor, line 2: connect must be from 4 to 8, not " + std::string(24, '9') + "..."},
    {"RowsNotANumber", "gridmoor-record 1\nrows -20\n",
     "game.gridmoor, line 2: rows must be a number from 16 to 32, not \"-20\""},
    {"BadBeginTile", "gridmoor-record 1\nbegin x\n",
     "game.gridmoor, line 2: begin must be cross or circle, not \"x\""},
    {"BadSeat", "gridmoor-record 1\nseat2 COM3\n",
     "game.gridmoor, line 2: seat2 must be human, COM1, COM2 or strong, not \"COM3\""},
    {"BadResult", "gridmoor-record 1\nresult cross won\n",
     "game.gridmoor, line 2: result must be unfinished, cross wins, circle wins or draw, not "
     "\"cross won\""},
    {"MissingRequiredKey", "gridmoor-record 1\nrows 16\ncolumns 16\nresult draw\nmoves\n",
     "game.gridmoor, line 5: the record has no connect line before its moves"},
    {"NoMovesLine", Header + "result unfinished\n",
     "game.gridmoor, line 8: the record ends before its \"moves\" line"},
    {"MovesWithAValue", Header + "result unfinished\nmoves 3\n",
     "game.gridmoor, line 9: \"moves\" stands alone on its line"},
    {"NotAMove", Header + "result unfinished\nmoves\n3;4\n",
     "game.gridmoor, line 10: \"3;4\" is not a move (row,column such as 3,14)"},
    {"MoveWithThreeParts", Header + "result unfinished\nmoves\n3,4,5\n",
     "game.gridmoor, line 10: \"3,4,5\" is not a move (row,column such as 3,14)"},
    {"RowOffTheBoard", Header + "result unfinished\nmoves\n1,1\n17,3\n",
     "game.gridmoor, line 11: row 17 is off the board (16 rows)"},
    {"ColumnZero", Header + "result unfinished\nmoves\n1,0\n",
     "game.gridmoor, line 10: column 0 is off the board (16 columns)"},
    {"CellTaken", Header + "result unfinished\nmoves\n1,1\n2,2\n# again\n1,1\n",
     "game.gridmoor, line 13: move 3 (1,1) goes on a cell that move 1 took"},
    {"MoveAfterTheWin", Header + "result cross wins\nmoves\n" + CrossWinsMoves + "9,9\n",
     "game.gridmoor, line 17: move 8 (9,9) follows the end of the game (cross won with move 7)"},
    {"WrongWinner", Header + "result circle wins\nmoves\n" + CrossWinsMoves,
     "game.gridmoor, line 8: the result says circle wins, but the moves give cross wins"},
    {"WinNotReached", Header + "result cross wins\nmoves\n1,1\n",
     "game.gridmoor, line 8: the result says cross wins, but the moves give an unfinished game"},
    {"MoreMovesThanCells", ManyMoves(257),
     "game.gridmoor, line 266: more moves than the board's 256 cells"},
    {"TooManyComments", ManyComments(10001),
     "game.gridmoor, line 10002: more than 10000 comment lines"},
    {"NotUtf8", Header + "# caf\xE9\n", "game.gridmoor, line 8: this line is not UTF-8 text"},
    {"NulByte", Header + std::string("# a\0b\n", 6),
     "game.gridmoor, line 8: this line is not UTF-8 text"},
    // A picture is no game file of any kind, not a record with a bad line.
    {"Picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
     "game.gridmoor, line 1: this is not a Gridmoor record, a PSQ game or SGF (a record begins "
     "with "
     "\"gridmoor-record 1\")"},
    {"PsqSmallBoard", "Piskvorky 15x15, 8:8, 0\n8,8,0\n",
     "game.gridmoor, line 1: the board 15x15 is outside Gridmoor's sizes (16 to 64 columns, 16 to "
     "32 rows)"},
    {"PsqTooManyRows", "Piskvorky 20x40, 1:1, 0\n",
     "game.gridmoor, line 1: the board 20x40 is outside Gridmoor's sizes (16 to 64 columns, 16 to "
     "32 rows)"},
    {"PsqBadHeader", "Piskvorky 20x20\n",
     "game.gridmoor, line 1: a PSQ game begins with \"Piskvorky WxH, A:B, h\" (W columns, H "
     "rows), not \"Piskvorky 20x20\""},
    // The classic manager reads another format when h is neither 0 nor 1.
    {"PsqFirstSeatNotZeroOrOne", "Piskvorky 20x20, 0:0, 2\n10,10,0\n",
     "game.gridmoor, line 1: the last number of a PSQ header says which seat moved first, 0 or 1, "
     "not 2"},
    {"PsqBadMove", "Piskvorky 20x20, 11:11, 0\n10,10,0\n10,x,0\n",
     "game.gridmoor, line 3: \"10,x,0\" is not a PSQ move (x,y,t: column, row, milliseconds)"},
    {"PsqColumnOffTheBoard", "Piskvorky 20x16, 11:11, 0\r\n21,3,100\r\n",
     "game.gridmoor, line 2: x 21 is off the board (20 columns)"},
    {"PsqRowOffTheBoard", "Piskvorky 20x16, 11:11, 0\n3,17,100\n",
     "game.gridmoor, line 2: y 17 is off the board (16 rows)"},
    {"PsqCellTaken", "Piskvorky 20x20, 11:11, 0\n10,10,0\n11,10,0\n10,10,0\n",
     "game.gridmoor, line 4: move 3 (10,10) goes on a cell that move 1 took"},
    {"PsqMoveAfterTheWin",
     "Piskvorky 20x20, 11:11, 0\n1,1,0\n1,2,0\n2,1,0\n2,2,0\n3,1,0\n3,2,0\n4,1,0\n4,2,0\n5,1,"
     "0\n9,9,0\n",
     "game.gridmoor, line 11: move 10 (9,9) follows the end of the game (cross won with move 9)"},
};

// GoogleTest finds this by its name and prints a row as its name instead of its contents.
void PrintTo(const TBadRecord& row, std::ostream* out) { *out << row.Name; }

// Game as StartSomeGame left it. It is copied and compared as raw bytes, which holds only while
// TGameState is plain data: a member owning memory would break both.
TGameState Before;

// A game in progress on other settings, so that any change would show.
void StartSomeGame() {
    // Size, line length and beginning tile all differ from those in Header, so a refused record
    // that still stored its settings would be noticed.
    StoreSettings(TSettings{20, 30, 5, {ptCOM1, ptHuman}, htCOM1, btCircle});
    ClearGame();
    for (const TCellPos cell : {TCellPos{3, 4}, TCellPos{5, 6}, TCellPos{3, 5}}) {
        PlaceTile(cell.Row, cell.Col);
    }
    // The hint is set after the tiles because a move removes it. It is part of what a refusal must
    // leave in place.
    Game.HintCell = TCellPos{7, 7};
    Game.HintShown = true;
    std::memcpy(&Before, &Game, sizeof Game);
}

class BadRecord : public ::testing::TestWithParam<TBadRecord> {};

// Each text goes through reading and then through loading; both must give the same error, and Game
// is compared after each, so a failure shows which of the two touched it.
TEST_P(BadRecord, IsRefusedWithItsErrorAndLeavesTheGameAlone) {
    StartSomeGame();
    try {
        ReadGameText(GetParam().Text);
        // Reached only when nothing was thrown. The test goes on, so the comparison of Game below
        // still reports what an accepted record changed.
        ADD_FAILURE() << "the record was accepted";
    } catch (const ERecordError& error) {
        EXPECT_EQ(RecordErrorText("game.gridmoor", error), GetParam().Error);
    }
    // Compares padding bytes and the hint as well, not only the board and the settings.
    EXPECT_EQ(std::memcmp(&Before, &Game, sizeof Game), 0);
    // Loading, with its one replay on Game itself, refuses it alike and puts Game back.
    try {
        LoadGameText(GetParam().Text);
        ADD_FAILURE() << "the record was loaded";
    } catch (const ERecordError& error) {
        EXPECT_EQ(RecordErrorText("game.gridmoor", error), GetParam().Error);
    }
    EXPECT_EQ(std::memcmp(&Before, &Game, sizeof Game), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, BadRecord, ::testing::ValuesIn(BadRecords),
                         [](const auto& info) { return std::string(info.param.Name); });

// The board filled without a line of four: 128 crosses and 128 circles, alternating.
TGameRecord DrawnGame() {
    // The fields are rows, columns, line length, beginning tile, seats, result, moves and
    // comments; the last list stays empty in these tests.
    TGameRecord record{16, 16, 4, btCross, {ptHuman, ptHuman}, TRecordResult::Draw, {}, {}, {}};
    const auto crosses = test::CellsHolding(test::NearlyFullWithoutLine, tileCross, {});
    // The nearly full board lacks one tile. The missing cell is added as the last circle, which
    // makes the circles as many as the crosses; the loop relies on that when it indexes both lists
    // with i.
    auto circles = test::CellsHolding(test::NearlyFullWithoutLine, tileCircle, {});
    circles.push_back(test::LastCellWithoutLine);
    for (size_t i = 0; i < crosses.size(); ++i) {
        // Cross begins, so crosses[i] is move 2i + 1 and circles[i] move 2i + 2. The cell left
        // open is thus filled by move 256, the last one.
        record.Moves.push_back(crosses[i]);
        record.Moves.push_back(circles[i]);
    }
    return record;
}

TEST(DrawnRecord, AFullBoardIsADrawAndNoMoveFollowsIt) {
    StartSomeGame();
    TGameRecord record = DrawnGame();
    ASSERT_EQ(record.Moves.size(), 256u);
    // Written and read back, the record must be equal in every field, which also proves that the
    // full board is taken as a draw.
    EXPECT_EQ(ReadGameText(WriteRecordText(record)), record);

    record.Result = TRecordResult::Unfinished;
    // The writer does not compare the result with the moves: this contradiction is written without
    // an error, and only reading the text refuses it.
    std::string text = WriteRecordText(record);
    try {
        ReadGameText(text);
        ADD_FAILURE() << "a draw stated as unfinished was accepted";
    } catch (const ERecordError& error) {
        // Without comments "result" is the eighth line: the first line, rows, columns, connect,
        // begin and the two seats come before it.
        EXPECT_EQ(error.Line(), 8);
        EXPECT_EQ(error.Reason(), "the result says unfinished, but the moves give a draw");
    }

    record.Result = TRecordResult::Draw;
    // Every cell is taken by now, so this move is wrong in two ways; the expected error is the one
    // about the number of moves.
    record.Moves.push_back(TCellPos{0, 0});
    try {
        CheckReplay(record);
        ADD_FAILURE() << "a move after the full board was accepted";
    } catch (const ERecordError& error) {
        // A record made in code has no lines, so the source's name is followed directly by the
        // colon and the message.
        EXPECT_EQ(RecordErrorText("The clipboard", error),
                  "The clipboard: the record has more moves than the board's 256 cells");
    }
    // Back to 256 moves, so the count is right again, and then the last move repeats the first.
    // The 255 moves before it neither win nor fill the board, so the game is still open and the
    // taken cell is the only fault. Cell {0, 0} is printed as 1,1.
    record.Moves.pop_back();
    record.Moves.back() = record.Moves.front();
    try {
        CheckReplay(record);
        ADD_FAILURE() << "a move on a taken cell was accepted";
    } catch (const ERecordError& error) {
        EXPECT_EQ(RecordErrorText("The clipboard", error),
                  "The clipboard: move 256 (1,1) goes on a cell that move 1 took");
    }
    // CheckReplay must leave Game alone even when it fails at the very last move.
    EXPECT_EQ(std::memcmp(&Before, &Game, sizeof Game), 0);
}

// Records made in code are checked as strictly as text: settings out of range are refused.
TEST(CheckReplay, RefusesSettingsOutOfRangeAndLoadRecordLeavesTheGameAlone) {
    StartSomeGame();
    // The second number is the columns, one more than the 64 allowed.
    TGameRecord record{16, 65, 4, btCross, {ptHuman, ptHuman}, TRecordResult::Unfinished,
                       {}, {}, {}};
    try {
        LoadRecord(record);
        ADD_FAILURE() << "65 columns were accepted";
    } catch (const ERecordError& error) {
        EXPECT_EQ(RecordErrorText("x", error), "x: columns must be from 16 to 64, not 65");
    }
    // The columns are made valid first, so that the seat is the only reason left to refuse the
    // record.
    record.SizeX = 16;
    record.PlayerType[1] = 3;
    EXPECT_THROW(CheckReplay(record), ERecordError);
    // The writer checks the settings, though not the result, so a seat it cannot put into words
    // never reaches a text.
    EXPECT_THROW(WriteRecordText(record), ERecordError);
    // A valid seat again, which leaves the move as the only fault.
    record.PlayerType[1] = ptCOM2;
    // Cells count from 0 in a record and from 1 in texts and messages: column index 16 is one past
    // the last of 16 columns and is reported as 17.
    record.Moves = {TCellPos{0, 16}};
    try {
        CheckReplay(record);
        ADD_FAILURE() << "a move off the board was accepted";
    } catch (const ERecordError& error) {
        // Message() carries no source name in front, unlike RecordErrorText.
        EXPECT_EQ(error.Message(), "move 1 (1,17) is off the board (16 rows, 16 columns)");
    }
    // One comparison covers the whole test: the failed LoadRecord and the checks after it must all
    // have left Game as it was.
    EXPECT_EQ(std::memcmp(&Before, &Game, sizeof Game), 0);
}

// What a person may write: comments anywhere, blank lines, CRLF, a byte order
// mark, keys in any order and without case, spaces around the comma.
TEST(ReadRecordText, AcceptsWhatAPersonWrites) {
    // There is no begin and no seat1 line, so the expected record shows what they default to:
    // cross and human. Rows and columns differ, 16 and 17, so that mixing them up would show. The
    // last move has no line end and must still be read, since it is the one that completes cross's
    // four.
    const std::string text =
        "\xEF\xBB\xBFgridmoor-record 1\r\n"
        "#first\r\n"
        "\r\n"
        "Result   Cross   Wins\r\n"
        "connect 4\r\n"
        "# second, with \xC3\xA9\r\n"
        "columns 17\r\n"
        "rows 16\r\n"
        "SEAT2 com2\r\n"
        "moves\r\n"
        " 1 , 1 \r\n"
        "2,1\r\n"
        "\t# third\r\n"
        "1,2\r\n2,2\r\n1,3\r\n2,3\r\n1,4";
    const TGameRecord record = ReadGameText(text);
    // Comments are gathered in the order they stand, from the head and from among the moves alike,
    // without the "#" and the blank after it; "#first" has no blank and loses nothing more. The
    // move " 1 , 1 " becomes {0, 0}.
    const TGameRecord expected{16,
                               17,
                               4,
                               btCross,
                               {ptHuman, ptCOM2},
                               TRecordResult::CrossWins,
                               {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}},
                               {"first", "second, with \xC3\xA9", "third"},
                               {}};
    EXPECT_EQ(record, expected);
    // The writer puts all comments together at the top, so the text changes, but the record read
    // from it must not.
    EXPECT_EQ(ReadGameText(WriteRecordText(record)), record);

    // Old line ends, a lone CR, read the same.
    std::string oldLineEnds = text;
    // Erases the LF of each pair and keeps the CR: "a\r\nb" becomes "a\rb". The search can go on
    // from the same place, because the CR left there no longer has an LF after it.
    for (size_t at = oldLineEnds.find("\r\n"); at != std::string::npos;
         at = oldLineEnds.find("\r\n", at))
        oldLineEnds.erase(at + 1, 1);
    EXPECT_EQ(ReadGameText(oldLineEnds), expected);
}

TEST(WriteRecordText, WritesTheDocumentedLayout) {
    // The first comment holds a line break and the second is empty, the two cases where a comment
    // does not simply become "# " and its text. The cell {0, 31} lies in the last of the 32
    // columns.
    const TGameRecord record{20,
                             32,
                             5,
                             btCircle,
                             {ptCOM1, ptHuman},
                             TRecordResult::Unfinished,
                             {{9, 15}, {0, 31}},
                             {"two lines\nof comment", ""},
                             {}};
    // Each line of a comment gets its own "#", since a bare second line would be read as a key. An
    // empty comment is a "#" with no blank after it. Two comments thus become three lines and
    // would read back as three, so this record is not compared after a round trip.
    EXPECT_EQ(WriteRecordText(record),
              "gridmoor-record 1\n"
              "# two lines\n"
              "# of comment\n"
              "#\n"
              "rows 20\n"
              "columns 32\n"
              "connect 5\n"
              "begin circle\n"
              "seat1 COM1\n"
              "seat2 human\n"
              "result unfinished\n"
              "moves\n"
              "10,16\n"
              "1,32\n");
}

}  // namespace
}  // namespace gridmoor
