// What the board can show besides the game, each choice kept in Qt's settings
// store: the threats of the player to move (in Tools), the move numbers, the
// coordinates, the zoom and the note on a dead board (in View).
#pragma once

#include <functional>

#include "ui/ThreatMarks.h"

class QAction;
class QMenu;
class QPainter;
class QWidget;

namespace gridmoor {

class TBoardCoordinates;
class TDeadBoardNotice;

// What the view marks need of the window.
struct TViewMarksHost {
    // The main window, whose frame and screen decide which zooms fit.
    QWidget* Window = nullptr;
    // The heights of the menu bar and the status line, above and below the board.
    std::function<int()> BarsHeight;
    // The window fitted to the board at the zoom to use, and the picture rendered again.
    std::function<void()> Refit;
};

class TViewMarks {
public:
    explicit TViewMarks(TViewMarksHost host);

    // "Show Threats", added to `tools`.
    void CreateThreatsItem(QMenu* tools);
    // "Move Numbers", "Coordinates", "Zoom" and "Dead-Board Notice", added to `view`; every
    // item is off until chosen.
    void CreateViewItems(QMenu* view);
    // The frame that holds the board and its coordinates, for the window's central widget.
    QWidget* FrameBoard(QWidget* board);
    // The frame fitted around the board at the zoom in use, after the board was sized.
    void FitBoardFrame();
    // The board the marks are drawn over and the notice shows on.
    void AttachBoard(QWidget* board);
    // The choices as the settings store keeps them.
    void RestoreViewChoices();

    void ShowThreats1Click();
    void MoveNumbers1Click();
    // The window grows by the coordinates' margin, or shrinks back.
    void Coordinates1Click();
    // The window refitted, and the picture, which refitting clears, rendered again.
    void ZoomClick(int zoom);
    void DeadBoardNotice1Click();

    // The zoom chosen, or the largest smaller one that fits; 1x always does.
    int ZoomToUse() const;
    // Only the zooms whose window fits the screen are offered; the one in use is checked.
    void OfferZooms();

    // What the choices draw over the board picture at paint time, in
    // board-picture pixels; the keyboard cursor comes after.
    void PaintOverBoard(QPainter& canvas);
    // The dead-board notice after each rendering, and at a new game.
    void Rendered();
    void NewGame();

    QAction* ShowThreats1 = nullptr;
    QAction* MoveNumbers1 = nullptr;
    QAction* Coordinates1 = nullptr;
    QMenu* Zoom1 = nullptr;
    QAction* ZoomItems1[3] = {};  // 1x, 2x, 3x
    QAction* DeadBoardNotice1 = nullptr;

private:
    bool ZoomFits(int zoom) const;

    TViewMarksHost host_;
    QWidget* board_ = nullptr;
    TThreatMarks threatMarks_;
    TDeadBoardNotice* deadBoard_ = nullptr;
    TBoardCoordinates* coordinates_ = nullptr;
};

}  // namespace gridmoor
