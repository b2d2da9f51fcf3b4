/*
 * Asks yes-or-no questions in a message box, one fixed wording for each command.
 */
#include "ui/NewGameQuestion.h"

#include "platform/MessageBoxes.h"

namespace gridmoor {

namespace {

// Any result other than mrYes counts as a refusal.
bool Confirm(const char* question) {
    return MessageDlg(QString::fromLatin1(question), mtConfirmation, mbYesNo) == mrYes;
}

}  // namespace

bool ConfirmNewGame() { return Confirm("Start a new game ?"); }

bool ConfirmOpenGame() { return Confirm("Open a game and end this one ?"); }

bool ConfirmPasteGame() { return Confirm("Paste a game and end this one ?"); }

}  // namespace gridmoor
