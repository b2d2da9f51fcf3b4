// Tools → Review Game...: a window beside the main one that lists the game's
// moves with the strong level's verdict of each, every position searched in
// turn on a thread of its own, and names the moves that changed the verdict
// most. Choosing a row shows the position after that move on the board,
// walking there through Step Back's and Step Forward's list; no seat changes
// and no computer seat moves while the review is open, and closing it walks
// back to the position where it opened. The review only looks: a game that
// another command changed is left as it is, and the review closes.
#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "game/GameState.h"
#include "levels/MoveVerdict.h"
#include "search/Searcher.h"
#include "ui/GameReviewSearch.h"

class QAction;
class QLabel;
class QListWidget;
class QString;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

namespace gridmoor {

// What the review needs of the window.
struct TGameReviewHost {
    QWidget* Window = nullptr;  // the main window, which the review stands beside
    QMenu* Tools = nullptr;     // the menu its item goes to
    // While held, no computer seat moves and no search of the strong level's runs.
    std::function<void(bool held)> HoldTurns;
    // Step Back's and Step Forward's list: a move taken back, and one played again.
    std::function<void(TCellPos cell)> MoveTakenBack;
    std::function<void(TCellPos cell)> MovePlayed;
    // The opening's stones, which Undo stops at, as found and as given back.
    std::function<int32_t()> OpeningStones;
    std::function<void(int32_t stones)> KeepOpening;
    // After the position changed: the picture, the status line and the move commands.
    std::function<void()> ShowPosition;
};

class TGameReview {
public:
    // "Review Game...", added to the Tools menu, enabled whenever it opens on a game with moves.
    explicit TGameReview(TGameReviewHost host);
    ~TGameReview();

    void ReviewGame1Click();
    bool Open() const { return open_; }
    // Whether every position has been searched, or the searches were cancelled.
    bool Ended() const { return open_ && ended_; }
    // The position after the move in `row`, shown as a click on the row shows it.
    void ShowMove(int row);
    // The row of the first marked move, if any, chosen and its position shown.
    void ShowFirstMark();

    // Each position's search: a fixed time, and the words' explanations.
    TSearchLimits Limits{.TimeMs = 300, .Explains = true};
    // Moves named as those that changed the verdict most, at most.
    static constexpr int32_t MostMarks = 3;

    QAction* ReviewGame1 = nullptr;
    // The window and its parts.
    QWidget* Review1 = nullptr;
    QListWidget* Moves1 = nullptr;  // a row a move, the first move first
    QLabel* Marks1 = nullptr;
    QProgressBar* Progress1 = nullptr;
    QPushButton* Cancel1 = nullptr;

private:
    void CreateWindow();
    void Fill();
    void Poll();
    void ShowRows(const std::vector<TPositionFinding>& before);
    void MarkRow(int32_t move, const QString& mark);
    void ShowMarks();
    void StepTo(int32_t moves);
    bool GameIsReviewed() const;
    void Closed();

    TGameReviewHost host_;
    QTimer* poll_ = nullptr;
    bool open_ = false;
    std::unique_ptr<TSearchPosition> game_;  // the game as the review found it
    int32_t outcome_ = goPlaying;
    bool hintShown_ = false;
    int32_t lastMaxRun_ = 0;
    int32_t openingStones_ = 0;
    std::vector<TPositionFinding> findings_;  // the positions, the empty board first
    std::vector<int32_t> marked_;             // the moves marked, in the order played
    bool ended_ = false;
    TGameReviewSearch search_;
};

}  // namespace gridmoor
