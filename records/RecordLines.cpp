#include "records/RecordLines.h"

#include <utility>

namespace gridmoor {

void KeepComment(std::vector<std::string>& comments, std::string text, int32_t line) {
    if (comments.size() == MaxCommentLines)
        throw ERecordError(line, "more than " + std::to_string(MaxCommentLines) + " comment lines");
    comments.push_back(std::move(text));
}

}  // namespace gridmoor
