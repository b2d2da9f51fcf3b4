// What the tests of game files and Step Forward share: snapshots of the game,
// the menu commands with their modal windows answered by a script, the file
// dialog driven by typing into it, and Shift+F3.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>
#include <QtTest>
#include <cstring>
#include <memory>

#include "game/GameState.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TurnFlowSupport.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Unit1.h"

namespace gridmoor::test {

// A copy of the whole game record.
class TGameCopy {
public:
    TGameCopy() : copy_(std::make_unique<TGameState>()) {
        std::memcpy(copy_.get(), &Game, sizeof Game);
    }
    // Byte for byte: "nothing changes" means exactly that.
    bool SameBytes() const { return std::memcmp(copy_.get(), &Game, sizeof Game) == 0; }
    // The position and what the rules derive from it: board, moves, turn, outcome,
    // winning line and run counts.
    bool SamePosition() const {
        const TGameState& was = *copy_;
        return std::memcmp(was.Board, Game.Board, sizeof Game.Board) == 0 &&
               was.MoveCount == Game.MoveCount &&
               std::memcmp(was.Moves, Game.Moves, sizeof(TCellPos) * Game.MoveCount) == 0 &&
               was.CurrentPlayer == Game.CurrentPlayer && was.Outcome == Game.Outcome &&
               std::memcmp(was.WinLine, Game.WinLine, sizeof Game.WinLine) == 0 &&
               std::memcmp(was.RunCount, Game.RunCount, sizeof Game.RunCount) == 0 &&
               was.LastMaxRun == Game.LastMaxRun &&
               std::memcmp(was.Occupied, Game.Occupied, sizeof Game.Occupied) == 0;
    }
    const TGameState& State() const { return *copy_; }

private:
    std::unique_ptr<TGameState> copy_;
};

// A message box whose text is `text` (any text when empty) with the given icon.
inline TModalScript::Matcher IsBox(const QString& text, QMessageBox::Icon icon) {
    return [text, icon](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        return box && box->icon() == icon && (text.isEmpty() || box->text() == text);
    };
}

inline TModalScript::Action Click(const QString& caption) {
    return [caption](QWidget* window) { ClickButton(window, caption); };
}

inline bool IsFileDialog(QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; }

namespace detail {

// Types `text` into the dialog's file name field and presses Enter, again while
// the field's completion list has taken the Enter, until `done`.
template <class Done>
bool TypeAndEnter(QWidget* dialog, const QString& text, Done done) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (edit == nullptr) return false;
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    for (int attempt = 0; attempt < 20 && !done(); ++attempt) {
        QCompleter* completer = edit->completer();
        if (completer != nullptr && completer->popup()->isVisible()) {
            QTest::keyClick(completer->popup(), Qt::Key_Escape);
        }
        QTest::keyClick(edit, Qt::Key_Return);
        (void)QTest::qWaitFor(done, 100);
    }
    return done();
}

}  // namespace detail

// Chooses `path` in the file dialog as a person would: the folder typed and
// entered first, then the file's name; a path whose folder is not there is typed
// whole.
inline TModalScript::Action TypePath(const QString& path) {
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr) return;
        // Keys reach a dialog that is not yet on screen out of turn.
        if (!QTest::qWaitForWindowExposed(dialog)) return;
        const QPointer<QFileDialog> open(dialog);
        const auto closed = [open] { return !open || !open->isVisible(); };
        const QFileInfo file(path);
        const QString folder = file.absolutePath();
        if (!QFileInfo(folder).isDir()) {
            detail::TypeAndEnter(dialog, path, closed);
            return;
        }
        const auto inFolder = [open, folder] {
            return open && QDir(open->directory()).canonicalPath() == QDir(folder).canonicalPath();
        };
        if (detail::TypeAndEnter(dialog, folder + QLatin1Char('/'), inFolder)) {
            detail::TypeAndEnter(dialog, file.fileName(), closed);
        }
    };
}

// Chooses a menu item; the script answers every modal window the command opens,
// and this returns true once the command is over with every step done.
inline bool ChooseScripted(QMenu* menu, QAction* item, TModalScript& script) {
    if (!Choose(menu, item)) return false;
    const bool done = QTest::qWaitFor([&script] { return script.Done(); }, 5000);
    script.Stop();
    if (!done) qWarning("%s", qPrintable(script.Failures()));
    return done && QApplication::activeModalWidget() == nullptr;
}

// Shift+F3 pressed in the main window.
inline bool StepForward() {
    if (!Form1->isActiveWindow()) {
        Form1->activateWindow();
        if (!QTest::qWaitForWindowActive(Form1)) return false;
    }
    QTest::keyClick(Form1, Qt::Key_F3, Qt::ShiftModifier);
    return true;
}

inline void ClickCells(std::initializer_list<TCellPos> cells) {
    for (const TCellPos cell : cells) ClickCell(cell.Row, cell.Col);
}

}  // namespace gridmoor::test
