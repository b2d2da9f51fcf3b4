// The seats a record names: each word reads as its type and strong flag and is
// written back as its own word; a record written before the strong level had a
// word of its own reads as it always did; PSQ keeps no seats of ours.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/GameState.h"
#include "records/PsqText.h"
#include "records/RecordText.h"

namespace gridmoor {
namespace {

std::string RecordWithSeats(const std::string& seat1, const std::string& seat2) {
    return "gridmoor-record 1\n"
           "rows 20\n"
           "columns 20\n"
           "connect 5\n"
           "begin cross\n"
           "seat1 " +
           seat1 +
           "\n"
           "seat2 " +
           seat2 +
           "\n"
           "result unfinished\n"
           "moves\n"
           "10,10\n"
           "11,11\n";
}

struct TSeatCase {
    const char* Name;
    const char* Seat1;  // as written by hand
    const char* Seat2;
    int32_t PlayerType[2];
    bool Strong[2];
    const char* Written1;  // as the writer gives them back
    const char* Written2;
};

const TSeatCase SeatCases[] = {
    {"HumanAgainstStrong", "human", "strong", {ptHuman, ptCOM2}, {false, true}, "human", "strong"},
    {"StrongAgainstHuman", "strong", "human", {ptCOM2, ptHuman}, {true, false}, "strong", "human"},
    {"BothStrong", "Strong", "STRONG", {ptCOM2, ptCOM2}, {true, true}, "strong", "strong"},
    {"StrongAgainstCOM2", "COM2", "strong", {ptCOM2, ptCOM2}, {false, true}, "COM2", "strong"},
    {"StrongAgainstCOM1", "strong", "com1", {ptCOM2, ptCOM1}, {true, false}, "strong", "COM1"},
    // An older record says COM2 where the strong level played: it stays COM2.
    {"OlderRecordCOM2", "human", "COM2", {ptHuman, ptCOM2}, {false, false}, "human", "COM2"},
};

void PrintTo(const TSeatCase& seats, std::ostream* out) { *out << seats.Name; }

class SeatWords : public ::testing::TestWithParam<TSeatCase> {};

TEST_P(SeatWords, ReadAsTheirSeatsAndWriteBackAsTheirWords) {
    const TSeatCase& seats = GetParam();
    const TGameRecord record = ReadGameText(RecordWithSeats(seats.Seat1, seats.Seat2));
    for (const int32_t player : {0, 1}) {
        EXPECT_EQ(record.PlayerType[player], seats.PlayerType[player]) << player;
        EXPECT_EQ(record.Strong[player], seats.Strong[player]) << player;
    }
    const std::string written = WriteRecordText(record);
    EXPECT_EQ(written, RecordWithSeats(seats.Written1, seats.Written2));
    EXPECT_EQ(ReadGameText(written), record);

    // PSQ names none of our seats: the strong record writes what the same game with its
    // seats as COM2 writes.
    TGameRecord plain = record;
    plain.Strong[0] = plain.Strong[1] = false;
    EXPECT_EQ(WritePsqText(record), WritePsqText(plain));
}

INSTANTIATE_TEST_SUITE_P(Seats, SeatWords, ::testing::ValuesIn(SeatCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The flag is the strong level's on a COM2 seat only: a record made in code that sets it on
// another seat is refused rather than written as a seat it is not.
TEST(SeatWords, AStrongFlagOnASeatThatIsNotCOM2IsRefused) {
    TGameRecord record = ReadGameText(RecordWithSeats("human", "COM1"));
    record.Strong[1] = true;
    try {
        WriteRecordText(record);
        ADD_FAILURE() << "a strong COM1 seat was written";
    } catch (const ERecordError& error) {
        EXPECT_EQ(RecordErrorText("x", error), "x: seat2 is strong, so it must be COM2, not COM1");
    }
    record.Strong[1] = false;
    record.Strong[0] = true;
    EXPECT_THROW(WritePsqText(record), ERecordError);
}

}  // namespace
}  // namespace gridmoor
