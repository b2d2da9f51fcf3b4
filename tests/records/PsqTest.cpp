// PSQ games of the tournament archives: a 20 x 20 freestyle game opens and
// replays to its end; what PSQ cannot hold is refused when writing.
#include <gtest/gtest.h>

#include <string>

#include "files/FileText.h"
#include "game/GameState.h"
#include "game/Settings.h"
#include "records/PsqText.h"
#include "records/RecordText.h"
#include "records/Replay.h"

namespace gridmoor {
namespace {

std::string DataFile(const std::string& name) {
    std::string text;
    int error = 0;
    const std::string fileName = std::string(GRIDMOOR_RECORDS_DATA) + "/" + name;
    if (ReadFileText(fileName, text, error) != TReadResult::Read)
        throw std::runtime_error("cannot read " + fileName);
    return text;
}

TEST(PsqGame, AFreestyleGameOn20x20OpensAndReplaysToItsEnd) {
    const std::string text = DataFile("freestyle-20x20.psq");
    ASSERT_TRUE(LooksLikePsq(text));
    const TGameRecord record = ReadGameText(text);
    EXPECT_EQ(record.SizeY, 20);
    EXPECT_EQ(record.SizeX, 20);
    EXPECT_EQ(record.ConnectLength, 5);
    EXPECT_EQ(record.BeginTile, btCross);
    EXPECT_EQ(record.PlayerType[0], ptHuman);
    EXPECT_EQ(record.PlayerType[1], ptHuman);
    EXPECT_EQ(record.Result, TRecordResult::CrossWins);
    ASSERT_EQ(record.Moves.size(), 53u);
    EXPECT_EQ(record.Moves.front(), (TCellPos{1, 3}));  // "4,2,397": column 4, row 2
    EXPECT_EQ(record.Psq.Programs, (std::vector<std::string>{"moorbrain-a", "moorbrain-b"}));
    EXPECT_EQ(record.Psq.EndCode, 0);
    EXPECT_TRUE(record.Comments.empty());

    StoreSettings(TSettings{32, 64, 8, {ptCOM2, ptCOM1}, htCOM1, btCircle});
    ClearGame();
    LoadRecord(record);
    EXPECT_EQ(Game.MoveCount, 53);
    EXPECT_EQ(Game.Outcome, goWon);
    EXPECT_EQ(Game.CurrentPlayer, 1);  // crosses moved last and won; circles would be next
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(Game.Board[Game.WinLine[i].Row][Game.WinLine[i].Col], tileCross) << i;
    EXPECT_EQ(Game.PlayerType[0], ptCOM2);  // the seats are the window's to set
    EXPECT_EQ(Game.HintType, htCOM1);

    // Saved as PSQ it reads back the same, names and end code included; our
    // format keeps the game without the PSQ footer.
    EXPECT_EQ(ReadGameText(WritePsqText(record)), record);
    TGameRecord withoutFooter = record;
    withoutFooter.Psq = {};
    EXPECT_EQ(ReadGameText(WriteRecordText(record)), withoutFooter);
}

TEST(PsqGame, XIsTheColumnAndYTheRowOnAWideBoard) {
    const TGameRecord record =
        ReadGameText("Piskvorky 40x20, 21:11, 0\n35,3,1200\n1,20,90\n40,1\nAlice\nBob\n");
    EXPECT_EQ(record.SizeX, 40);
    EXPECT_EQ(record.SizeY, 20);
    EXPECT_EQ(record.Moves, (std::vector<TCellPos>{{2, 34}, {19, 0}, {0, 39}}));
    EXPECT_EQ(record.Result, TRecordResult::Unfinished);
    // No end code was given: the game is not over, -1.
    EXPECT_EQ(WritePsqText(record),
              "Piskvorky 40x20, 21:11, 0\n35,3,0\n1,20,0\n40,1,0\nAlice\nBob\n-1\n");
}

TEST(WritePsqText, RefusesWhatPsqCannotHold) {
    TGameRecord record{16, 16, 6, btCross, {ptHuman, ptHuman}, TRecordResult::Unfinished,
                       {}, {}, {}};
    try {
        WritePsqText(record);
        ADD_FAILURE() << "lines of six were written as PSQ";
    } catch (const ERecordError& error) {
        EXPECT_EQ(RecordErrorText("game.psq", error),
                  "game.psq: PSQ holds only games of lines of five, and this one is played to 6");
    }
    record.ConnectLength = 5;
    // Names that would read back as an end code, a move or no name; more than two.
    for (const std::vector<std::string>& programs :
         std::vector<std::vector<std::string>>{{"2"}, {"4,5,0"}, {""}, {" x"}, {"a", "b", "c"}}) {
        record.Psq.Programs = programs;
        EXPECT_THROW(WritePsqText(record), ERecordError) << programs[0];
    }
    record.Psq.Programs = {};
    record.Comments = {"two\nlines"};
    EXPECT_THROW(WritePsqText(record), ERecordError);
    // After the end code any line is a comment, a move or a number too.
    record.Comments = {"player one", "4,5,0", "0"};
    record.Psq.EndCode = -1;
    EXPECT_EQ(ReadGameText(WritePsqText(record)), record);
}

}  // namespace
}  // namespace gridmoor
