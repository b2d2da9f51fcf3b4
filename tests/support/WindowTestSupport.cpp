/*
 * Drives the real window through Qt's own mouse events and waits, so a test goes the way a
 * player's input does. StartWindow has to succeed first, since the click, status and picture
 * helpers use the global Form1 without checking it. ModalBoxAnswer works beside them from a timer,
 * because the call that opens a modal box is still running while the box waits for its answer.
 */
#include "tests/support/WindowTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QtTest>

#include "platform/Application.h"
#include "platform/PaintBox.h"
#include "platform/StatusLine.h"
#include "ui/BoardZoom.h"
#include "ui/Program.h"
#include "ui/Unit1.h"

namespace gridmoor::test {

// Relies on dir_ being declared before filePath_: members are built in that order, and the path
// needs the folder.
SettingsFolder::SettingsFolder() : filePath_(dir_.filePath(QStringLiteral("gridmoor.INI"))) {}

void SettingsFolder::Write(const QString& iniText) const {
    QFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // Ends the whole test program, as a test run on settings that were never written would
        // mislead.
        qFatal("cannot write %s", qPrintable(filePath_));
    }
    file.write(iniText.toUtf8());
}

QString SettingsFolder::Read() const {
    QFile file(filePath_);
    if (!file.open(QIODevice::ReadOnly)) {
        // An empty file reads the same as a missing one; Exists tells them apart.
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

bool SettingsFolder::Exists() const { return QFile::exists(filePath_); }

QString SettingsText(SettingsKeys keys) {
    QString text = QStringLiteral("[OPTIONS]\n");
    for (const auto& [key, value] : keys) {
        text += QStringLiteral("%1=%2\n").arg(QLatin1String(key)).arg(value);
    }
    return text;
}

QString SettingsFileText(const TSettings& settings) {
    return SettingsText({{"SizeY", settings.SizeY},
                         {"SizeX", settings.SizeX},
                         {"ConnectLength", settings.ConnectLength},
                         {"PlayerType0", settings.PlayerType[0]},
                         {"PlayerType1", settings.PlayerType[1]},
                         {"HintType", settings.HintType},
                         {"BeginTile", settings.BeginTile}});
}

bool StartWindow(const QString& settingsPath) {
    // Set before the forms are created, so the path is in place whenever they look it up.
    qputenv("GRIDMOOR_SETTINGS", settingsPath.toLocal8Bit());
    Application.SetTitle(QStringLiteral("Gridmoor"));
    CreateForms();
    if (Form1 == nullptr) {
        return false;
    }
    Form1->show();
    Form1->activateWindow();
    return QTest::qWaitForWindowExposed(Form1) && QTest::qWaitForWindowActive(Form1);
}

void StopWindow() { Application.DestroyForms(); }

QPoint CellCentre(int row, int col) {
    const QRect square = CellSquare({row, col});
    // A 16-pixel square with its corner at (144, 128) gives (152, 136).
    return square.topLeft() + QPoint(square.width() / 2, square.height() / 2);
}

void ClickCell(int row, int col, Qt::MouseButton button) {
    QTest::mouseClick(Form1->PaintBox1, button, Qt::NoModifier, CellCentre(row, col));
}

QString StatusText() { return SimpleText(Form1->StatusBar1); }

bool ClickMenuItem(QMenu* menu, QAction* item) {
    QMenuBar* bar = Form1->MainMenu1;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->actionGeometry(menu->menuAction()).center());
    // The popup must be showing before a click inside it can land on the item.
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) {
        return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
    return true;
}

bool ChooseZoom(int zoom) {
    // The list counts from zero, so zoom 3 takes entry 2; zoom must be at least 1.
    QAction* item = Form1->ViewMarks()->ZoomItems1[zoom - 1];
    if (!ClickMenuItem(Form1->View1, Form1->ViewMarks()->Zoom1->menuAction()) ||
        !QTest::qWaitFor([] { return Form1->ViewMarks()->Zoom1->isVisible(); }) ||
        !item->isVisible()) {
        return false;
    }
    QTest::mouseClick(Form1->ViewMarks()->Zoom1, Qt::LeftButton, Qt::NoModifier,
                      Form1->ViewMarks()->Zoom1->actionGeometry(item).center());
    // Waits for the menus to close, so that the next click reaches the window and not a popup.
    return QTest::qWaitFor([] { return !Form1->View1->isVisible(); });
}

QImage GrabBoard() {
    // QImage's == treats different pixel formats as unequal, so grabs are brought to one fixed
    // format for comparing.
    return Form1->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

ModalBoxAnswer::ModalBoxAnswer(QString buttonText) : buttonText_(std::move(buttonText)) {
    poll_.setInterval(5);
    // The modal box runs its own event loop, which keeps this timer firing. The lambda holds this
    // object's address, and the connection ends with poll_.
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start();
}

ModalBoxAnswer::~ModalBoxAnswer() = default;

void ModalBoxAnswer::Poll() {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        // Mnemonic marks are dropped, so "&Yes" matches "Yes". Without a match nothing is noted,
        // and the next tick looks again.
        if (button->isVisible() && button->text().remove(QLatin1Char('&')) == buttonText_) {
            if (auto* messageBox = qobject_cast<QMessageBox*>(box)) {
                text_ = messageBox->text();
                icon_ = messageBox->icon();
            }
            caption_ = box->windowTitle();
            // Runs before the counters change: Count() does not yet include this box, though
            // Caption() already describes it.
            if (onShown_) {
                onShown_();
            }
            answered_ = true;
            ++count_;
            if (!keepAnswering_) {
                // Stopped before the click, so a further box opened by that click is left
                // unanswered.
                poll_.stop();
            }
            QTest::mouseClick(button, Qt::LeftButton);
            // The click may destroy the box and its buttons, so the loop must not go on.
            return;
        }
    }
}

}  // namespace gridmoor::test
