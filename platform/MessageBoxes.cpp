/*
 * Translates the dialog enums into a Qt icon and button set, runs the box modally and translates
 * the button Qt reports back into a TModalResult. MessageDlg blocks until the box closes, so the
 * caller gets the answer as a plain return value.
 */
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/Application.h"

namespace gridmoor {

namespace {

QMessageBox::Icon IconOf(TMsgDlgType type) {
    switch (type) {
        case mtInformation: return QMessageBox::Information;
        case mtConfirmation: return QMessageBox::Question;
        case mtError: return QMessageBox::Critical;
        case mtWarning: return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(TMsgDlgButtons buttons) {
    switch (buttons) {
        case mbOK: return QMessageBox::Ok;
        case mbYesNo: return QMessageBox::Yes | QMessageBox::No;
        case mbOKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

TModalResult ResultOf(int button) {
    switch (button) {
        case QMessageBox::Ok: return mrOk;
        case QMessageBox::Yes: return mrYes;
        case QMessageBox::No: return mrNo;
        case QMessageBox::Cancel: return mrCancel;
        // Any value without a case of its own, 0 included, counts as a cancel, so an unexpected
        // way of closing is not taken as consent.
        default: return mrCancel;
    }
}

}  // namespace

TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    QMessageBox box(IconOf(type), Application.Title(), text, ButtonsOf(buttons),
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);  // texts are shown exactly as they stand, never as markup
    return ResultOf(box.exec());
}

}  // namespace gridmoor
