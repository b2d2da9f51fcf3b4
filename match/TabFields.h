// The fields of one line of the match's tab-separated text: a game's result line and the
// lines of a results file's head.
#pragma once

#include <string_view>
#include <vector>

namespace gridmoor {

// The text between the tabs, in order: one field for a line without a tab, empty fields
// where two tabs meet or a tab ends the line. The fields view `line`.
std::vector<std::string_view> TabFields(std::string_view line);

}  // namespace gridmoor
