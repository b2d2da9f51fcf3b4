// A seeded stream of random events on the real game window, made the way a
// person makes them: mouse buttons pressed, moved and released anywhere, the
// F2, F3 and F4 keys, the menu opened and its items clicked, the Options
// dialog filled in, and every modal window answered at random. The record
// and the window are checked after every event and every timer tick.
//
// Each event is sent from a single-shot timer that schedules the next one
// before it acts, so the stream goes on inside the nested event loop of a
// box that the event opens, and the next event answers that box.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "game/Settings.h"
#include "tests/monkey/MonkeyTally.h"

class QComboBox;
class QMenu;
class QDialog;
class QMessageBox;
class QWidget;

namespace gridmoor::monkey {

// The seven settings on one line, "SizeY=32 SizeX=32 ...", for a failure message.
std::string SettingsLine(const gridmoor::TSettings& settings);

class TMonkeyDriver : public QObject {
    Q_OBJECT
public:
    // `events` events are sent; then "Quit" is chosen from the menu.
    TMonkeyDriver(uint32_t seed, int64_t events);

    // Sends the first event; the caller then runs an event loop until Done.
    void Start();
    // Stops sending events; the open boxes are closed and the run ends.
    void Abort(const std::string& why);

    bool Finished() const { return finished_; }
    // Empty while every check held; else the first fault with the event that showed it.
    const std::string& Failure() const { return failure_; }
    const TMonkeyTally& Tally() const { return tally_; }
    // The settings in memory just before "Quit" was clicked.
    const gridmoor::TSettings& SettingsAtQuit() const { return settingsAtQuit_; }

signals:
    void Done();

private:
    enum class TMode { Running, Finishing, Unwinding };

    void Schedule();
    void Step();
    void Act(QWidget* top);
    void Check(const char* after);
    void Fail(const std::string& fault);
    void EndIfSettled();

    // Events on the main window while no box or popup is open.
    bool ActivateMainWindow();
    void ActOnWindow();
    void FinishOnWindow();
    void MouseEvent();
    void Press(QPoint at);
    void Release(QPoint at);
    void KeyEvent();
    void OpenMenu(QMenu* menu);

    // Popup lists: a menu of the menu bar, a combo box's list.
    void ActOnPopup(QWidget* popup);
    void ActOnMenu(QMenu* menu);
    void ActOnComboList(QComboBox* combo, QWidget* popup);
    void Escape(QWidget* popup, const char* kind);

    // Modal windows.
    void ActOnModal(QWidget* modal);
    void AnswerMessageBox(QMessageBox* box);
    static std::string BoxKind(QMessageBox* box);
    void ActOnOptions();
    void OptionsKey(Qt::Key key, const std::string& answer);
    void TypeIntoField();
    void ClickDialogButton(QWidget* window, const QString& caption, const std::string& box);
    void CancelFileDialog(QDialog* dialog);
    void CloseUnknown(QWidget* modal);

    QPoint RandomBoardPoint();
    QPoint BoardToWindow(QPoint board) const;
    QString RandomFieldText(int field);
    int Below(int n);
    bool Chance(double p);
    void Sent(const std::string& kind, const std::string& detail = {});
    void Observe();

    std::mt19937 random_;
    int64_t eventsToSend_;
    TMode mode_ = TMode::Running;
    bool finished_ = false;
    bool quitClicked_ = false;
    int64_t finishingSteps_ = 0;
    std::vector<QWidget*> acting_;  // the top window of each event of ours still being handled
    std::vector<Qt::MouseButton> held_;
    QPoint pressedAt_;  // where the last button went down, in board pixels
    QElapsedTimer listOpened_;
    int runLoopLevel_ = 1;  // event loops nested in the stream's loop are those of modal boxes
    int32_t lastMoveCount_ = 0;
    bool hintShownBefore_ = false;  // as the last check saw the record
    int32_t moveCountBefore_ = 0;
    int32_t lastOutcome_ = 0;
    int32_t lastRows_ = 0, lastCols_ = 0;
    std::deque<std::string> recent_;
    std::string failure_;
    gridmoor::TSettings settingsAtQuit_{};
    TMonkeyTally tally_;
};

}  // namespace gridmoor::monkey
