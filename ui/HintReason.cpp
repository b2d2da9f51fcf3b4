/*
 * Defines the one HintReason object that the header declares extern.
 */
#include "ui/HintReason.h"

gridmoor::TMoveReason HintReason;
