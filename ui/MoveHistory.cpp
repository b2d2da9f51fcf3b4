// Step Forward, and Undo and Redo as players of the genre know them: against a
// computer, Undo takes back the player's move and the computer's reply together,
// and neither command ever changes a seat. All three walk the list of moves Step
// Back took back, and their items are enabled only where they can do anything.
#include <QAction>

#include <cassert>

#include "game/GameState.h"
#include "game/Moves.h"
#include "ui/Unit1.h"

using namespace gridmoor;

namespace {

bool IsHuman(int32_t player) { return Game.PlayerType[player] == ptHuman; }

// Players alternate and player 0 makes the even moves.
int32_t MoverOf(int32_t move) { return move % 2; }

bool LastMoveWasHuman() { return Game.MoveCount >= 1 && IsHuman(MoverOf(Game.MoveCount - 1)); }

// One of the last two moves, if any, is a human seat's when any seat is.
bool HumanMoveOnBoard() {
    return LastMoveWasHuman() || (Game.MoveCount >= 2 && IsHuman(MoverOf(Game.MoveCount - 2)));
}

bool CanUndo() { return HumanMoveOnBoard(); }

bool CanRedo() {
    return (IsHuman(0) || IsHuman(1)) && Game.Outcome == goPlaying && !RedoList.Empty();
}

// Step Forward's own rule: not while a computer is to move in a game that goes on.
bool CanStepForward() {
    return IsHuman(Game.CurrentPlayer) && Game.Outcome == goPlaying && !RedoList.Empty();
}

}  // namespace

// Plays again the move Step Back took back last, as a real move; the seats stay as they are.
void TForm1::StepForward1Click(QObject*) {
    if (!CanStepForward()) {
        return;
    }
    const TCellPos cell = RedoList.Next();
    PlayMove(cell.Row, cell.Col);
}

void TForm1::UndoMove1Click(QObject*) {
    if (!CanUndo()) {
        return;
    }
    DropStrongSearch();  // the strong level's, for the position that goes
    Game.HintShown = false;
    bool humanMoveGone = false;
    while (!humanMoveGone) {
        humanMoveGone = LastMoveWasHuman();
        RedoList.Push(Game.Moves[Game.MoveCount - 1]);
        TakeBack();
    }
    assert(DerivedStateMatchesBoard());
    MakeBMPExecute(nullptr);
    SS_ShowNextPlayerExecute(nullptr);
    UpdateMoveCommands();
}

// Each move played again is a real move, announced as the first time.
void TForm1::RedoMove1Click(QObject*) {
    bool humanMovePlayed = false;
    while (!humanMovePlayed && CanRedo()) {
        humanMovePlayed = IsHuman(Game.CurrentPlayer);
        const TCellPos cell = RedoList.Next();
        PlayMove(cell.Row, cell.Col);
    }
}

void TForm1::UpdateMoveCommands() {
    StepForward1->setEnabled(CanStepForward());
    UndoMove1->setEnabled(CanUndo());
    RedoMove1->setEnabled(CanRedo());
}
