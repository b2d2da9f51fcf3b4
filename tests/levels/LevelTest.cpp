// The levels' names, the one parser of them, and a seat's level as the settings
// and the window keep it.
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "game/GameState.h"
#include "levels/Level.h"

namespace gridmoor {

// GoogleTest finds this printer by argument-dependent lookup, so it stays outside the unnamed
// namespace below; inside it, failure messages would no longer show level names.
void PrintTo(TLevel level, std::ostream* out) { *out << LevelName(level); }

namespace {

using namespace std::string_view_literals;

TEST(Level, EachNameParsesToItsLevel) {
    const struct {
        TLevel Level;
        std::string_view Name;
    } names[] = {{TLevel::COM1, "COM1"}, {TLevel::COM2, "COM2"}, {TLevel::Strong, "strong"}};
    for (const auto& [level, name] : names) {
        EXPECT_EQ(LevelName(level), name);
        // An empty optional compares unequal to a level, so a name that does not parse fails here
        // without throwing.
        EXPECT_EQ(ParseLevel(name), level) << name;
    }
}

TEST(Level, OnlyTheExactNamesParse) {
    // The sv suffix keeps the full length: "COM1\0"sv is five characters, where a plain C string
    // would end at the null and parse as COM1.
    for (const std::string_view text :
         {""sv, "com1"sv, "Com2"sv, "Strong"sv, "STRONG"sv, "COM3"sv, "COM"sv, "COM1 "sv, " COM2"sv,
          "strongest"sv, "COM1\0"sv, "1"sv, "2"sv, "3"sv}) {
        EXPECT_EQ(ParseLevel(text), std::nullopt) << "'" << text << "'";
    }
}

TEST(Level, AStrongSeatIsACom2SeatWithItsFlag) {
    const struct {
        int32_t PlayerType;
        bool Flag;
        TLevel Level;
    } seats[] = {{ptCOM1, false, TLevel::COM1},
                 {ptCOM1, true, TLevel::COM1},
                 {ptCOM2, false, TLevel::COM2},
                 {ptCOM2, true, TLevel::Strong}};
    for (const auto& [type, flag, level] : seats) {
        EXPECT_EQ(LevelOfSeat(type, flag), level) << type << " " << flag;
        EXPECT_EQ(IsStrongSeat(type, flag), level == TLevel::Strong) << type << " " << flag;
        // The way back starts from the level, not the seat: COM1 with a set flag gives COM1, which
        // returns as ptCOM1 with the flag false.
        EXPECT_EQ(LevelOfSeat(PlayerTypeOf(level), level == TLevel::Strong), level);
    }
    EXPECT_EQ(PlayerTypeOf(TLevel::Strong), ptCOM2);
    EXPECT_FALSE(IsStrongSeat(ptHuman, true)) << "a flag left on a human seat plays nothing";
}

}  // namespace
}  // namespace gridmoor
