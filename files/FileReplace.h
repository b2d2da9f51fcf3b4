// Atomic replacement of a file's contents, and the folders and leftovers it deals with.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gridmoor {

// Replaces the file by one holding `text`. Symbolic links are followed, so that a link stays
// a link and the file it leads to gets the text. A temporary file in that file's folder is
// written, flushed to disk and renamed over it, so that the file is never seen half written;
// where the folder takes no new file, an existing file is rewritten in place instead. The file
// keeps its permissions, and one that this user may not write is left alone, as is one that is
// not a plain file (EINVAL; a pipe without a reader gives ENXIO): nothing waits on a pipe.
// Temporary files of processes that were killed before their rename are removed after the first
// write of each file in a process. Returns 0, or the errno of the step that failed (the temporary
// file is then removed and the old file left as it was).
//
// A rewrite in place with a `padding` byte, one that the file's reader passes over at the end
// of any text, is whole or absent after a kill at any moment: the file is first made as long as
// the new text with padding after the old text, so that a full disk fails before the old text
// is touched; the new text, padded to the old length, is then written over the old in one
// write (the kernel copies it a page at a time, so a text beyond 4 KiB can be cut at a page
// boundary by a kill during that write); it is flushed, and only then the file is truncated to
// the new size and flushed again. A kill before the truncation leaves the new text with its
// padding. Without a padding byte the new size is reserved with posix_fallocate (zeros) and the
// new text written unpadded, so that a kill between the steps can leave the old text followed
// by zeros, the new text's start over the old text's rest, or the whole new text followed by
// the old text's tail.
int ReplaceFileText(const std::string& fileName, std::string_view text,
                    std::optional<char> padding = std::nullopt);

// Makes the folder that holds `fileName` and every missing folder above it, each readable by
// this user alone, as the XDG folders are. Returns 0 when the folder is there, or the errno of
// the step that failed.
int MakeFolderOf(const std::string& fileName);

// Removes the temporaries of every file in `folder` whose process is gone: what a run that was
// killed left behind.
void RemoveStaleTemporariesIn(const std::string& folder);

}  // namespace gridmoor
