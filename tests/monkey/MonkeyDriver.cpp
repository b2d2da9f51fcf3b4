#include "tests/monkey/MonkeyDriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <algorithm>

#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "game/GameState.h"
#include "platform/PaintBox.h"
#include "tests/monkey/WindowChecks.h"
#include "tests/support/ModalScript.h"
#include "ui/Unit1.h"

namespace gridmoor::monkey {

namespace {

constexpr size_t RecentEvents = 12;
constexpr int64_t PictureCheckEvery = 50;
constexpr int64_t MaxFinishingSteps = 2000;

// The questions before a command ends the game on the board: Options, Open and Paste.
bool IsEndingQuestion(const QString& text) {
    return text == "Start a new game ?" || text == "Open a game and end this one ?" ||
           text == "Paste a game and end this one ?";
}

// The window the next event goes to: an open popup list first, then the
// topmost visible modal window; nullptr for the main window.
QWidget* TopWindow() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal->isVisible() ? modal : nullptr;
}

bool IsResultText(const QString& text) {
    return text == "Cross wins !" || text == "Circle wins !" || text == "It's a draw!";
}

const char* ButtonName(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return "left";
        case Qt::RightButton: return "right";
        default: return "middle";
    }
}

std::string Describe(QPoint p) {
    std::string text = "(";
    return text.append(std::to_string(p.x())).append(",").append(std::to_string(p.y())).append(")");
}

}  // namespace

std::string SettingsLine(const TSettings& settings) {
    return "SizeY=" + std::to_string(settings.SizeY) + " SizeX=" + std::to_string(settings.SizeX) +
           " ConnectLength=" + std::to_string(settings.ConnectLength) +
           " PlayerType0=" + std::to_string(settings.PlayerType[0]) +
           " PlayerType1=" + std::to_string(settings.PlayerType[1]) +
           " HintType=" + std::to_string(settings.HintType) +
           " BeginTile=" + std::to_string(settings.BeginTile);
}

TMonkeyDriver::TMonkeyDriver(uint32_t seed, int64_t events) : random_(seed), eventsToSend_(events) {
    tally_.Seed = seed;
}

void TMonkeyDriver::Start() {
    // A computer move happens on a tick, not on one of our events: check after each.
    connect(Form1->Timer1, &QTimer::timeout, this, [this] {
        if (mode_ == TMode::Unwinding || finished_) return;
        tally_.Tick(Game.Outcome != goPlaying                        ? "game over"
                    : Game.PlayerType[Game.CurrentPlayer] == ptHuman ? "human to move"
                                                                     : "computer to move");
        Check("a timer tick");
    });
    lastMoveCount_ = Game.MoveCount;
    runLoopLevel_ = QThread::currentThread()->loopLevel() + 1;  // the caller's loop runs the stream
    Check("start-up");
    Schedule();
}

void TMonkeyDriver::Abort(const std::string& why) { Fail(why); }

void TMonkeyDriver::Schedule() {
    QTimer::singleShot(1 + Below(8), this, [this] { Step(); });
}

void TMonkeyDriver::Step() {
    if (Form1 == nullptr) return;  // the window is gone: nothing is left to answer
    QWidget* top = TopWindow();
    // An event of ours is still being handled and has opened nothing new:
    // wait for it, as a person waits for the program.
    if (!acting_.empty() &&
        (top == nullptr || std::find(acting_.begin(), acting_.end(), top) != acting_.end())) {
        Schedule();
        return;
    }
    // Until the window is destroyed its timer may still end a game and open
    // the result box, so the stream goes on answering boxes after the end.
    Schedule();  // first: the event may open a box whose event loop must go on
    if (top == nullptr && mode_ == TMode::Unwinding) {
        EndIfSettled();
        return;
    }
    acting_.push_back(top);
    Act(top);
    acting_.pop_back();
    if (mode_ != TMode::Unwinding) Check(recent_.empty() ? "?" : recent_.back().c_str());
    if (quitClicked_ && !Form1->isVisible()) {
        mode_ = TMode::Unwinding;
        EndIfSettled();
    }
}

void TMonkeyDriver::Act(QWidget* top) {
    if (mode_ == TMode::Running && tally_.Events >= eventsToSend_) mode_ = TMode::Finishing;
    if (mode_ == TMode::Finishing && ++finishingSteps_ > MaxFinishingSteps) {
        Fail("the window could not be closed with \"Quit\"");
    }
    if (top == nullptr) {
        mode_ == TMode::Running ? ActOnWindow() : FinishOnWindow();
    } else if (top->windowType() == Qt::Popup) {
        ActOnPopup(top);
    } else {
        ActOnModal(top);
    }
}

void TMonkeyDriver::EndIfSettled() {
    if (finished_ || !acting_.empty() || TopWindow() != nullptr) return;
    finished_ = true;
    emit Done();
}

void TMonkeyDriver::Check(const char* after) {
    Observe();
    ++tally_.InvariantChecks;
    std::string fault = FirstWindowFault(QThread::currentThread()->loopLevel() > runLoopLevel_);
    if (fault.empty()) fault = StaleHintFault(hintShownBefore_, moveCountBefore_);
    hintShownBefore_ = Game.HintShown;
    moveCountBefore_ = Game.MoveCount;
    if (fault.empty() && tally_.InvariantChecks % PictureCheckEvery == 0) {
        ++tally_.PictureChecks;
        fault = PictureFault();
    }
    if (!fault.empty()) Fail(fault + " (after " + after + ")");
}

void TMonkeyDriver::Fail(const std::string& fault) {
    if (!failure_.empty()) return;
    failure_ = "seed " + std::to_string(tally_.Seed) + ", event " + std::to_string(tally_.Events) +
               ": " + fault + "; the last events:";
    for (const std::string& event : recent_) failure_ += " | " + event;
    mode_ = TMode::Unwinding;
}

// Moves are counted as the record gains tiles, a finished game as it ends, a
// board size as the record first holds it.
void TMonkeyDriver::Observe() {
    if (Game.SizeY != lastRows_ || Game.SizeX != lastCols_) {
        if (lastRows_ != 0) ++tally_.BoardChanges;
        lastRows_ = Game.SizeY;
        lastCols_ = Game.SizeX;
        tally_.Board(Game.SizeY, Game.SizeX);
    }
    if (Game.MoveCount > lastMoveCount_) tally_.MovesMade += Game.MoveCount - lastMoveCount_;
    lastMoveCount_ = Game.MoveCount;
    if (!hintShownBefore_ && Game.HintShown) ++tally_.HintsShown;
    if (lastOutcome_ == goPlaying && Game.Outcome == goWon) ++tally_.GamesWon;
    if (lastOutcome_ == goPlaying && Game.Outcome == goDrawn) ++tally_.GamesDrawn;
    lastOutcome_ = Game.Outcome;
}

// ---- the main window ----------------------------------------------------

// The offscreen platform has no window manager to give the main window the
// focus back when a box closes; a person clicks its title bar, and only an
// active window takes the F2, F3 and F4 shortcuts. The activation arrives
// through the event loop, as from a window manager.
bool TMonkeyDriver::ActivateMainWindow() {
    if (QApplication::activeWindow() == Form1) return false;
    Sent("activate the main window");
    Form1->activateWindow();
    return true;
}

void TMonkeyDriver::ActOnWindow() {
    if (ActivateMainWindow()) return;
    const int pick = Below(100);
    if (pick < 70) {
        MouseEvent();
    } else if (pick < 78) {
        KeyEvent();
    } else if (!held_.empty()) {
        Release(RandomBoardPoint());  // a hand on the mouse button cannot open the menu
    } else {
        const int menu = Below(10);
        OpenMenu(menu < 3 ? Form1->Game1 : menu < 8 ? Form1->Tools1 : Form1->N1);
    }
}

// Lets go of every button, then chooses "Quit" from the "Game" menu.
void TMonkeyDriver::FinishOnWindow() {
    if (ActivateMainWindow()) return;
    if (!held_.empty()) {
        Release(RandomBoardPoint());
    } else {
        OpenMenu(Form1->Game1);
    }
}

void TMonkeyDriver::MouseEvent() {
    const QPoint at = RandomBoardPoint();
    const int pick = Below(3);
    if (pick == 0 && held_.size() < 3) {
        Press(at);
    } else if (pick == 1 && !held_.empty()) {
        Release(Chance(0.7) ? pressedAt_ : at);  // mostly a click
    } else if (held_.empty() && Chance(0.05)) {
        Sent("double-click left", Describe(at));
        QTest::mouseDClick(Form1->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           BoardToWindow(at));
    } else {
        QTest::mouseMove(Form1->windowHandle(), BoardToWindow(at));
        Sent("mouse move", Describe(at));
    }
}

void TMonkeyDriver::Press(QPoint at) {
    const Qt::MouseButton all[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                   Qt::MiddleButton};
    Qt::MouseButton button = all[Below(5)];
    while (std::find(held_.begin(), held_.end(), button) != held_.end()) button = all[Below(5)];
    const Qt::KeyboardModifiers shift =
        Chance(0.1) ? Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier)
                    : Qt::NoModifier;
    held_.push_back(button);
    pressedAt_ = at;
    Sent(std::string("press ") + ButtonName(button), Describe(at));
    QTest::mousePress(Form1->windowHandle(), button, shift, BoardToWindow(at));
}

void TMonkeyDriver::Release(QPoint at) {
    const size_t which = static_cast<size_t>(Below(static_cast<int>(held_.size())));
    const Qt::MouseButton button = held_[which];
    held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(which));
    Sent(std::string("release ") + ButtonName(button), Describe(at));
    QTest::mouseRelease(Form1->windowHandle(), button, Qt::NoModifier, BoardToWindow(at));
}

void TMonkeyDriver::KeyEvent() {
    // "New" and "Step Back" are rarer than "Hint": the one throws the game
    // away, the other hands the seat to a human, and games are to end.
    const Qt::Key keys[] = {Qt::Key_F2, Qt::Key_F3, Qt::Key_F3, Qt::Key_F4,
                            Qt::Key_F4, Qt::Key_F4, Qt::Key_F4, Qt::Key_F4};
    const Qt::Key key = keys[Below(8)];
    Sent(key == Qt::Key_F2 ? "F2" : key == Qt::Key_F3 ? "F3" : "F4");
    QTest::keyClick(Form1, key);
}

void TMonkeyDriver::OpenMenu(QMenu* menu) {
    Sent("menu " + menu->title().toStdString());
    QMenuBar* bar = Form1->MainMenu1;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->actionGeometry(menu->menuAction()).center());
}

// ---- popup lists --------------------------------------------------------

void TMonkeyDriver::ActOnPopup(QWidget* popup) {
    if (auto* menu = qobject_cast<QMenu*>(popup)) {
        ActOnMenu(menu);
    } else if (auto* combo = qobject_cast<QComboBox*>(popup->parentWidget())) {
        ActOnComboList(combo, popup);
    } else {
        Escape(popup, "popup");
    }
}

void TMonkeyDriver::ActOnMenu(QMenu* menu) {
    const bool finishing = mode_ != TMode::Running;
    if (mode_ == TMode::Finishing && menu == Form1->Game1) {
        settingsAtQuit_ = CurrentSettings();
        quitClicked_ = true;
        Sent("menu item Quit");
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(Form1->Quit1).center());
        return;
    }
    // The switches and "Options..." come up twice as often as the other
    // items: seats handed to the computer keep the games going to their
    // end, and the dialog changes the board.
    std::vector<QAction*> items;
    for (QAction* item : menu->actions()) {
        if (item->isSeparator() || !item->isVisible() || item == Form1->Quit1) continue;
        items.push_back(item);
        if (item == Form1->SwitchtoCOM11 || item == Form1->SwitchtoCOM21 ||
            item == Form1->StrongLevel()->SwitchtoStrong1 || item == Form1->Options1) {
            items.push_back(item);
        }
    }
    if (finishing || items.empty() || Chance(0.1)) {
        Escape(menu, "menu");
        return;
    }
    QAction* item = items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
    Sent("menu item " + item->text().toStdString());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
}

// A click on an item counts only once the list has been open for a
// double-click interval; before that a person picks with the keys.
void TMonkeyDriver::ActOnComboList(QComboBox* combo, QWidget* popup) {
    if (Chance(0.1)) {
        Escape(popup, "list");
        return;
    }
    QAbstractItemView* view = combo->view();
    const int row = Below(combo->count());
    if (listOpened_.elapsed() > QApplication::doubleClickInterval()) {
        Sent("click list item", combo->itemText(row).toStdString());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(combo->model()->index(row, 0)).center());
        return;
    }
    Sent("pick list item with keys", combo->itemText(row).toStdString());
    const int from = std::max(0, view->currentIndex().row());
    for (int i = from; i < row; ++i) QTest::keyClick(view, Qt::Key_Down);
    for (int i = from; i > row; --i) QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
}

void TMonkeyDriver::Escape(QWidget* popup, const char* kind) {
    Sent(std::string("Escape on ") + kind);
    QTest::keyClick(popup, Qt::Key_Escape);
}

// ---- modal windows ------------------------------------------------------

void TMonkeyDriver::ActOnModal(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        AnswerMessageBox(box);
    } else if (modal == OKBottomDlg) {
        ActOnOptions();
    } else if (modal == AboutBox) {
        if (Chance(0.3)) {
            const bool enter = Chance(0.5);
            tally_.Answered(enter ? "About: Enter" : "About: Escape");
            Sent(enter ? "Enter" : "Escape", "on About");
            QTest::keyClick(static_cast<QWidget*>(AboutBox),
                            enter ? Qt::Key_Enter : Qt::Key_Escape);
        } else {
            ClickDialogButton(AboutBox, "OK", "About");
        }
    } else if (qobject_cast<QFileDialog*>(modal) != nullptr) {
        CancelFileDialog(static_cast<QDialog*>(modal));
    } else {
        CloseUnknown(modal);
    }
}

// The file dialogs of Open and Save are always cancelled, so that the run opens
// and writes no files of its own choosing.
void TMonkeyDriver::CancelFileDialog(QDialog* dialog) {
    if (Chance(0.5)) {
        tally_.Answered("file dialog: Escape");
        Sent("Escape", "on the file dialog");
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else {
        ClickDialogButton(dialog, "Cancel", "file dialog");
    }
}

// Mostly a click on a button; sometimes Enter (the default button) or
// Escape (No, or the only button), as a person at the keyboard answers.
void TMonkeyDriver::AnswerMessageBox(QMessageBox* box) {
    const std::string kind = BoxKind(box);
    if (kind.empty()) {
        CloseUnknown(box);
        return;
    }
    if (Chance(0.2)) {
        const bool enter = Chance(0.5);
        tally_.Answered(kind + (enter ? ": Enter" : ": Escape"));
        Sent(enter ? "Enter" : "Escape", "on " + kind);
        QTest::keyClick(box, enter ? Qt::Key_Return : Qt::Key_Escape);
        return;
    }
    const bool finishing = mode_ != TMode::Running;
    QString button = QStringLiteral("OK");
    if (kind == "Stop game ?") button = Chance(0.3) ? "Yes" : "No";
    if (IsEndingQuestion(box->text())) button = !finishing && Chance(0.7) ? "Yes" : "No";
    ClickDialogButton(box, button, kind);
}

// The boxes the program shows, by name; empty for a box it should not show.
std::string TMonkeyDriver::BoxKind(QMessageBox* box) {
    const QString text = box->text();
    if (text == "Stop game ?" || IsEndingQuestion(text)) {
        return box->icon() == QMessageBox::Question ? text.toStdString() : std::string();
    }
    if (IsResultText(text) && box->icon() == QMessageBox::Information) return "result";
    if (box->icon() == QMessageBox::Critical) return "error";
    return {};
}

// One action on the dialog per event: mostly filling it in, so that a
// showing changes a few fields before it is closed, mostly with OK.
void TMonkeyDriver::ActOnOptions() {
    const int pick = mode_ == TMode::Running ? Below(100) : 99;
    if (pick < 55) {
        TypeIntoField();
    } else if (pick < 75) {
        QComboBox* lists[] = {OKBottomDlg->ComboBox1, OKBottomDlg->ComboBox2,
                              OKBottomDlg->ComboBox3, OKBottomDlg->ComboBox4};
        QComboBox* list = lists[Below(4)];
        Sent("open list", list->currentText().toStdString());
        listOpened_.start();
        QTest::mouseClick(list, Qt::LeftButton);
    } else if (pick < 87) {
        ClickDialogButton(OKBottomDlg, "OK", "Options");
    } else if (pick < 91) {
        OptionsKey(Qt::Key_Return, "Options: Enter");
    } else if (pick < 95 || pick == 99) {
        ClickDialogButton(OKBottomDlg, "Cancel", "Options");
    } else if (pick < 98) {
        OptionsKey(Qt::Key_Escape, "Options: Escape");
    } else {
        tally_.Answered("Options: close box");
        Sent("close box of Options");
        OKBottomDlg->close();
    }
}

// A key on the control that has the focus: Enter means OK, Escape Cancel.
void TMonkeyDriver::OptionsKey(Qt::Key key, const std::string& answer) {
    tally_.Answered(answer);
    Sent(answer);
    QWidget* focus = OKBottomDlg->focusWidget();
    QTest::keyClick(focus != nullptr ? focus : OKBottomDlg, key);
}

// Replaces a field's text as a person would: click into it, select all, type.
void TMonkeyDriver::TypeIntoField() {
    QLineEdit* fields[] = {OKBottomDlg->Edit1, OKBottomDlg->Edit2, OKBottomDlg->Edit3};
    const int field = Below(3);
    const QString text = RandomFieldText(field);
    Sent(std::string("type into Edit").append(std::to_string(field + 1)),
         std::string(1, '"').append(text.toStdString()).append(1, '"'));
    QLineEdit* edit = fields[field];
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Clicks a button of a modal window; `box` names the window in the tally.
void TMonkeyDriver::ClickDialogButton(QWidget* window, const QString& caption,
                                      const std::string& box) {
    tally_.Answered(box + ": " + caption.toStdString());
    Sent("click " + caption.toStdString(), "on " + box);
    if (!ClickButton(window, caption))
        Fail("no button \"" + caption.toStdString() + "\" on " + box);
}

void TMonkeyDriver::CloseUnknown(QWidget* modal) {
    std::string what = modal->metaObject()->className();
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        what += " \"" + box->text().toStdString() + "\"";
    Fail("an unexpected modal window: " + what);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}

// ---- random choices -----------------------------------------------------

// Mostly on the board, else just beside it, at negative positions or far beyond.
QPoint TMonkeyDriver::RandomBoardPoint() {
    const int width = Game.SizeX * 16;
    const int height = Game.SizeY * 16;
    const int pick = Below(100);
    if (pick < 65) return {Below(width), Below(height)};
    if (pick < 80) return {Below(width + 80) - 40, Below(height + 80) - 40};
    if (pick < 90) return {-1 - Below(3000), Below(height + 2000) - 1000};
    return {Below(200000) - 100000, Below(200000) - 100000};
}

QPoint TMonkeyDriver::BoardToWindow(QPoint board) const {
    QPoint at = Form1->PaintBox1->mapTo(Form1, board);
    if (at.isNull()) at = QPoint(1, 0);  // QTest takes (0, 0) for "the middle of the window"
    return at;
}

// Numbers in range, most of them small boards, and every kind of bad text.
QString TMonkeyDriver::RandomFieldText(int field) {
    static const char* const odd[] = {
        "",     "abc", "x",  "99999999999", "2147483648", "-2147483649", "0x14",  "$14",
        "0X1F", "0x",  "$",  "  20",        " 16",        "20 ",         "20 px", "+18",
        "- 5",  "0",   "3",  "9",           "10",         "15",          "33",    "65",
        "100",  "300", "-1", "256",         "-5"};
    const int pick = Below(100);
    if (pick >= 75) return QString::fromLatin1(odd[Below(static_cast<int>(std::size(odd)))]);
    if (field == 2) return QString::number(4 + Below(5));
    const int high = field == 0 ? 64 : 32;
    return QString::number(pick < 50 ? 16 + Below(5) : 16 + Below(high - 15));
}

int TMonkeyDriver::Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

bool TMonkeyDriver::Chance(double p) {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < p;
}

void TMonkeyDriver::Sent(const std::string& kind, const std::string& detail) {
    tally_.Sent(kind);
    std::string event = "#";
    event.append(std::to_string(tally_.Events)).append(" ").append(kind);
    if (!detail.empty()) event.append(" ").append(detail);
    recent_.push_back(event);
    if (recent_.size() > RecentEvents) recent_.pop_front();
}

}  // namespace gridmoor::monkey
