// Conversations with the real pbrain-gridmoor: every command, every error a
// manager can cause, line ends, a runaway line and the end of the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/engine/EngineProcess.h"
#include "tests/support/FullBoards.h"
#include "tests/support/TempFolder.h"

namespace gridmoor {
namespace {

using test::TEngineProcess;

const char* const Move = R"(\d+,\d+)";
const char* const Silent = nullptr;
const char* const NoBoard = "ERROR no board yet: START or RECTSTART comes first";
// The sessions run the default level, the strong one.
const char* const AboutReply =
    R"(name="pbrain-gridmoor strong", version="[^"]+", author="[^"]+", country="[^"]*", level="strong", .*)";
const char* const Rule1 = "ERROR rule 1 cannot be played: only rule 0, five or more in a row";

// One line sent and the reply it must get (a regular expression), or Silent
// for a line with no reply; a stray reply then fails the next step. "{last}"
// in a line stands for the last move the engine replied.
struct TStep {
    std::string Send;
    const char* Expect;
};

using TScript = std::vector<TStep>;

struct TConversation {
    const char* Name;
    TScript Steps;
};

TScript operator+(TScript a, const TScript& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// BOARD, one line per tile "x,y,f", DONE with its expected reply.
TScript Board(const std::vector<std::string>& tiles, const char* reply) {
    TScript steps{{"BOARD", Silent}};
    for (const std::string& t : tiles) steps.push_back({t, Silent});
    steps.push_back({"DONE", reply});
    return steps;
}

// The opponent (2) has four in a row on row 3 from column 2, open at both
// ends; the engine (1) has three tiles far away and is to move.
const std::vector<std::string> OpenFour = {"2,3,2",   "3,3,2",   "4,3,2",  "5,3,2",
                                           "15,15,1", "17,15,1", "15,17,1"};
// The same with the opponent's fifth tile: a won position.
const std::vector<std::string> FiveInARow = {"2,3,2",   "3,3,2",   "4,3,2",   "5,3,2",  "6,3,2",
                                             "15,15,1", "17,15,1", "15,17,1", "17,17,1"};

void Play(const TConversation& conversation) {
    TEngineProcess engine(PBRAIN_PROGRAM, {"--seed", "1"});
    std::string last = "none";
    int number = 0;
    for (const TStep& step : conversation.Steps) {
        ++number;
        std::string line = step.Send;
        if (const size_t at = line.find("{last}"); at != std::string::npos)
            line.replace(at, 6, last);
        ASSERT_TRUE(engine.SendLine(line)) << conversation.Name << ": the engine is gone";
        if (step.Expect == Silent) continue;
        const std::string reply = engine.ReadLine().value_or("<no reply>");
        EXPECT_TRUE(std::regex_match(reply, std::regex(step.Expect)))
            << conversation.Name << ", step " << number << " '" << line << "': got '" << reply
            << "', expected /" << step.Expect << "/";
        if (std::regex_match(reply, std::regex(Move))) last = reply;
    }
    // Nothing more came than the steps expect.
    EXPECT_TRUE(std::regex_match(engine.Ask("ABOUT"), std::regex(AboutReply))) << conversation.Name;
}

void PrintTo(const TConversation& c, std::ostream* out) { *out << c.Name; }

class Conversation : public testing::TestWithParam<TConversation> {};

TEST_P(Conversation, RepliesAsTheProtocolSays) { Play(GetParam()); }

const TConversation Conversations[] = {
    {"CommandsBeforeAnyBoard", TScript{{"BEGIN", NoBoard},
                                       {"TURN 1,1", NoBoard},
                                       {"RESTART", NoBoard},
                                       {"TAKEBACK 0,0", NoBoard}} +
                                   Board({"1,1,1"}, NoBoard) +
                                   TScript{{"DONE", "ERROR DONE without BOARD"}}},
    {"BoardSizes",
     {{"START 15", "ERROR unsupported size: .* not 15 rows and 15 columns"},
      {"START 33", "ERROR unsupported size: .*"},
      {"START 16", "OK"},
      {"START 32", "OK"},
      {"START 20", "OK"},
      {"RECTSTART 65,20", "ERROR unsupported size: .* not 20 rows and 65 columns"},
      {"RECTSTART 15,20", "ERROR unsupported size: .*"},
      {"RECTSTART 20,15", "ERROR unsupported size: .*"},
      {"RECTSTART 64,33", "ERROR unsupported size: .*"},
      {"RECTSTART 16,32", "OK"},
      {"RECTSTART 64,16", "OK"},
      {"START abc", "ERROR START needs a board size"},
      {"START 4294967316", "ERROR START needs a board size"},
      {"START", "ERROR START needs a board size"},
      {"RECTSTART 20", "ERROR RECTSTART needs width,height"},
      {"RECTSTART 20,x", "ERROR RECTSTART needs width,height"}}},
    {"RectangleIsColumnsByRows",
     {{"RECTSTART 40,20", "OK"},
      {"TURN 40,0", "ERROR the cell 40,0 lies off the board"},
      {"TURN 0,20", "ERROR the cell 0,20 lies off the board"},
      {"TURN 39,19", Move},
      {"RECTSTART 64,32", "OK"},
      {"TURN 64,0", "ERROR the cell 64,0 lies off the board"},
      {"TURN 0,32", "ERROR the cell 0,32 lies off the board"},
      {"TURN 63,31", Move},
      {"START 20", "OK"},
      {"TURN 20,19", "ERROR the cell 20,19 lies off the board"},
      {"TURN 19,20", "ERROR the cell 19,20 lies off the board"},
      {"TURN 19,19", Move}}},
    {"TurnErrorsLeaveThePosition",
     {{"START 20", "OK"},
      {"TURN 10,10", Move},
      {"TURN 10,10", "ERROR the cell 10,10 is not empty"},
      {"TURN {last}", "ERROR the cell \\d+,\\d+ is not empty"},
      {"TURN -1,0", "ERROR the cell -1,0 lies off the board"},
      {"TURN 1", "ERROR TURN needs a cell as x,y"},
      {"TURN a,b", "ERROR TURN needs a cell as x,y"},
      {"TURN", "ERROR TURN needs a cell as x,y"},
      {"BEGIN", "ERROR BEGIN comes on an empty board"},
      {"BEGIN now", "ERROR this command takes no arguments"},
      // Only the two tiles are on the board: both take-backs work, a third does not.
      {"TAKEBACK {last}", "OK"},
      {"TAKEBACK 10,10", "OK"},
      {"TAKEBACK 10,10", "ERROR no move to take back"}}},
    {"TakeBackAndRestart",
     {{"START 20", "OK"},
      {"TURN 5,5", Move},
      {"TAKEBACK 5,5", "ERROR only the last move, \\d+,\\d+, can be taken back"},
      {"TAKEBACK 5", "ERROR TAKEBACK needs a cell as x,y"},
      {"TAKEBACK {last}", "OK"},
      {"TURN {last}", Move},  // the cell taken back is free again
      {"TAKEBACK {last}", "OK"},
      {"RESTART", "OK"},
      {"TAKEBACK 5,5", "ERROR no move to take back"},
      {"TURN 5,5", Move},
      {"RESTART", "OK"},
      {"BEGIN", Move},
      {"RESTART extra", "ERROR this command takes no arguments"}}},
    {"UnknownCommandsAndBlankLines",
     {{"FOO", "UNKNOWN FOO"},
      {"SWAP2BOARD", "UNKNOWN SWAP2BOARD"},
      {"PLAY 1,1", "UNKNOWN PLAY"},
      {"\x01\x7f", "UNKNOWN \\?\\?"},
      {"   \t ", Silent},
      {"about", AboutReply},
      {"  ABOUT  ", AboutReply}}},
    // The block after an unknown command, up to its DONE, gets no reply; a
    // line of another form ends it and is a command.
    {"UnknownCommandBlocks",
     {{"SWAP2BOARD", "UNKNOWN SWAP2BOARD"},
      {"7,7", Silent},
      {"8,8, 9,9", Silent},
      {" 9 , 10 ", Silent},
      {"done", Silent},
      {"START 20", "OK"},
      {"YXBOARD", "UNKNOWN YXBOARD"},
      {"10,10,1", Silent},
      {"TURN 3,3", Move},  // ends the block
      {"DONE", "ERROR DONE without BOARD"},
      {"PROBE", "UNKNOWN PROBE"},
      {"ABOUT", AboutReply},
      {"1,1", "UNKNOWN 1,1"},
      {"DONE", Silent}}},
    // INFO gets no reply whatever its key or value; values the engine cannot
    // use change nothing: lines of five still win after INFO connect 99.
    {"InfoNeverGetsAReply",
     TScript{{"START 20", "OK"},
             {"INFO timeout_turn 5000", Silent},
             {"INFO timeout_match 100000", Silent},
             {"INFO time_left 99000", Silent},
             {"INFO max_memory 83886080", Silent},
             {"INFO max_memory 4294967296", Silent},
             {"INFO timeout_match 9223372036854775807", Silent},
             {"INFO time_left 2147483648", Silent},
             {"INFO thread_num 1", Silent},
             {"INFO max_node 9223372036854775807", Silent},  // the strong level's bounds
             {"INFO max_depth 4294967296", Silent},
             {"INFO max_node -1", Silent},
             {"INFO game_type 1", Silent},
             {"INFO folder /tmp/a folder with blanks", Silent},
             {"INFO rule 0", Silent},
             {"INFO evaluate 3,3", Silent},  // a key the engine does not know
             {"INFO timeout_turn abc", Silent},
             {"INFO max_memory", Silent},
             {"INFO max_memory 99999999999999999999", Silent},
             {"INFO", Silent},
             {"INFO connect 3", Silent},
             {"INFO connect 99", Silent},
             {"INFO connect x", Silent},
             {"INFO connect 4294967301", Silent},
             {"INFO rule x", Silent},
             {"RESTART", "OK"}} +
         Board(OpenFour, "1,3")},
    // The rule is refused only where a move is asked for: the board may be set
    // up, ABOUT asked and moves taken back meanwhile.
    {"UnplayableRuleIsRefusedWhereAMoveIsAsked",
     TScript{{"INFO rule 1", Silent},
             {"INFO timeout_turn 1000", Silent},
             {"BEGIN", Rule1},
             {"START 20", "OK"},
             {"ABOUT", AboutReply},
             {"BEGIN", Rule1},
             {"TURN 5,5", Rule1},
             {"RESTART", "OK"},
             {"TAKEBACK 5,5", "ERROR no move to take back"}} +
         Board({"1,1,2"}, Rule1) +
         TScript{{"INFO rule 4294967296", Silent},
                 {"BEGIN", "ERROR rule 4294967296 cannot be played: .*"},
                 {"INFO rule 0", Silent},
                 {"TAKEBACK 1,1", "ERROR no move to take back"},  // the refused BOARD left nothing
                 {"BEGIN", Move},
                 {"INFO rule 4", Silent},
                 {"TAKEBACK {last}", "OK"},
                 {"START 20", "OK"},
                 {"BEGIN", "ERROR rule 4 .*"},
                 {"INFO rule 0", Silent},
                 {"BEGIN", Move}}},
    // YXSTOP comes when a manager's clock ran out; the move went out before it
    // was read, so there is nothing to answer.
    {"StopGetsNoReply",
     {{"YXSTOP", Silent}, {"START 20", "OK"}, {"BEGIN", Move}, {"YXSTOP", Silent}}},
    // The four in a row is blocked at its first open end in row-major order while
    // lines of five win; with INFO connect 4 it is a won position, from the next
    // START, RECTSTART or RESTART on, and INFO rule 0 does not undo that.
    {"ConnectLengthFromTheNextStart",
     TScript{{"START 20", "OK"}} + Board(OpenFour, "1,3") + TScript{{"INFO connect 4", Silent}} +
         Board(OpenFour, "1,3") + TScript{{"RESTART", "OK"}} +
         Board(OpenFour, "ERROR the position already holds a winning line") +
         TScript{{"INFO rule 0", Silent}, {"START 20", "OK"}} +
         Board(OpenFour, "ERROR the position already holds a winning line") +
         TScript{{"RECTSTART 30,20", "OK"}} +
         Board(OpenFour, "ERROR the position already holds a winning line") +
         TScript{{"INFO connect 5", Silent}, {"START 20", "OK"}} + Board(OpenFour, "1,3")},
    {"BoardErrors",
     TScript{{"START 20", "OK"}} + Board({"1,1,1", "1,1,2"}, "ERROR a cell is given twice") +
         Board({"20,1,1"}, "ERROR a tile lies off the board") +
         Board({"1,20,2"}, "ERROR a tile lies off the board") +
         Board({"-1,0,2"}, "ERROR a tile lies off the board") +
         Board({"1,1,1", "2,2,1"}, "ERROR the counts of tiles cannot come from a game.*") +
         Board({"1,1,2", "2,2,2"}, "ERROR the counts of tiles cannot come from a game.*") +
         Board({"1,1,1"}, "ERROR the counts of tiles cannot come from a game.*") +
         Board({"1,1,3"}, "ERROR f is 1 for the engine's tile and 2 for the opponent's") +
         Board({"1,1"}, "ERROR a BOARD line is x,y,f") +
         Board({"1,1,2", "garbage"}, "ERROR a BOARD line is x,y,f") +
         Board(FiveInARow, "ERROR the position already holds a winning line") + Board({}, Move)},
    // A failed BOARD leaves the position and the move list as they were.
    {"FailedBoardKeepsThePreviousPosition",
     TScript{{"START 20", "OK"}, {"TURN 10,10", Move}} +
         Board(FiveInARow, "ERROR the position already holds a winning line") +
         Board({"1,1,1", "1,1,2"}, "ERROR a cell is given twice") +
         TScript{{"TAKEBACK {last}", "OK"},
                 {"TAKEBACK 10,10", "OK"},
                 {"TAKEBACK 10,10", "ERROR no move to take back"}}},
    // Own tiles are 1: with four in a row each, the engine completes its own
    // line, whichever side moved first. A TURN after the end gets the first
    // free cell, placed nowhere.
    {"BoardSidesAndTheGameOver",
     TScript{{"START 20", "OK"}} +
         Board({"3,5,1", "4,5,1", "5,5,1", "6,5,1", "3,10,2", "4,10,2", "5,10,2", "6,10,2",
                "19,19,2"},
               "2,5") +
         TScript{{"TURN 0,0", "1,0"},
                 {"TURN 0,0", "1,0"},
                 {"TURN 2,5", "ERROR the cell 2,5 is not empty"},
                 {"BEGIN", "ERROR BEGIN .*"},
                 {"TAKEBACK 2,5", "OK"}} +
         Board({"3,5,1", "4,5,1", "5,5,1", "6,5,1", "3,10,2", "4,10,2", "5,10,2", "6,10,2"},
               "2,5")},
    // A TURN that completes a line gets the first free cell other than its own,
    // and the position stays the one before it: the engine's block is the last move.
    {"TurnThatEndsTheGame",
     TScript{{"START 20", "OK"}} + Board(OpenFour, "1,3") +
         TScript{{"TURN 6,3", "0,0"},
                 {"TURN 6,3", "0,0"},
                 {"TAKEBACK 6,3", "ERROR only the last move, 1,3, can be taken back"},
                 {"TAKEBACK 1,3", "OK"}}},
};

INSTANTIATE_TEST_SUITE_P(Engine, Conversation, testing::ValuesIn(Conversations),
                         [](const auto& info) { return std::string(info.param.Name); });

// The tiles of a picture as BOARD lines: 'X' the opponent's, 'O' the engine's.
std::vector<std::string> PictureTiles(const test::Picture& picture) {
    std::vector<std::string> tiles;
    for (size_t y = 0; y < picture.size(); ++y) {
        for (size_t x = 0; x < picture[y].size(); ++x) {
            if (picture[y][x] == '.') continue;
            const char* field = picture[y][x] == 'X' ? ",2" : ",1";
            tiles.push_back(std::to_string(x) + "," + std::to_string(y) + field);
        }
    }
    return tiles;
}

TEST(Engine, FullBoardIsRefusedAndTheLastCellEndsTheGameAsADraw) {
    test::Picture picture = test::NearlyFullWithoutLine;
    picture[test::LastCellWithoutLine.Row][test::LastCellWithoutLine.Col] = 'O';
    const std::vector<std::string> full = PictureTiles(picture);
    // Two cells left, (0, 0) and (13, 15), neither of which makes a line for
    // either side: the engine takes one, the opponent's TURN on the other fills the board.
    picture[test::LastCellWithoutLine.Row][test::LastCellWithoutLine.Col] = '.';
    picture[0][0] = '.';
    const TScript script = TScript{{"START 16", "OK"}} + Board(full, "ERROR the board is full") +
                           Board(PictureTiles(picture), "0,0|13,15");

    TEngineProcess engine(PBRAIN_PROGRAM, {"--seed", "1"});
    for (const TStep& step : script) engine.SendLine(step.Send);
    EXPECT_EQ(engine.ReadLine(), "OK");
    EXPECT_EQ(engine.ReadLine(), "ERROR the board is full");
    const std::string taken = engine.ReadLine().value_or("<no reply>");
    ASSERT_TRUE(taken == "0,0" || taken == "13,15") << taken;
    const std::string other = taken == "0,0" ? "13,15" : "0,0";
    // The last cell ends the game with no cell left to answer with, and is placed nowhere.
    EXPECT_EQ(engine.Ask("TURN " + other), "ERROR the game is over: the board is full");
    EXPECT_EQ(engine.Ask("TURN " + other), "ERROR the game is over: the board is full");
    EXPECT_EQ(engine.Ask("TAKEBACK " + taken), "OK");
}

TEST(Engine, EveryLineEndAndBlankLinesGetOneReplyPerCommand) {
    TEngineProcess engine(PBRAIN_PROGRAM, {"--seed", "1"});
    engine.Send("START 20\r\n\r\nTURN 10,10\r\r\n\nTAKEBACK 10,10\r");
    EXPECT_EQ(engine.ReadLine(), "OK");
    const std::string move = engine.ReadLine().value_or("<no reply>");
    EXPECT_TRUE(std::regex_match(move, std::regex(Move))) << move;
    EXPECT_EQ(engine.ReadLine(), "ERROR only the last move, " + move + ", can be taken back");
    // A CR is the end of a line at once; the LF after it, in the next write, adds no line.
    engine.Send("ABOUT\r");
    EXPECT_TRUE(std::regex_match(engine.ReadLine().value_or(""), std::regex(AboutReply)));
    engine.Send("\nFOO\r\n");
    EXPECT_EQ(engine.ReadLine(), "UNKNOWN FOO");
}

TEST(Engine, MegabyteLineIsRefusedAndTheEngineGoesOn) {
    TEngineProcess engine(PBRAIN_PROGRAM, {"--seed", "1"});
    const std::string huge(1 << 20, '7');
    EXPECT_EQ(engine.Ask("START 20"), "OK");
    EXPECT_EQ(engine.Ask("TURN " + huge),
              "ERROR line too long: a command line has at most 4096 bytes");
    // Inside a BOARD the long line spoils that position alone.
    engine.Send("BOARD\n" + huge + "\nDONE\n");
    EXPECT_EQ(engine.ReadLine(), "ERROR a BOARD line is x,y,f");
    EXPECT_TRUE(std::regex_match(engine.Ask("TURN 10,10"), std::regex(Move)));
}

TEST(Engine, EndExitsAtOnceWithStatusZero) {
    for (const char* script : {"START 20\nEND\nABOUT\n", "START 20\nBOARD\n1,1,2\nEND\nDONE\n"}) {
        TEngineProcess engine(PBRAIN_PROGRAM);
        engine.Send(script);
        EXPECT_EQ(engine.ReadLine(), "OK") << script;
        EXPECT_TRUE(engine.OutputEnds()) << script << "gave more output, or did not end";
        EXPECT_EQ(engine.ExitStatus(), 0) << script;
    }
}

TEST(Engine, EndOfInputEndsTheProgram) {
    TEngineProcess engine(PBRAIN_PROGRAM);
    EXPECT_EQ(engine.Ask("START 20"), "OK");
    engine.CloseInput();
    EXPECT_TRUE(engine.OutputEnds());
    EXPECT_EQ(engine.ExitStatus(), 0);
}

// The level shows in ABOUT, in the name managers show too: COM2 unless asked,
// COM1 by option or by the program's name.
TEST(Engine, LevelFromTheOptionOrTheProgramName) {
    const test::TempFolder folder;
    const std::string com1 = folder.File("pbrain-gridmoor-com1");
    const std::string com2 = folder.File("pbrain-gridmoor-com2");
    std::filesystem::create_symlink(PBRAIN_PROGRAM, com1);
    std::filesystem::create_symlink(PBRAIN_PROGRAM, com2);
    struct TCase {
        std::string Program;
        std::vector<std::string> Args;
        const char* Level;
    };
    const TCase cases[] = {
        {PBRAIN_PROGRAM, {}, "strong"},
        {PBRAIN_PROGRAM, {"--level", "COM1"}, "COM1"},
        {PBRAIN_PROGRAM, {"--level", "COM2", "--seed", "3"}, "COM2"},
        {PBRAIN_PROGRAM, {"--level", "strong"}, "strong"},
        {com1, {}, "COM1"},
        {com1, {"--level", "COM2"}, "COM2"},
        {com2, {}, "COM2"},
        {com2, {"--level", "strong"}, "strong"},
    };
    for (const TCase& c : cases) {
        TEngineProcess engine(c.Program, c.Args);
        const std::string about = engine.Ask("ABOUT");
        EXPECT_NE(about.find(std::string("level=\"") + c.Level + "\""), std::string::npos)
            << c.Program << ": " << about;
        EXPECT_TRUE(about.starts_with(std::string("name=\"pbrain-gridmoor ") + c.Level + "\""))
            << c.Program << ": " << about;
    }
}

TEST(Engine, BadOptionsAreRefused) {
    const std::vector<std::string> bad[] = {{"--level", "COM3"}, {"--level", "Strong"}, {"--level"},
                                            {"--seed", "x"},     {"--seed", "-1"},      {"--fast"}};
    for (const auto& args : bad) {
        TEngineProcess engine(PBRAIN_PROGRAM, args);
        EXPECT_TRUE(engine.OutputEnds()) << args[0];
        EXPECT_EQ(engine.ExitStatus(), 2) << args[0];
    }
    TEngineProcess help(PBRAIN_PROGRAM, {"--help"});
    EXPECT_NE(help.ReadLine().value_or("").find("usage: pbrain-gridmoor"), std::string::npos);
    EXPECT_TRUE(help.OutputEnds());
    EXPECT_EQ(help.ExitStatus(), 0);
}

}  // namespace
}  // namespace gridmoor
