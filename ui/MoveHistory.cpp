#include "ui/MoveHistory.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <cassert>
#include <utility>

#include "game/Moves.h"
#include "ui/MenuItems.h"

namespace gridmoor {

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

}  // namespace

TMoveHistory::TMoveHistory(TMoveHistoryHost host) : host_(std::move(host)) {}

void TMoveHistory::CreateItems(QMenu* tools) {
    StepForward1 = AddItem(
        tools, "Step Forward", [this] { StepForward1Click(); },
        QKeySequence(Qt::SHIFT | Qt::Key_F3));
    UndoMove1 = AddItem(
        tools, "Undo Move", [this] { UndoMove1Click(); }, QKeySequence(Qt::CTRL | Qt::Key_Z));
    RedoMove1 = AddItem(
        tools, "Redo Move", [this] { RedoMove1Click(); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
}

bool TMoveHistory::CanRedo() const {
    return (IsHuman(0) || IsHuman(1)) && Game.Outcome == goPlaying && !redoList_.Empty();
}

// Step Forward's own rule: not while a computer is to move in a game that goes on.
bool TMoveHistory::CanStepForward() const {
    return IsHuman(Game.CurrentPlayer) && Game.Outcome == goPlaying && !redoList_.Empty();
}

void TMoveHistory::StepForward1Click() {
    if (!CanStepForward()) {
        return;
    }
    host_.PlayMove(redoList_.Next());
}

void TMoveHistory::UndoMove1Click() {
    if (!CanUndo()) {
        return;
    }
    host_.DropSearch();
    Game.HintShown = false;
    bool humanMoveGone = false;
    while (!humanMoveGone) {
        humanMoveGone = LastMoveWasHuman();
        redoList_.Push(Game.Moves[Game.MoveCount - 1]);
        TakeBack();
    }
    assert(DerivedStateMatchesBoard());
    host_.ShowPosition();
    UpdateMoveCommands();
}

void TMoveHistory::RedoMove1Click() {
    bool humanMovePlayed = false;
    while (!humanMovePlayed && CanRedo()) {
        humanMovePlayed = IsHuman(Game.CurrentPlayer);
        host_.PlayMove(redoList_.Next());
    }
}

void TMoveHistory::UpdateMoveCommands() {
    StepForward1->setEnabled(CanStepForward());
    UndoMove1->setEnabled(CanUndo());
    RedoMove1->setEnabled(CanRedo());
}

}  // namespace gridmoor
