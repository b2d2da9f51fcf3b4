// The computer's reason for a cell, in words: "COM2: blocks Circle's line of 5", and the
// strong level's as levels/StrongWords.h says it.
#pragma once

#include <QString>

#include "ai/MoveReason.h"

namespace gridmoor {

QString MoveReasonText(const TMoveReason& reason);

}  // namespace gridmoor
