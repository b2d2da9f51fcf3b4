// The strong level in the window: the seats it plays, its hint, its time per
// move, and its search on a thread of its own. The search is handed a copy of
// the moves and never sees Game; the tick that finds it done plays its move
// through ComputerMove, as every computer move is played.
#include "ui/StrongLevel.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStringList>
#include <cassert>

#include "ai/SearchPosition.h"
#include "game/GameState.h"
#include "platform/Dispatch.h"
#include "platform/PaintBox.h"
#include "platform/StatusLine.h"
#include "search/TimeManager.h"
#include "ui/BoardAccessibility.h"
#include "ui/HintReason.h"
#include "ui/KeyboardCursor.h"
#include "ui/Preferences.h"
#include "ui/SeatToMove.h"
#include "ui/Unit1.h"

namespace gridmoor {

// The menu's time is the turn, as a manager's timeout_turn is the engine's.
std::function<TSearchLimits(int64_t moveMs)> StrongLimits = [](int64_t moveMs) {
    TTimeManager time;
    time.SetTurnMs(moveMs);
    const TMoveTime moveTime = time.ForMove(Game.SizeX * Game.SizeY - Game.MoveCount);
    return TSearchLimits{moveTime.MaximumMs, 0, 0, moveTime.OptimumMs};
};

}  // namespace gridmoor

using namespace gridmoor;

namespace {

const QString SeatKeys[2] = {QStringLiteral("Strong/Seat0"), QStringLiteral("Strong/Seat1")};
const QString MoveTimeKey = QStringLiteral("Strong/MoveMs");

// A time the menu offers; anything else stored reads as the default.
int64_t StoredMoveMs() {
    const int64_t stored = Preference(MoveTimeKey, qint64(DefaultStrongMoveMs)).toLongLong();
    for (int64_t offered : StrongMoveTimes) {
        if (stored == offered) return stored;
    }
    return DefaultStrongMoveMs;
}

QString MoveTimeCaption(int64_t moveMs) {
    return QString::number(double(moveMs) / 1000.0) + QStringLiteral(" s");
}

// Whether the search's position is the game's, as it always is: every command
// that changes the position drops the search first.
[[maybe_unused]] bool IsGamePosition(const TSearchPosition& position) {
    if (position.MoveCount != Game.MoveCount || position.Rows != Game.SizeY ||
        position.Cols != Game.SizeX || position.ConnectLength != Game.ConnectLength) {
        return false;
    }
    for (int32_t i = 0; i < Game.MoveCount; ++i) {
        if (position.Moves[i] != TSearchMove{Game.Moves[i].Row, Game.Moves[i].Col}) return false;
    }
    return true;
}

TCellPos CellOf(const TSearchResult& result) { return {result.Move.Row, result.Move.Col}; }

TBoardAccessibility* AccessibilityOf(QWidget* board) {
    return board->findChild<TBoardAccessibility*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

void TForm1::CreateStrongItems() {
    StrongLevel1 = std::make_unique<TStrongLevel>();
    StrongLevel1->MoveMs = StoredMoveMs();
    auto* times = new QActionGroup(StrongTime1);
    for (int64_t moveMs : StrongMoveTimes) {
        QAction* item = StrongTime1->addAction(MoveTimeCaption(moveMs));
        item->setCheckable(true);
        item->setChecked(moveMs == StrongLevel1->MoveMs);
        times->addAction(item);
        connect(item, &QAction::triggered, StrongTime1,
                Dispatch([this, item, moveMs] { StrongTimeClick(item, moveMs); }));
    }
    StrongSeats1 = new QLabel(MainMenu1);
    StrongSeats1->setObjectName(QStringLiteral("StrongSeats1"));
    StrongSeats1->setContentsMargins(4, 0, 4, 0);
    StrongSeats1->setToolTip(QStringLiteral("The seats the strong level plays"));
    MainMenu1->setCornerWidget(StrongSeats1, Qt::TopRightCorner);
    StrongSeats1->hide();
}

bool TForm1::StrongPlays(int32_t player) const {
    return StrongLevel1->Flag[player] && Game.PlayerType[player] == ptCOM2;
}

bool TForm1::StrongThinking() const { return StrongLevel1->Search.Running(); }

bool TForm1::StrongToMove() const { return StrongPlays(Game.CurrentPlayer); }

// A flag left on a seat that is not COM2 is kept: it applies only once the
// seat is COM2 again, and every command that makes it so clears it first.
void TForm1::ReadStrongSeats() {
    for (int32_t player = 0; player < 2; ++player) {
        StrongLevel1->Flag[player] = Preference(SeatKeys[player], false).toBool();
    }
    ShowStrongSeats();
}

// Only what changed, so that a player who never chose the strong level finds no store made.
void TForm1::WriteStrongSeats() const {
    for (int32_t player = 0; player < 2; ++player) {
        if (Preference(SeatKeys[player], false).toBool() != StrongLevel1->Flag[player]) {
            SetPreference(SeatKeys[player], StrongLevel1->Flag[player]);
        }
    }
}

void TForm1::ClearStrongSeat(int32_t player) {
    StrongLevel1->Flag[player] = false;
    ShowStrongSeats();
}

// Beside the menu bar, by the tiles of the seats, as the status line names players.
void TForm1::ShowStrongSeats() {
    QStringList seats;
    for (int32_t player = 0; player < 2; ++player) {
        if (StrongPlays(player)) seats << TileName[TileOf(player) - tileCross];
    }
    StrongSeats1->setText(QStringLiteral("Strong: ") + seats.join(QStringLiteral(", ")));
    StrongSeats1->setVisible(!seats.isEmpty());
}

void TForm1::SwitchtoStrong1Click(QObject*) {
    if (!HumanToMove()) {
        return;
    }
    StopStrongThinking();  // a strong hint for the human
    Game.PlayerType[Game.CurrentPlayer] = ptCOM2;
    StrongLevel1->Flag[Game.CurrentPlayer] = true;
    ShowStrongSeats();
    MoveHistory1->UpdateMoveCommands();
}

// As Hint, with the strong level in place of the hint level; a hint on its
// way is not asked for again.
void TForm1::StrongHint1Click(QObject*) {
    if (!HumanToMove() || Game.Outcome != goPlaying || Game.HintType == htNone) {
        return;
    }
    if (StrongLevel1->Search.Running()) {
        return;
    }
    SetSimpleText(StatusBar1, ThinkingText);
    StartStrongSearch(true);
}

// The next search takes the new time; one under way keeps its own.
void TForm1::StrongTimeClick(QObject*, int64_t moveMs) {
    StrongLevel1->MoveMs = moveMs;
    SetPreference(MoveTimeKey, qint64(moveMs));
}

// The tick of a strong seat to move: it starts the search, and the tick that
// finds it done plays its move. A closed window starts none.
void TForm1::StrongTurn() {
    TStrongSearch& search = StrongLevel1->Search;
    if (!search.Running()) {
        if (isVisible()) {
            SetSimpleText(StatusBar1, ThinkingText);
            StartStrongSearch(false);
        }
        return;
    }
    assert(StrongLevel1->Purpose == TStrongLevel::TPurpose::Move);
    if (!search.Done()) {
        return;
    }
    assert(IsGamePosition(search.Position()));
    const TCellPos cell = CellOf(search.Take());
    ShowThinking(false);
    ComputerMove(cell.Row, cell.Col);
}

// The tick of a human to move: a strong hint that is done is shown as Hint shows its own.
// A move's search waits while "Stop game ?" has made its seat human for the question.
void TForm1::StrongHintTurn() {
    TStrongSearch& search = StrongLevel1->Search;
    if (!search.Done() || StrongLevel1->Purpose != TStrongLevel::TPurpose::Hint) {
        return;
    }
    assert(IsGamePosition(search.Position()));
    const TSearchResult result = search.Take();
    ShowThinking(false);
    Game.HintCell = CellOf(result);
    HintReason = {ptCOM2, TReasonRule::StrongSearch, Game.CurrentPlayer, 0, result.Score};
    Game.HintShown = true;
    KeyboardCursor1->Follow(Game.HintCell);
    SS_ShowNextPlayerExecute(nullptr);
    MakeBMPExecute(nullptr);
}

void TForm1::StartStrongSearch(bool forHint) {
    StrongLevel1->Purpose = forHint ? TStrongLevel::TPurpose::Hint : TStrongLevel::TPurpose::Move;
    TSearchPosition position;
    PositionOfGame(position);
    StrongLevel1->Search.Start(position, StrongLimits(StrongLevel1->MoveMs));
    ShowThinking(true);
}

// Whether a search was running; its move is forgotten.
bool TForm1::DropStrongSearch() {
    if (!StrongLevel1->Search.Running()) {
        return false;
    }
    StrongLevel1->Search.Drop();
    ShowThinking(false);
    return true;
}

// The status line says so in words; the board shows the busy pointer and
// tells assistive technology that it is busy.
void TForm1::ShowThinking(bool thinking) {
    if (thinking) {
        PaintBox1->setCursor(Qt::BusyCursor);
    } else {
        PaintBox1->unsetCursor();
    }
    AccessibilityOf(PaintBox1)->SetBusy(thinking);
}

// A search dropped while the position stays: the player to move is named again.
void TForm1::StopStrongThinking() {
    if (DropStrongSearch()) {
        SS_ShowNextPlayerExecute(nullptr);
    }
}

// "Quit" and the close box: the search ends with the window, and the status
// line no longer says that the computer thinks.
void TForm1::closeEvent(QCloseEvent* event) {
    StopStrongThinking();
    QMainWindow::closeEvent(event);
}
