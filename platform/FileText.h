// Whole-file reading and atomic replacement of a file's contents.
#pragma once

#include <string>
#include <string_view>

namespace gridmoor {

enum class TReadResult { Read, Missing, Failed };

// Reads the whole file into `text`; Missing when it does not exist.
TReadResult ReadFileText(const std::string& fileName, std::string& text, int& error);

// Replaces the file by one holding `text`: a temporary file in the same
// folder is written, flushed to disk and renamed over it, so that the file
// is never seen half written. Returns 0, or the errno of the step that failed
// (the temporary file is then removed and the old file left as it was).
int ReplaceFileText(const std::string& fileName, std::string_view text);

}  // namespace gridmoor
