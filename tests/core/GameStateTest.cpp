// The game record's own operations: a new game, clamping the settings,
// the board bounds and the tile of each player.
#include <gtest/gtest.h>

#include <cstring>

#include "game/GameState.h"
#include "game/Moves.h"
#include "game/Settings.h"
#include "tests/support/BoardFixture.h"

namespace gridmoor {
namespace {

using test::BoardSetup;
using test::SetUpBoard;

// Exercises the operations on the global Game record that need little or no play: clearing it,
// clamping its settings, testing a cell against the board size and mapping a player to a tile. The
// tests share that one record, so each writes the fields it depends on before it checks anything.
// ValidSettings is the base of the clamping cases: each of its fields is already in range, so a
// clamp may change only the field a case overwrites.
const TSettings ValidSettings{20, 40, 5, {ptHuman, ptCOM2}, htCOM1, btCircle};

TEST(ClearGame, AfterAWonGameKeepsOnlyTheSettings) {
    // Circle begins and has four tiles to three crosses, so the seventh move completes the line of
    // four and ends the game.
    SetUpBoard({"OOOO", "XXX."}, {.Rows = 20, .Cols = 40, .Connect = 4, .Begin = btCircle});
    ASSERT_EQ(Game.Outcome, goWon) << test::BoardText();
    Game.PlayerType[1] = ptCOM2;
    Game.HintType = htCOM1;
    // Set after the game began, so the test shows that ClearGame keeps the settings as they are
    // now, not as they were at the start.
    Game.PlayerType[0] = ptCOM1;  // a seat switched to the computer during the game
    // From here on, fields outside the settings get nonzero values. Without them the byte
    // comparison at the end could pass even if ClearGame skipped these fields.
    Game.Busy = true;
    Game.MouseDown = true;
    Game.MouseX = 17;
    Game.MouseY = 33;
    Game.HintCell = {3, 4};
    Game.HintShown = true;
    Game.SearchDepth = 2;
    Game.AISide = 1;

    ClearGame();

    EXPECT_EQ(Game.Outcome, goPlaying);
    EXPECT_EQ(Game.MoveCount, 0);
    EXPECT_EQ(Game.CurrentPlayer, 0);
    EXPECT_FALSE(Game.Busy);
    // Finds the first character that is neither a dot nor a line break; npos means that no tile is
    // left in the picture.
    EXPECT_EQ(test::BoardText().find_first_not_of(".\n"), std::string::npos) << test::BoardText();
    EXPECT_EQ(CurrentSettings(), (TSettings{20, 40, 4, {ptCOM1, ptCOM2}, htCOM1, btCircle}));

    // Everything outside the settings block is zero, down to the last byte.
    static TGameState expected;  // static storage: zero, padding included
    expected.SizeY = 20;
    expected.SizeX = 40;
    expected.ConnectLength = 4;
    expected.PlayerType[0] = ptCOM1;
    expected.PlayerType[1] = ptCOM2;
    expected.HintType = htCOM1;
    expected.BeginTile = btCircle;
    // memcmp also reads padding, which is why expected has static storage. A new field that
    // ClearGame should keep must be set in expected too, or this fails once the field is nonzero.
    EXPECT_EQ(std::memcmp(&Game, &expected, sizeof Game), 0);
}

enum class Setting { SizeY, SizeX, ConnectLength, PlayerType0, PlayerType1, HintType, BeginTile };

// Returns a reference into s, so the same selector can write the stored value into one copy and
// the expected value into another. The reference is valid only as long as s.
int32_t& Field(TSettings& s, Setting setting) {
    switch (setting) {
        case Setting::SizeY: return s.SizeY;
        case Setting::SizeX: return s.SizeX;
        case Setting::ConnectLength: return s.ConnectLength;
        case Setting::PlayerType0: return s.PlayerType[0];
        case Setting::PlayerType1: return s.PlayerType[1];
        case Setting::HintType: return s.HintType;
        // Leaves the switch for the return below it, so the function also returns a field after
        // the switch.
        case Setting::BeginTile: break;
    }
    return s.BeginTile;
}

struct ClampCase {
    Setting Which;
    // Board sizes pass through a byte before the range check: 300 becomes 300 - 256 = 44, which is
    // a legal column count but is cut to 32 for rows. 256 becomes 0 and ends at the minimum, 16.
    // ConnectLength doesn't wrap: -100 gives 4, whereas the byte 156 would have given 8.
    int Stored;
    int Expected;
};

class ClampSettingsTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampSettingsTest, ForcesOneFieldIntoRangeAndLeavesTheOthers) {
    const ClampCase& c = GetParam();
    TSettings stored = ValidSettings;
    Field(stored, c.Which) = c.Stored;
    TSettings expected = ValidSettings;
    Field(expected, c.Which) = c.Expected;
    // The value has to go into Game first, because ClampSettings takes no argument and works on
    // the record itself.
    StoreSettings(stored);
    ClampSettings();
    // Compares the whole settings block, so a clamp that disturbs a neighbouring field fails as
    // well.
    EXPECT_EQ(CurrentSettings(), expected) << "stored " << c.Stored;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClampSettingsTest,
    ::testing::Values(ClampCase{Setting::SizeY, 15, 16}, ClampCase{Setting::SizeY, 33, 32},
                      ClampCase{Setting::SizeY, 16, 16}, ClampCase{Setting::SizeY, 32, 32},
                      ClampCase{Setting::SizeY, -1, 32},  // stored as 255
                      ClampCase{Setting::SizeY, 0, 16}, ClampCase{Setting::SizeY, 256, 16},
                      ClampCase{Setting::SizeY, 300, 32},  // 44 is too many rows
                      ClampCase{Setting::SizeX, 65, 64}, ClampCase{Setting::SizeX, 15, 16},
                      ClampCase{Setting::SizeX, 16, 16}, ClampCase{Setting::SizeX, 64, 64},
                      ClampCase{Setting::SizeX, 300, 44}, ClampCase{Setting::SizeX, -1, 64},
                      ClampCase{Setting::SizeX, 0, 16}, ClampCase{Setting::SizeX, 256, 16},
                      ClampCase{Setting::ConnectLength, 3, 4},
                      ClampCase{Setting::ConnectLength, 9, 8},
                      ClampCase{Setting::ConnectLength, 4, 4},
                      ClampCase{Setting::ConnectLength, 8, 8},
                      ClampCase{Setting::ConnectLength, -100, 4},
                      ClampCase{Setting::PlayerType0, -1, 0}, ClampCase{Setting::PlayerType0, 3, 2},
                      ClampCase{Setting::PlayerType0, 1, 1}, ClampCase{Setting::PlayerType1, -1, 0},
                      ClampCase{Setting::PlayerType1, 3, 2}, ClampCase{Setting::PlayerType1, 0, 0},
                      ClampCase{Setting::HintType, 3, 2}, ClampCase{Setting::HintType, -1, 0},
                      ClampCase{Setting::HintType, 2, 2}, ClampCase{Setting::BeginTile, 2, 1},
                      ClampCase{Setting::BeginTile, -5, 0}, ClampCase{Setting::BeginTile, 0, 0}));

TEST(IsInside, AcceptsExactlyTheCellsOfTheBoard) {
    // Unequal sizes expose swapped coordinates: (19, 49) is the last cell, while (49, 19) is
    // outside. (25, 10) fails only if the row is checked against the row count and not the column
    // count. Both sizes stay in Game after the test.
    Game.SizeY = 20;
    Game.SizeX = 50;
    struct Probe {
        int32_t Row, Col;
        bool Inside;
    };
    const Probe probes[] = {{-1, 0, false},  {0, -1, false},  {20, 0, false},   {0, 50, false},
                            {0, 0, true},    {19, 49, true},  {19, 0, true},    {0, 49, true},
                            {49, 19, false}, {25, 10, false}, {-1000, 5, false}};
    for (const Probe& p : probes) {
        EXPECT_EQ(IsInside(p.Row, p.Col), p.Inside) << "(" << p.Row << ", " << p.Col << ")";
    }
}

TEST(TileOf, FollowsTheBeginningTile) {
    struct Case {
        int32_t Begin, Player, Tile;
    };
    const Case cases[] = {
        {btCross, 0, tileCross},   {btCross, 1, tileCircle}, {btCircle, 0, tileCircle},
        {btCircle, 1, tileCross},  {btCross, 5, tileCircle},  // any other player is player 1
        {btCross, -1, tileCircle}, {7, 0, tileCircle},        // any other BeginTile is 1
    };
    for (const Case& c : cases) {
        // Only BeginTile is set, since the tile depends on nothing else but the player passed in.
        Game.BeginTile = c.Begin;
        EXPECT_EQ(TileOf(c.Player), c.Tile) << "BeginTile " << c.Begin << ", player " << c.Player;
    }
}

// Checks the same mapping through real moves: player 0 places the first tile, a circle, and the
// turn then passes to player 1, who gets the cross.
TEST(TileOf, CircleBeginsWhenBeginTileIsOne) {
    test::StartGame({.Begin = btCircle});
    PlaceTile(7, 7);
    EXPECT_EQ(Game.Board[7][7], tileCircle);
    PlaceTile(7, 8);
    EXPECT_EQ(Game.Board[7][8], tileCross);
}

}  // namespace
}  // namespace gridmoor
