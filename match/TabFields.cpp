/*
 * Splits a line at its tabs in one forward pass.
 */
#include "match/TabFields.h"

namespace gridmoor {

std::vector<std::string_view> TabFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (size_t at = 0;;) {
        const size_t tab = line.find('\t', at);
        // With no tab left, substr clamps the huge count to the line's end.
        fields.push_back(line.substr(at, tab - at));
        if (tab == std::string_view::npos) return fields;
        at = tab + 1;
    }
}

}  // namespace gridmoor
