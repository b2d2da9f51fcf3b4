/*
 * Checks how the seven game settings travel between the global Game and the [OPTIONS] section of
 * an INI file. A run is ReadSettings, ClampSettings and WriteSettings on one TIniFile; reading
 * stores values out of range as well, so the clamp has to come before the write. The SettingsFile
 * fixture resets Game before each test, since Game outlives a test, and keeps the file in a
 * temporary folder. The tests compare file texts as well as fields, down to line ends and foreign
 * sections.
 */
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <string>

#include "game/GameState.h"
#include "settings/IniFile.h"
#include "tests/support/TempFolder.h"

namespace gridmoor {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

// The seven keys in writing order with their defaults. The padding test cuts the last two
// characters, the 0 of BeginTile and the line end, so the last value has to stay one digit long.
const std::string DefaultFile =
    "[OPTIONS]\n"
    "SizeY=32\n"
    "SizeX=32\n"
    "ConnectLength=6\n"
    "PlayerType0=0\n"
    "PlayerType1=2\n"
    "HintType=2\n"
    "BeginTile=0\n";

struct NameCase {
    std::string Executable;
    std::string Settings;
};

// Only the last dot of the last path component starts an extension: /a.b/gridmoor gets .INI added,
// grid.moor.bin becomes grid.moor.INI, and a bare trailing dot is replaced.
TEST(SettingsFileName, ReplacesOrAddsTheExtension) {
    for (const NameCase& c :
         {NameCase{"/a/b/grid.exe", "/a/b/grid.INI"},
          NameCase{"/a/b/gridmoor", "/a/b/gridmoor.INI"},
          NameCase{"/a.b/gridmoor", "/a.b/gridmoor.INI"},
          NameCase{"/a/b/grid.moor.bin", "/a/b/grid.moor.INI"},
          NameCase{"/a/b/grid.", "/a/b/grid.INI"}, NameCase{"gridmoor", "gridmoor.INI"},
          NameCase{"grid.exe", "grid.INI"}}) {
        EXPECT_EQ(SettingsFileName(c.Executable), c.Settings) << c.Executable;
    }
}

class SettingsFile : public testing::Test {
protected:
    void SetUp() override { Game = TGameState{}; }
    std::string Name() const { return folder.File("gridmoor.INI"); }
    // A run of the program as far as the file goes: start-up, then shut-down.
    void Run() {
        TIniFile file(Name());
        ReadSettings(file);
        ClampSettings();
        WriteSettings(file);
    }
    TempFolder folder;
};

TEST_F(SettingsFile, FirstRunWithoutFileWritesTheDefaults) {
    TIniFile file(Name());
    ReadSettings(file);
    ClampSettings();
    EXPECT_EQ(Game.SizeY, 32);
    EXPECT_EQ(Game.SizeX, 32);
    EXPECT_EQ(Game.ConnectLength, 6);
    EXPECT_EQ(Game.PlayerType[0], ptHuman);
    EXPECT_EQ(Game.PlayerType[1], ptCOM2);
    EXPECT_EQ(Game.HintType, htCOM2);
    EXPECT_EQ(Game.BeginTile, btCross);
    EXPECT_FALSE(std::filesystem::exists(Name())) << "reading must not make the file";
    WriteSettings(file);
    EXPECT_EQ(ReadText(Name()), DefaultFile);
}

TEST_F(SettingsFile, ReadingDoesNotClamp) {
    WriteText(Name(),
              "[OPTIONS]\nSizeY=300\nSizeX=-1\nConnectLength=12\nPlayerType0=-4\nBeginTile=7\n");
    ReadSettings(TIniFile(Name()));
    // The sizes keep only their low byte: 300 - 256 = 44, and -1 becomes 255. The other fields
    // checked here hold the number as read.
    EXPECT_EQ(Game.SizeY, 44);
    EXPECT_EQ(Game.SizeX, 255);
    EXPECT_EQ(Game.ConnectLength, 12);
    EXPECT_EQ(Game.PlayerType[0], -4);
    EXPECT_EQ(Game.BeginTile, 7);
}

// A value in the file, and what the run makes of it: the field and the file both hold Clamped.
struct ClampCase {
    std::string Key;
    std::string Text;
    int32_t Clamped;
};

void PrintTo(const ClampCase& c, std::ostream* out) { *out << c.Key << "=" << c.Text; }

int32_t FieldOf(const std::string& key) {
    if (key == "SizeY") return Game.SizeY;
    if (key == "SizeX") return Game.SizeX;
    if (key == "ConnectLength") return Game.ConnectLength;
    if (key == "PlayerType0") return Game.PlayerType[0];
    if (key == "PlayerType1") return Game.PlayerType[1];
    if (key == "HintType") return Game.HintType;
    if (key == "BeginTile") return Game.BeginTile;
    throw std::invalid_argument(key);
}

// SettingsFile already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SettingsFileValue : public SettingsFile, public testing::WithParamInterface<ClampCase> {};

TEST_P(SettingsFileValue, IsClampedAndWrittenBack) {
    const ClampCase& c = GetParam();
    WriteText(Name(), "[OPTIONS]\n" + c.Key + "=" + c.Text + "\n");
    Run();
    EXPECT_EQ(FieldOf(c.Key), c.Clamped);
    // The line keeps its blanks after '='; only the value is replaced.
    const std::string blanks = c.Text.substr(0, c.Text.find_first_not_of(' '));
    // "  20" gives "SizeY=  20", and "0x14" gives "SizeY=20", as values are written back in
    // decimal. The line end in the searched text rules out leftover characters after the value.
    const std::string line = c.Key + "=" + blanks + std::to_string(c.Clamped) + "\n";
    EXPECT_NE(ReadText(Name()).find(line), std::string::npos) << ReadText(Name());
    // Cleared so that the value checked next comes from the file and not from the run above.
    Game = TGameState{};
    ReadSettings(TIniFile(Name()));
    EXPECT_EQ(FieldOf(c.Key), c.Clamped) << "the next run reads what was written";
}

// Sizes lose all but the low byte before the clamp: SizeX 256 becomes 0 and then 16, 300 becomes
// 44 and stays, and -1 becomes 255 and is cut to 64, or to 32 for SizeY. Text that is not one
// whole number, such as "20 rows" or "0x", gives the default and not its leading digits; 32 is
// both the default and the upper limit of SizeY.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsFileValue,
    testing::Values(ClampCase{"SizeX", "100", 64}, ClampCase{"SizeX", "300", 44},
                    ClampCase{"SizeX", "0", 16}, ClampCase{"SizeX", "256", 16},
                    ClampCase{"SizeX", "-1", 64}, ClampCase{"SizeY", "-1", 32},
                    ClampCase{"SizeY", "0", 16}, ClampCase{"SizeY", "256", 16},
                    ClampCase{"SizeY", "0x14", 20}, ClampCase{"SizeY", "$14", 20},
                    ClampCase{"SizeY", "  20", 20}, ClampCase{"SizeY", "", 32},
                    ClampCase{"SizeY", "abc", 32}, ClampCase{"SizeY", "20 rows", 32},
                    ClampCase{"SizeY", "0x", 32}, ClampCase{"SizeY", "12345678901", 32},
                    ClampCase{"ConnectLength", "12", 8}, ClampCase{"ConnectLength", "3", 4},
                    ClampCase{"PlayerType1", "-4", 0}, ClampCase{"PlayerType0", "3", 2},
                    ClampCase{"HintType", "2147483647", 2}, ClampCase{"BeginTile", "7", 1},
                    ClampCase{"BeginTile", "-2147483648", 0}));

// Section and key names match without regard to case and keep their spelling and blanks. The six
// missing keys go after the section's last entry, before the blank line, with the file's CRLF line
// ends; the SizeY of [Recent] is left alone.
TEST_F(SettingsFile, RoundTripKeepsChangedSettingsAndTheRestOfTheFile) {
    WriteText(Name(),
              "; written by hand\r\n"
              "[Window]\r\n"
              "Left=10\r\n"
              "\r\n"
              "[options]\r\n"
              "sizex = 48\r\n"
              "Theme=dark\r\n"
              "\r\n"
              "[Recent]\r\n"
              "SizeY=99\r\n");
    TIniFile file(Name());
    ReadSettings(file);
    ClampSettings();
    EXPECT_EQ(Game.SizeX, 48);
    Game.PlayerType[0] = ptCOM1;  // a seat switched during play
    Game.SizeY = 20;
    WriteSettings(file);
    EXPECT_EQ(ReadText(Name()),
              "; written by hand\r\n"
              "[Window]\r\n"
              "Left=10\r\n"
              "\r\n"
              "[options]\r\n"
              "sizex = 48\r\n"
              "Theme=dark\r\n"
              "SizeY=20\r\n"
              "ConnectLength=6\r\n"
              "PlayerType0=1\r\n"
              "PlayerType1=2\r\n"
              "HintType=2\r\n"
              "BeginTile=0\r\n"
              "\r\n"
              "[Recent]\r\n"
              "SizeY=99\r\n");
    const TGameState written = Game;
    Game = TGameState{};
    ReadSettings(file);
    EXPECT_EQ(Game.SizeY, written.SizeY);
    EXPECT_EQ(Game.SizeX, written.SizeX);
    EXPECT_EQ(Game.ConnectLength, written.ConnectLength);
    EXPECT_EQ(Game.PlayerType[0], ptCOM1);
    EXPECT_EQ(Game.PlayerType[1], written.PlayerType[1]);
    EXPECT_EQ(Game.HintType, written.HintType);
    EXPECT_EQ(Game.BeginTile, written.BeginTile);
}

TEST_F(SettingsFile, PaddingOfACutRewriteIsDroppedAtTheNextWrite) {
    // A rewrite in place killed before its truncation leaves carriage returns at the end; the
    // reader passes over them, and the next write leaves the file a write never cut makes.
    const std::string circle = DefaultFile.substr(0, DefaultFile.size() - 2) + "1";
    for (const std::string& padded : {circle + "\n\r\r\r", circle + "\r\r"}) {
        WriteText(Name(), padded);
        Run();
        EXPECT_EQ(Game.BeginTile, btCircle) << testing::PrintToString(padded);
        // Only the trailing carriage returns go: the first text keeps its line end, and the second
        // ends in the bare 1, with no line end added.
        EXPECT_EQ(ReadText(Name()), padded.substr(0, padded.find_last_not_of('\r') + 1))
            << testing::PrintToString(padded);
    }
}

TEST_F(SettingsFile, FailedWriteLeavesTheOldSettingsWhole) {
    // Room for the old file and the first two keys only: the seven keys, written in one piece,
    // do not fit, and none of them is written.
    const std::string before = "[OPTIONS]\nSizeY=20\nSizeX=24\n";
    WriteText(Name(), before);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    // The old text is 28 bytes, so the limit is 30. Only the soft limit is lowered, so it can be
    // raised again without privileges.
    limit.rlim_cur = before.size() + 2;
    // By default SIGXFSZ ends the process; when it is ignored, a write past the limit fails with
    // EFBIG instead.
    const auto handler = ::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    TIniFile file(Name());
    ReadSettings(file);
    Game.SizeY = 30;
    // EXPECT and not ASSERT: a fatal failure would return here with the limit and the ignored
    // signal still in force for the rest of the process.
    EXPECT_THROW(WriteSettings(file), EIniFileError);
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, handler);
    EXPECT_EQ(ReadText(Name()), before);
}

}  // namespace
}  // namespace gridmoor
