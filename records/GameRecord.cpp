/*
 * Puts the line number into the error's message, while line and reason also stay readable apart
 * for callers wording their own.
 */
#include "records/GameRecord.h"

namespace gridmoor {

namespace {

std::string MessageOf(int32_t line, const std::string& reason) {
    if (line <= 0) return reason;
    return "line " + std::to_string(line) + ": " + reason;
}

}  // namespace

ERecordError::ERecordError(int32_t line, const std::string& reason)
    : Exception(MessageOf(line, reason)), line_(line), reason_(reason) {}

}  // namespace gridmoor
