// Whole-file reading and atomic replacement of a file's contents.
#pragma once

#include <string>
#include <string_view>

namespace gridmoor {

enum class TReadResult { Read, Missing, Failed };

// Reads the whole file into `text`; Missing when it does not exist.
TReadResult ReadFileText(const std::string& fileName, std::string& text, int& error);

// Replaces the file by one holding `text`. Symbolic links are followed, so that a link stays
// a link and the file it leads to gets the text. A temporary file in that file's folder is
// written, flushed to disk and renamed over it, so that the file is never seen half written;
// where the folder takes no new file, an existing file is rewritten in place instead. The file
// keeps its permissions, and one that this user may not write is left alone. Temporary files
// of processes that were killed before their rename are removed after a write. Returns 0, or
// the errno of the step that failed (the temporary file is then removed and the old file left
// as it was, but for a rewrite in place that fails part way).
int ReplaceFileText(const std::string& fileName, std::string_view text);

// Makes the folder that holds `fileName` and every missing folder above it, each readable by
// this user alone, as the XDG folders are. Returns 0 when the folder is there, or the errno of
// the step that failed.
int MakeFolderOf(const std::string& fileName);

}  // namespace gridmoor
