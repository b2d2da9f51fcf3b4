/*
 * Turns a cell's four line classes, packed into one index, into the number of their sorted
 * multiset, and that number back into classes. Both tables are built together on first use, the
 * class list before the index table, because numbering an index searches the list.
 */
#include "search/CellCombination.h"

#include <cassert>

namespace gridmoor {

namespace {

// The combinations numbered in the order of their classes, weakest first,
// and every class index's combination, made once on first use.
struct TCombinationTables {
    uint16_t OfIndex[ClassIndexCount] = {};
    TCombinationClasses Classes[CombinationCount] = {};
    TCombinationTables() {
        int32_t number = 0;
        // Each loop starts at the one outside it, so a <= b <= c <= d and no multiset comes twice:
        // 0 is (0,0,0,0), 9 is (0,0,0,9), 10 is (0,0,1,1).
        for (int32_t a = 0; a < lcCount; ++a)
            for (int32_t b = a; b < lcCount; ++b)
                for (int32_t c = b; c < lcCount; ++c)
                    for (int32_t d = c; d < lcCount; ++d) {
                        Classes[number] = {
                            {TLineClass(a), TLineClass(b), TLineClass(c), TLineClass(d)}};
                        ++number;
                    }
        for (int32_t index = 0; index < ClassIndexCount; ++index) {
            int32_t count[lcCount] = {};
            // Peels off the four digits, lowest first; 3021 and 1230 give the same counts and so
            // the same number.
            for (int32_t k = 0, rest = index; k < 4; ++k, rest /= lcCount) ++count[rest % lcCount];
            OfIndex[index] = static_cast<uint16_t>(Number(count));
        }
    }
    // The number of the multiset with these counts of each class.
    int32_t Number(const int32_t count[lcCount]) const {
        TLineClass sorted[4] = {};
        for (int32_t c = 0, k = 0; c < lcCount; ++c)
            for (int32_t n = 0; n < count[c]; ++n) sorted[k++] = TLineClass(c);
        // A plain scan will do, as it runs only while the tables are made.
        for (int32_t i = 0; i < CombinationCount; ++i) {
            const TLineClass* classes = Classes[i].Class;
            if (classes[0] == sorted[0] && classes[1] == sorted[1] && classes[2] == sorted[2] &&
                classes[3] == sorted[3])
                return i;
        }
        return -1;
    }
};

const TCombinationTables& Tables() {
    // A local static is initialised once, even when several threads ask first.
    static const TCombinationTables tables;
    return tables;
}

}  // namespace

int32_t CombinationOf(int32_t classIndex) {
    assert(classIndex >= 0 && classIndex < ClassIndexCount);
    return Tables().OfIndex[classIndex];
}

const uint16_t* CombinationTable() { return Tables().OfIndex; }

TCombinationClasses ClassesOf(int32_t combination) {
    assert(combination >= 0 && combination < CombinationCount);
    return Tables().Classes[combination];
}

}  // namespace gridmoor
