// Building blocks shared by the two dialogs: a fixed dialog border, controls placed
// at absolute positions, and centring on the screen.
#pragma once

#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace gridmoor {

// Fixed client size, a title bar with a close box and no minimise or maximise box.
void SetDialogBorder(QDialog& dialog, int clientWidth, int clientHeight);

// A 75 x 25 push button at (left, top).
QPushButton* MakeButton(QWidget* parent, const QString& caption, int left, int top);

// A label sized to its text, its top-left corner at (left, top); it never takes focus.
QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top);

// Moves a top-level window so that its frame is centred on the screen it is on.
void CentreOnScreen(QWidget& window);

}  // namespace gridmoor
