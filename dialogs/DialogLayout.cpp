/*
 * Creates the controls that the two dialog constructors place by pixel position, and centres a
 * dialog when it is shown. The parent passed in owns each new control and deletes it.
 */
#include "dialogs/DialogLayout.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace gridmoor {

void SetDialogBorder(QDialog& dialog, int clientWidth, int clientHeight) {
    // CustomizeWindowHint switches off the default title bar buttons, so that just the hints
    // listed here count.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setFixedSize(clientWidth, clientHeight);
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, int left, int top) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(left, top, 75, 25);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setFocusPolicy(Qt::NoFocus);
    label->move(left, top);
    // The text is measured in the font of this moment, so a parent's font must be set before its
    // labels are made.
    label->adjustSize();
    return label;
}

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    // move() places the frame of a top-level window, title bar included, hence the frame's corner
    // here.
    window.move(frame.topLeft());
}

}  // namespace gridmoor
