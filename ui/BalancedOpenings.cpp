/*
 * Picks the built-in opening list whose rows, columns and connect length all equal those of the
 * shape asked for, and parses its text anew on each call.
 */
#include "ui/BalancedOpenings.h"

#include <string_view>

#include "records/OpeningList.h"

namespace gridmoor {

namespace {

struct TBuiltInList {
    int32_t SizeY;
    int32_t SizeX;
    int32_t ConnectLength;
    std::string_view Text;
};

// The lists as text, written at build time from bench/openings/*.txt.
#include "BalancedOpeningLists.inc"

bool SameShape(const TBuiltInList& list, const TBoardShape& shape) {
    return list.SizeY == shape.SizeY && list.SizeX == shape.SizeX &&
           list.ConnectLength == shape.ConnectLength;
}

}  // namespace

std::vector<TBoardShape> BalancedOpeningShapes() {
    std::vector<TBoardShape> shapes;
    for (const TBuiltInList& list : BuiltInLists) {
        shapes.push_back({list.SizeY, list.SizeX, list.ConnectLength});
    }
    return shapes;
}

std::vector<std::vector<TCellPos>> BalancedOpenings(const TBoardShape& shape) {
    for (const TBuiltInList& list : BuiltInLists) {
        if (SameShape(list, shape)) {
            // The text is parsed only here, so a malformed list raises its error when its openings
            // are asked for, not when BalancedOpeningShapes lists the shapes.
            return ReadOpeningList(list.Text, shape.SizeY, shape.SizeX, shape.ConnectLength);
        }
    }
    return {};
}

}  // namespace gridmoor
