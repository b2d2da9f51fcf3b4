// The flow of turns: mouse on the board, the computer's moves on the timer,
// the Tools commands, the result announcement and "Quit".
#include <QStatusBar>

#include <cassert>

#include "game/GameState.h"
#include "game/Moves.h"
#include "levels/Level.h"
#include "levels/LevelMove.h"
#include "platform/MessageBoxes.h"
#include "platform/StatusLine.h"
#include "ui/HintReason.h"
#include "ui/KeyboardCursor.h"
#include "ui/SeatToMove.h"
#include "ui/TilePictures.h"
#include "ui/Unit1.h"

using namespace gridmoor;

namespace {

bool BothSeatsComputers() { return Game.PlayerType[0] != ptHuman && Game.PlayerType[1] != ptHuman; }

}  // namespace

// Held-button state for the moves that follow: while MouseDown is set, each mouse move redraws the
// board picture, and the release clears it.
void TForm1::PaintBox1MouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    Game.MouseDown = true;
    Game.MouseX = X;
    Game.MouseY = Y;
    MakeBMPExecute(nullptr);
}

void TForm1::PaintBox1MouseMove(QObject*, Qt::KeyboardModifiers, int X, int Y) {
    Game.MouseX = X;
    Game.MouseY = Y;
    if (Game.MouseDown) {
        MakeBMPExecute(nullptr);
    }
}

void TForm1::PaintBox1MouseUp(QObject*, Qt::MouseButton Button, Qt::KeyboardModifiers, int X,
                              int Y) {
    Game.MouseDown = false;
    Game.MouseX = X;
    Game.MouseY = Y;
    // Integer division turns pixels into a cell: with 16-pixel tiles, X = 37 and Y = 20 give
    // column 2, row 1.
    ReleaseOnBoard(Button == Qt::LeftButton, Y / TileSize, X / TileSize);
}

void TForm1::ReleaseOnBoard(bool leftButton, int32_t row, int32_t col) {
    if (leftButton) {
        HumanMove(row, col);
    }
    MakeBMPExecute(nullptr);
    // With two computers playing, a release of any button offers to stop the game, since HumanMove
    // has nothing to accept.
    if (BothSeatsComputers() && Game.Outcome == goPlaying) {
        const int32_t remembered[2] = {Game.PlayerType[0], Game.PlayerType[1]};
        // Both seats are human while the box is open, so a timer tick that arrives meanwhile finds
        // no computer to move and the game waits.
        Game.PlayerType[0] = ptHuman;
        Game.PlayerType[1] = ptHuman;
        // Only No gives the seats back; any other answer leaves both human, and their strong flags
        // must go too.
        if (MessageDlg(QStringLiteral("Stop game ?"), mtConfirmation, mbYesNo) == mrNo) {
            Game.PlayerType[0] = remembered[0];
            Game.PlayerType[1] = remembered[1];
        } else {
            StrongLevel1->ClearSeat(0);
            StrongLevel1->ClearSeat(1);
            StrongLevel1->StopThinking();
        }
        MoveHistory1->UpdateMoveCommands();
    }
}

void TForm1::Timer1Timer(QObject*) {
    // A tick can arrive while an earlier one is still at work, for instance under the result box
    // that ComputerMove opens; it must not start a second move.
    if (Game.Busy) {
        return;
    }
    Game.Busy = true;
    if (!HumanToMove() && Game.Outcome == goPlaying) {
        // The strong level searches on its own thread and is polled here tick by tick, while the
        // other levels compute and play their move within this one tick.
        if (StrongLevel1->ToMove()) {
            StrongLevel1->Turn();
        } else {
            SetSimpleText(StatusBar1, ThinkingText);
            TLevelPlayer player;
            player.Level = LevelOfSeat(Game.PlayerType[Game.CurrentPlayer]);
            const TCellPos cell = LevelMove(player);
            ComputerMove(cell.Row, cell.Col);
        }
    } else {
        StrongLevel1->HintTurn();
    }
    Analysis1->Tick();
    Game.Busy = false;
}

void TForm1::HumanMove(int32_t row, int32_t col) {
    // IsInside comes before the board is read, because a click or key may name a cell outside the
    // array.
    if (Game.Outcome != goPlaying || !HumanToMove() || !IsInside(row, col) ||
        Game.Board[row][col] != tileEmpty) {
        return;
    }
    PlayMove(row, col);
}

void TForm1::ComputerMove(int32_t row, int32_t col) {
    if (Game.Outcome != goPlaying) {
        return;
    }
    PlayMove(row, col);
}

// What every real move does once its entry has accepted it.
void TForm1::PlayMove(int32_t row, int32_t col) {
    StrongLevel1->DropSearch();  // a strong hint for the position that is going
    // The history hears of the move before PlaceTile changes the board and the move count.
    MoveHistory1->MovePlayed({row, col});
    Game.HintShown = false;
    PlaceTile(row, col);
    assert(DerivedStateMatchesBoard());
    KeyboardCursor1->Follow({row, col});
    MakeBMPExecute(nullptr);
    SS_ShowNextPlayerExecute(nullptr);
    MoveHistory1->UpdateMoveCommands();
    // Last, because the message box holds up this call: the picture and the move commands are
    // already those of the final position.
    ShowResult();
}

// The result of a finished game: the winner is the player who made the last move.
QString TForm1::ResultText() const {
    // The turn has passed on by now: if player 0 made the winning move, CurrentPlayer is 1 and 1 ^
    // 1 names player 0.
    return Game.Outcome == goWon ? PlayerName(Game.CurrentPlayer ^ 1) + QStringLiteral(" wins !")
                                 : QStringLiteral("It's a draw!");
}

void TForm1::ShowResult() {
    if (Game.Outcome == goPlaying) {
        return;
    }
    const QString text = ResultText();
    SetSimpleText(StatusBar1, text);
    MessageDlg(text, mtInformation, mbOK);
}

void TForm1::StepBack1Click(QObject*) {
    // Refused while a computer is to move in a running game; a finished game can be stepped back
    // whoever is next.
    if (!HumanToMove() && Game.Outcome == goPlaying) {
        return;
    }
    if (Game.MoveCount == 0) {
        return;
    }
    StrongLevel1->DropSearch();
    Game.HintShown = false;
    // Read before TakeBack shortens the list: after 5 moves the last one is Moves[4].
    MoveHistory1->MoveTakenBack(Game.Moves[Game.MoveCount - 1]);
    TakeBack();
    assert(DerivedStateMatchesBoard());
    // The player whose move was taken back is to move again; left to a computer, the seat would be
    // played anew at the next tick.
    Game.PlayerType[Game.CurrentPlayer] = ptHuman;
    StrongLevel1->ClearSeat(Game.CurrentPlayer);
    MakeBMPExecute(nullptr);
    SS_ShowNextPlayerExecute(nullptr);
    MoveHistory1->UpdateMoveCommands();
}

void TForm1::Hint1Click(QObject*) {
    if (!HumanToMove() || Game.Outcome != goPlaying || Game.HintType == htNone) {
        return;
    }
    StrongLevel1->DropSearch();  // the newer hint replaces a strong one on its way
    SetSimpleText(StatusBar1, ThinkingText);
    TLevelPlayer hint;
    hint.Level = LevelOfSeat(Game.HintType);
    Game.HintCell = LevelMove(hint, &HintReason);
    Game.HintShown = true;
    // Also puts the player's name back in the status line, over the thinking text.
    ShowHint();
}

void TForm1::ShowHint() {
    KeyboardCursor1->Follow(Game.HintCell);
    SS_ShowNextPlayerExecute(nullptr);
    MakeBMPExecute(nullptr);
}

void TForm1::SwitchtoCOM11Click(QObject*) { SwitchToLevel(TLevel::COM1); }

void TForm1::SwitchtoCOM21Click(QObject*) { SwitchToLevel(TLevel::COM2); }

// A person's seat to move goes to the computer level `level`.
void TForm1::SwitchToLevel(TLevel level) {
    if (!HumanToMove()) {
        return;
    }
    StrongLevel1->StopThinking();  // a strong hint for the human
    Game.PlayerType[Game.CurrentPlayer] = PlayerTypeOf(level);
    // Called for every level, so that switching to COM2 clears an old strong flag instead of
    // leaving the seat strong.
    StrongLevel1->SetSeat(Game.CurrentPlayer, level == TLevel::Strong);
    MoveHistory1->UpdateMoveCommands();
}

void TForm1::Quit1Click(QObject*) { close(); }
