// Why the level that gave the hint chose the hinted cell: its tooltip, its
// accessible name and the screenshot read it.
#pragma once

#include "ai/MoveReason.h"

// Meaningful while Game.HintShown.
extern gridmoor::TMoveReason HintReason;
