// Short, safe pieces of what was read, for messages that quote it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gridmoor {

// The text cut short after at most `longest` bytes, on a UTF-8 character boundary, with "..."
// after it; a text no longer than that as it is.
std::string Excerpt(std::string_view text, size_t longest);

// The first `longest` bytes, "..." after them when there were more, with every byte that is
// not printable ASCII shown as '?': for echoing what another program sent, which may be anything.
std::string Printable(std::string_view text, size_t longest);

}  // namespace gridmoor
