// Who plays the seat to move, as the window's commands ask it.
#pragma once

// Whether a person plays the seat to move.
bool HumanToMove();
