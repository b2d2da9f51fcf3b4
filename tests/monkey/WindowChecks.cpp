#include "tests/monkey/WindowChecks.h"

#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>

#include "game/GameState.h"
#include "platform/PaintBox.h"
#include "platform/StatusLine.h"
#include "tools/Invariants.h"
#include "ui/AnalysisLine.h"
#include "ui/TilePictures.h"
#include "ui/Unit1.h"

namespace gridmoor::monkey {

namespace {

std::string Text(const QSize& size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

QSize BoardSize() { return {Game.SizeX * TileSize, Game.SizeY * TileSize}; }

std::string SizeFault(const char* what, const QSize& size) {
    if (size == BoardSize()) return {};
    return std::string(what) + " is " + Text(size) + ", the board " + Text(BoardSize());
}

// The main window's client area holds the menu bar, the board and the status line, no more.
std::string WindowSizeFault() {
    const QSize expected(BoardSize().width(), Form1->MainMenu1->height() + BoardSize().height() +
                                                  Form1->StatusBar1->height());
    if (Form1->size() == expected) return {};
    return "the main window is " + Text(Form1->size()) + ", menu, board and status line " +
           Text(expected);
}

QString TileNameOf(int32_t player) { return TileName[TileOf(player) - tileCross]; }

// Between events the status line names the player to move, or the result;
// while the strong level thinks, it says so.
QString ExpectedStatus() {
    if (Form1->StrongLevel()->Thinking()) return ThinkingText;
    switch (Game.Outcome) {
        case goWon: return TileNameOf(Game.CurrentPlayer ^ 1) + QStringLiteral(" wins !");
        case goDrawn: return QStringLiteral("It's a draw!");
        default: return TileNameOf(Game.CurrentPlayer) + QStringLiteral(" to play !");
    }
}

std::string StatusFault() {
    const QString shown = SimpleText(Form1->StatusBar1);
    if (shown == ExpectedStatus()) return {};
    return "the status line reads \"" + shown.toStdString() + "\" instead of \"" +
           ExpectedStatus().toStdString() + "\"";
}

// A hint marks an empty cell of a game in play: every move, "Step Back" and "New" remove it.
std::string HintFault() {
    if (!Game.HintShown) return {};
    const TCellPos cell = Game.HintCell;
    if (Game.Outcome != goPlaying) return "a hint is shown after the end of the game";
    if (!IsInside(cell.Row, cell.Col) || Game.Board[cell.Row][cell.Col] != tileEmpty) {
        return "the hint marks a cell that is not an empty cell of the board";
    }
    return {};
}

// Busy is only ever seen set from inside the event loop of a box that a
// tick opened; the timer runs at 10 ms from start-up to shut-down, but while
// a review of the game holds the turns.
std::string TimerFault(bool insideBox) {
    if (Game.Busy && !insideBox) return "Busy is set outside every box";
    const bool held = Form1->GameReview1->Open();
    if (Form1->Timer1->isActive() == held || Form1->Timer1->interval() != 10) {
        return "Timer1 is not running at 10 ms";
    }
    return {};
}

}  // namespace

std::string FirstWindowFault(bool insideBox) {
    if (const char* broken = FirstBrokenInvariant()) return broken;
    for (const std::string& fault : {SizeFault("PaintBox1", Form1->PaintBox1->size()),
                                     SizeFault("BackBuffer", BackBuffer.size()), WindowSizeFault(),
                                     StatusFault(), HintFault(), TimerFault(insideBox)}) {
        if (!fault.empty()) return fault;
    }
    return {};
}

std::string StaleHintFault(bool shownBefore, int moveCountBefore) {
    if (shownBefore && Game.HintShown && Game.MoveCount != moveCountBefore) {
        return "the hint is still shown after the tiles on the board changed";
    }
    return {};
}

std::string PictureFault() {
    const QImage last = BackBuffer;  // shares the pixels until the next rendering writes
    Form1->MakeBMPExecute(nullptr);
    if (BackBuffer != last)
        return "the board picture is not a rendering of the record as it is now";
    const QImage onScreen = Form1->PaintBox1->grab().toImage().convertToFormat(BackBuffer.format());
    QImage expected = BackBuffer.copy();
    {
        QPainter canvas(&expected);
        Form1->ViewMarks()->PaintOverBoard(canvas);
        PaintAnalysisLine(canvas);
    }
    if (onScreen != expected) return "the screen does not show the last rendering of the board";
    return {};
}

}  // namespace gridmoor::monkey
