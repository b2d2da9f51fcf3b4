// The information and confirmation boxes: real modal boxes with the
// application's title as caption, shown over the active window.
#pragma once

#include <QString>

namespace gridmoor {

enum TMsgDlgType { mtInformation, mtConfirmation, mtError, mtWarning };

// Button sets of a box.
enum TMsgDlgButtons { mbOK, mbYesNo, mbOKCancel };

// What closed the box; mrCancel also stands for Escape or the close box
// when the box has no button for it.
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons);

}  // namespace gridmoor
