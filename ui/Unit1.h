// The main window: menu, board, status line and the 10 ms timer.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <memory>

#include "levels/Level.h"
#include "ui/Analysis.h"
#include "ui/GameFiles.h"
#include "ui/GameReview.h"
#include "ui/MoveHistory.h"
#include "ui/OpeningGame.h"
#include "ui/StrongLevel.h"
#include "ui/TurnTexts.h"
#include "ui/ViewMarks.h"

class QAction;
class QCloseEvent;
class QEvent;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTimer;

namespace gridmoor {
class TIniFile;
class TBoardAccessibility;
class TKeyboardCursor;
class TPaintBox;
class TImageList;
}  // namespace gridmoor

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Builds the form as designed; the application object then raises its
    // create event (DoCreate), and the destructor raises its destroy event.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;
    void DoCreate();

    // Components, in the form's order of declaration.
    QMenuBar* MainMenu1 = nullptr;
    QMenu* Game1 = nullptr;
    QAction* New1 = nullptr;
    QAction* Quit1 = nullptr;
    gridmoor::TPaintBox* PaintBox1 = nullptr;
    gridmoor::TImageList* ImageList1 = nullptr;
    QMenu* N1 = nullptr;
    QAction* About1 = nullptr;
    QObject* ActionList1 = nullptr;
    QAction* MakeBMP = nullptr;
    QAction* Options1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QMenu* Tools1 = nullptr;
    QAction* StepBack1 = nullptr;
    QAction* Hint1 = nullptr;
    QTimer* Timer1 = nullptr;
    QAction* SwitchtoCOM11 = nullptr;
    QAction* SwitchtoCOM21 = nullptr;
    QAction* SetClientDim = nullptr;
    QAction* SS_ShowNextPlayer = nullptr;
    // Keyboard play (KeyboardCursor.cpp) and the board's face for assistive
    // technology (BoardAccessibility.cpp).
    gridmoor::TKeyboardCursor* KeyboardCursor1 = nullptr;
    // The menu of what the board can show besides the game (ViewMarks.h).
    QMenu* View1 = nullptr;
    gridmoor::TBoardAccessibility* BoardAccessibility1 = nullptr;

    // The features added to the original game, each in a room of its own.
    gridmoor::TGameFiles* GameFiles() const { return GameFiles1.get(); }
    gridmoor::TMoveHistory* MoveHistory() const { return MoveHistory1.get(); }
    gridmoor::TOpeningGame* OpeningGame() const { return OpeningGame1.get(); }
    gridmoor::TStrongLevel* StrongLevel() const { return StrongLevel1.get(); }
    gridmoor::TViewMarks* ViewMarks() const { return ViewMarks1.get(); }
    gridmoor::TAnalysis* Analysis() const { return Analysis1.get(); }
    // Tools → Review Game..., made with the Tools menu.
    std::unique_ptr<gridmoor::TGameReview> GameReview1;

    // Event handlers, grouped by the file that defines them; the sender is ignored everywhere.

    // Unit1.cpp: the window's life, "New", the window fitted to the board, the player to move.
    void FormCreate(QObject* Sender);
    void FormDestroy(QObject* Sender);
    void New1Click(QObject* Sender);
    void SetClientDimExecute(QObject* Sender);
    void SS_ShowNextPlayerExecute(QObject* Sender);

    // BoardPicture.cpp: the board picture and its painting.
    void MakeBMPExecute(QObject* Sender);
    void PaintBox1Paint(QObject* Sender);

    // TurnFlow.cpp: the mouse on the board, the timer, the Tools menu and Quit.
    void PaintBox1MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                            int X, int Y);
    void PaintBox1MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void PaintBox1MouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                          int X, int Y);
    void Timer1Timer(QObject* Sender);
    void StepBack1Click(QObject* Sender);
    void Hint1Click(QObject* Sender);
    void SwitchtoCOM11Click(QObject* Sender);
    void SwitchtoCOM21Click(QObject* Sender);
    void Quit1Click(QObject* Sender);

    // OptionsCommand.cpp: the commands that show the two dialogs.
    void Options1Click(QObject* Sender);
    void About1Click(QObject* Sender);

    // TurnFlow.cpp: the move entries of the turn flow and the result announcement.
    void HumanMove(int32_t row, int32_t col);
    void ComputerMove(int32_t row, int32_t col);
    void ShowResult();
    // What a button release on the cell (row, col) does after the mouse fields are set;
    // the keyboard's Space and Enter use it as a left-button release.
    void ReleaseOnBoard(bool leftButton, int32_t row, int32_t col);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<gridmoor::TGameFiles> GameFiles1;      // records in files, on the clipboard
    std::unique_ptr<gridmoor::TMoveHistory> MoveHistory1;  // Step Forward, Undo and Redo
    std::unique_ptr<gridmoor::TOpeningGame> OpeningGame1;  // New from an Opening
    std::unique_ptr<gridmoor::TStrongLevel> StrongLevel1;  // its seats, hint, time and search
    std::unique_ptr<gridmoor::TViewMarks> ViewMarks1;      // threats, numbers, zoom, notice
    std::unique_ptr<gridmoor::TAnalysis> Analysis1;        // the strong level on the position

    void PlayMove(int32_t row, int32_t col);     // TurnFlow.cpp
    void ShowHint();                             // TurnFlow.cpp: the hint in Game.HintCell
    void SwitchToLevel(gridmoor::TLevel level);  // TurnFlow.cpp
    QString ResultText() const;                  // TurnFlow.cpp
    // Unit1.cpp: a game that a record loaded, shown as a new game is, and the position in Game.
    void ShowLoadedGame();
    void ShowPosition();
    // FormDesign.cpp: the form as designed, and its features wired to it.
    void CreateRooms();
    void CreateMenu();
    void CreateActions();
    void CreateViewMenu();
    void ConnectBoardEvents();
};

extern TForm1* Form1;

// Objects that live exactly as long as the main window.
extern QImage TileBitmap[4];
extern QImage BackBuffer;
extern std::unique_ptr<gridmoor::TIniFile> IniFile;
