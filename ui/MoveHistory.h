// Step Forward, and Undo and Redo as players of the genre know them: against a
// computer, Undo takes back the player's move and the computer's reply together,
// and neither command ever changes a seat. All three walk the list of moves Step
// Back took back, and their items are enabled only where they can do anything.
#pragma once

#include <functional>

#include "game/GameState.h"
#include "ui/RedoList.h"

class QAction;
class QMenu;

namespace gridmoor {

// What the move history needs of the window.
struct TMoveHistoryHost {
    // A real move, played as the turn flow plays every move.
    std::function<void(TCellPos cell)> PlayMove;
    // Before moves are taken back: a search of the strong level's was for the position that goes.
    std::function<void()> DropSearch;
    // After moves were taken back: the picture and the player to move.
    std::function<void()> ShowPosition;
};

class TMoveHistory {
public:
    explicit TMoveHistory(TMoveHistoryHost host);

    // Step Forward, Undo Move and Redo Move, added to `tools` in that order.
    void CreateItems(QMenu* tools);

    // Plays again the move Step Back took back last, as a real move; the seats stay as they are.
    void StepForward1Click();
    void UndoMove1Click();
    // Each move played again is a real move, announced as the first time.
    void RedoMove1Click();
    // Enables each item where it can do anything now.
    void UpdateMoveCommands();

    // What the turn flow tells the list of moves taken back. Step Back may take the opening's
    // stones back too: what it takes back is no longer the opening's.
    void MovePlayed(TCellPos cell) { redoList_.Played(cell); }
    void MoveTakenBack(TCellPos cell);
    void NewGame();
    // The game starts from the first `stones` moves on the board, an opening Undo stops at.
    void KeepOpening(int32_t stones);
    int32_t OpeningStones() const { return openingStones_; }

    QAction* StepForward1 = nullptr;
    QAction* UndoMove1 = nullptr;
    QAction* RedoMove1 = nullptr;

private:
    bool CanRedo() const;
    bool CanStepForward() const;

    TMoveHistoryHost host_;
    TRedoList redoList_;         // the moves Step Back took back, newest on top
    int32_t openingStones_ = 0;  // the moves Undo never takes back
};

}  // namespace gridmoor
