/*
 * Asks through a modal box; any answer but Yes counts as refusal.
 */
#include "ui/NewGameQuestion.h"

#include "platform/MessageBoxes.h"

namespace gridmoor {

bool ConfirmNewGame() { return MessageDlg("Start a new game ?", mtConfirmation, mbYesNo) == mrYes; }

}  // namespace gridmoor
