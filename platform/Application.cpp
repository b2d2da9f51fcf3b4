/*
 * Owns the Qt application and the forms, and tears them down in the reverse order of their making.
 * Initialize has to run before a form is created, because Qt widgets need a QApplication.
 */
#include "platform/Application.h"

#include <QApplication>
#include <QMessageBox>

#include "files/Exception.h"

namespace gridmoor {

TApplication Application;

TApplication::~TApplication() { Finalize(); }

void TApplication::Finalize() {
    // Widgets must go before the QApplication. A second call finds an empty list and a null
    // pointer and does nothing.
    DestroyForms();
    ownApplication_.reset();
}

void TApplication::Initialize(int& argc, char** argv) {
    if (QApplication::instance() == nullptr) {
        ownApplication_ = std::make_unique<QApplication>(argc, argv);
    }
}

void TApplication::SetTitle(const QString& title) {
    title_ = title;
    // No display name: Qt would append it to every window title on the desktop.
    QCoreApplication::setApplicationName(title);
}

void TApplication::Run() {
    if (QWidget* mainForm = MainForm()) {
        mainForm->show();
    }
    QApplication::exec();
}

void TApplication::DestroyForms() {
    // Newest first takes the child forms before the main window, whose destructor would otherwise
    // delete them and leave dangling pointers in the list.
    while (!forms_.empty()) {
        OwnedForm owned = std::move(forms_.back());
        forms_.pop_back();
        delete owned.form;
        owned.clearReference();
    }
}

QString TApplication::ExeName() const { return QCoreApplication::applicationFilePath(); }

void TApplication::ShowException(const Exception& error) const {
    ShowException(QString::fromStdString(error.Message()));
}

void TApplication::ShowException(const QString& message) const {
    QMessageBox box(QMessageBox::Critical, title_, message, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);  // a message may quote what the user typed
    box.exec();
}

}  // namespace gridmoor
