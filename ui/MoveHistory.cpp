#include "ui/MoveHistory.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <algorithm>
#include <cassert>
#include <utility>

#include "game/Moves.h"
#include "ui/MenuItems.h"

namespace gridmoor {

namespace {

bool IsHuman(int32_t player) { return Game.PlayerType[player] == ptHuman; }

// Players alternate and player 0 makes the even moves.
int32_t MoverOf(int32_t move) { return move % 2; }

// Whether the move `back` moves before the last is a human seat's, and not one of the first
// `kept` moves of the game.
bool HumanMoveBack(int32_t back, int32_t kept) {
    const int32_t move = Game.MoveCount - 1 - back;
    return move >= kept && IsHuman(MoverOf(move));
}

// One of the last two moves after the opening, if any, is a human seat's when any seat is.
bool CanUndo(int32_t opening) { return HumanMoveBack(0, opening) || HumanMoveBack(1, opening); }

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
    if (!CanUndo(openingStones_)) {
        return;
    }
    host_.DropSearch();
    Game.HintShown = false;
    bool humanMoveGone = false;
    while (!humanMoveGone && Game.MoveCount > openingStones_) {
        humanMoveGone = HumanMoveBack(0, openingStones_);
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

void TMoveHistory::MoveTakenBack(TCellPos cell) {
    redoList_.Push(cell);
    openingStones_ = std::min(openingStones_, Game.MoveCount - 1);
}

void TMoveHistory::NewGame() {
    redoList_.Clear();
    openingStones_ = 0;
}

void TMoveHistory::KeepOpening(int32_t stones) {
    openingStones_ = stones;
    UpdateMoveCommands();
}

void TMoveHistory::UpdateMoveCommands() {
    StepForward1->setEnabled(CanStepForward());
    UndoMove1->setEnabled(CanUndo(openingStones_));
    RedoMove1->setEnabled(CanRedo());
}

}  // namespace gridmoor
