// The computer's reason for a cell, in words: "COM2: blocks Circle's line of 5".
#pragma once

#include <QString>

#include "ai/MoveReason.h"

namespace gridmoor {

QString MoveReasonText(const TMoveReason& reason);

}  // namespace gridmoor
