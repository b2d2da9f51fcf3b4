// Helpers for tests that drive the real game window as a player would (their
// classes derive from WindowTest, which starts the window and stops it): start
// it on a settings file, click cells, read the status line, and answer the
// modal boxes by clicking their buttons.
#pragma once

#include <QImage>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <initializer_list>
#include <utility>

#include "game/Settings.h"

class QAction;
class QMenu;

namespace gridmoor::test {

// A temporary folder holding the settings file the window reads and writes
// (GRIDMOOR_SETTINGS points the window to it).
class SettingsFolder {
public:
    SettingsFolder();
    QString FilePath() const { return filePath_; }
    void Write(const QString& iniText) const;
    QString Read() const;  // the empty text when there is no file
    bool Exists() const;

private:
    QTemporaryDir dir_;
    QString filePath_;
};

using SettingsKeys = std::initializer_list<std::pair<const char*, int>>;

// Text of a settings file: "[OPTIONS]" and one "key=value" line per pair.
QString SettingsText(SettingsKeys keys);

// Text of a settings file holding all seven keys of `settings`, in the file's order.
QString SettingsFileText(const TSettings& settings);

// Creates the three forms the way the program does, on the settings file
// `settingsPath`, shows the main window and waits until it is active.
// False if the window did not come up.
bool StartWindow(const QString& settingsPath);

// Destroys the forms (the main window's destroy event writes the settings).
void StopWindow();

// The centre of a cell in the paint box's pixels, at the zoom in use.
QPoint CellCentre(int row, int col);

// A press and release of `button` at a cell's centre.
void ClickCell(int row, int col, Qt::MouseButton button = Qt::LeftButton);

// The text of the status line.
QString StatusText();

// Picks an item of the main window's menu with the mouse: opens `menu` from
// the menu bar and clicks `item` in it.
bool ClickMenuItem(QMenu* menu, QAction* item);

// Picks View → Zoom → `zoom`× with the mouse; false if a menu did not come or
// the item is not offered.
bool ChooseZoom(int zoom);

// The board as the paint box shows it on screen.
QImage GrabBoard();

// Watches for a modal box from the moment it is made; when one shows a
// button with the text `buttonText`, it notes the box's text, caption and
// icon and clicks that button. Made before the action that opens the box,
// because that action only returns once the box is closed.
class ModalBoxAnswer {
public:
    explicit ModalBoxAnswer(QString buttonText);
    ~ModalBoxAnswer();

    bool Answered() const { return answered_; }
    int Count() const { return count_; }
    QString Text() const { return text_; }
    QString Caption() const { return caption_; }
    QMessageBox::Icon Icon() const { return icon_; }
    // Answers every box that comes, not just the first.
    void KeepAnswering() { keepAnswering_ = true; }
    // Runs while the box is open, just before its button is clicked.
    void OnShown(std::function<void()> onShown) { onShown_ = std::move(onShown); }

private:
    void Poll();

    QString buttonText_;
    QTimer poll_;
    bool answered_ = false;
    bool keepAnswering_ = false;
    std::function<void()> onShown_;
    int count_ = 0;
    QString text_;
    QString caption_;
    QMessageBox::Icon icon_ = QMessageBox::NoIcon;
};

}  // namespace gridmoor::test
