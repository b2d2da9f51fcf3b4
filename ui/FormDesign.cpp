// The main window as designed: window settings, menu, actions, paint box,
// status bar, image list and timer, with their events connected.
#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QTimer>
#include <utility>

#include "dialogs/ProgramPicture.h"
#include "platform/Dispatch.h"
#include "platform/ImageList.h"
#include "platform/PaintBox.h"
#include "platform/StatusLine.h"
#include "ui/BoardAccessibility.h"
#include "ui/BoardZoom.h"
#include "ui/HintToolTip.h"
#include "ui/KeyboardCursor.h"
#include "ui/MenuBarCorner.h"
#include "ui/MenuItems.h"
#include "ui/TilePictures.h"
#include "ui/Unit1.h"

using namespace gridmoor;

namespace {

// CustomizeWindowHint switches off Qt's default frame controls, so only the ones listed here
// appear. The maximize button is left out because the layout fixes the window at the size of its
// contents.
constexpr Qt::WindowFlags FixedWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// An action that belongs to no menu; only its handler is ever called.
template <class Handler>
QAction* AddAction(QObject* actionList, const char* caption, Handler handler) {
    // The action list is the action's parent and deletes it, so the pointers the form keeps are
    // valid only as long as ActionList1.
    auto* action = new QAction(QString::fromLatin1(caption), actionList);
    action->setObjectName(QString::fromLatin1(caption));
    QObject::connect(action, &QAction::triggered, actionList, Dispatch(std::move(handler)));
    return action;
}

// The program's picture as the window's icon, at its own 32 x 32 pixels.
QIcon ProgramWindowIcon() { return QIcon(QPixmap::fromImage(ProgramPicture())); }

}  // namespace

// The order of the steps matters: the features come first because the menu and the board frame
// call them, then the paint box, then what attaches to it. The features' callbacks read the form's
// members when called, so a callback works only once the widget it uses has been made.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent, FixedWindowFlags) {
    setWindowTitle(QStringLiteral("Gridmoor"));
    setWindowIconText(QStringLiteral("Gridmoor"));  // what a task bar shows when minimised
    setWindowIcon(ProgramWindowIcon());
    move(224, 156);

    CreateRooms();
    MainMenu1 = menuBar();
    CreateMenu();

    PaintBox1 = new TPaintBox(this);
    PaintBox1->setFixedSize(688, 407);
    // The central widget is the frame FrameBoard returns, not the paint box, so ViewMarks1 must
    // already exist here.
    setCentralWidget(ViewMarks1->FrameBoard(PaintBox1));  // the board and its coordinates
    ConnectBoardEvents();
    // Made before StrongLevel1 is attached and before the keyboard cursor, since both are handed
    // this pointer.
    BoardAccessibility1 = new TBoardAccessibility(PaintBox1);
    StrongLevel1->AttachBoard(PaintBox1, BoardAccessibility1);
    // A cell chosen with the keys arrives as row and column, so it skips the pixel conversion that
    // mouse events go through.
    KeyboardCursor1 =
        new TKeyboardCursor(this, PaintBox1, BoardAccessibility1,
                            [this](TCellPos cell) { ReleaseOnBoard(true, cell.Row, cell.Col); });
    ViewMarks1->AttachBoard(PaintBox1);
    new THintToolTip(PaintBox1);

    ImageList1 = new TImageList(TileSize, TileSize, this);
    // The pictures are added in ascending tile code, so their order in the list follows the codes
    // from 0 to TileCount - 1.
    for (int32_t code = 0; code < TileCount; ++code) {
        ImageList1->Add(TilePicture(code));
    }

    ActionList1 = new QObject(this);
    CreateActions();
    ViewMarks1->RestoreViewChoices();
    Analysis1->RestoreChoice();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    setStatusBar(StatusBar1);

    // Ticks are delivered by the event loop, so starting the timer here does not run Timer1Timer
    // in the middle of construction.
    Timer1 = new QTimer(this);
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, Dispatch([this] { Timer1Timer(Timer1); }));
    Timer1->start();

    // The window always takes the size of its contents and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Each feature reaches the form through what its host gives it; the form's
// widgets are read when a feature calls, so they may come after it.
void TForm1::CreateRooms() {
    // SeatsChanged goes through MoveHistory1, which is made further down, so it must not be called
    // while StrongLevel1 is being constructed.
    StrongLevel1 = std::make_unique<TStrongLevel>(TStrongLevelHost{
        .ShowStatus = [this](const QString& text) { SetSimpleText(StatusBar1, text); },
        .ShowNextPlayer = [this] { SS_ShowNextPlayerExecute(nullptr); },
        .PlayMove = [this](TCellPos cell) { ComputerMove(cell.Row, cell.Col); },
        .ShowHint = [this] { ShowHint(); },
        .SwitchToStrong = [this] { SwitchToLevel(TLevel::Strong); },
        .SeatsChanged = [this] { MoveHistory1->UpdateMoveCommands(); },
        .WindowShown = [this] { return isVisible(); },
    });
    // Strong seats are kept by StrongLevel1, outside Game, so saving has to ask for them and
    // opening a record has to set them through these two callbacks.
    GameFiles1 = std::make_unique<TGameFiles>(TGameFilesHost{
        .Window = this,
        .DropSearch = [this] { StrongLevel1->DropSearch(); },
        .PlaysStrong = [this](int32_t player) { return StrongLevel1->Plays(player); },
        .SetStrongSeat = [this](int32_t player,
                                bool strong) { StrongLevel1->SetSeat(player, strong); },
        .ShowGame = [this] { ShowLoadedGame(); },
    });
    MoveHistory1 = std::make_unique<TMoveHistory>(TMoveHistoryHost{
        .PlayMove = [this](TCellPos cell) { PlayMove(cell.Row, cell.Col); },
        .DropSearch = [this] { StrongLevel1->DropSearch(); },
        .ShowPosition =
            [this] {
                MakeBMPExecute(nullptr);
                SS_ShowNextPlayerExecute(nullptr);
            },
    });
    // The count of opening stones is held by MoveHistory1. The game review reads it from there
    // when it opens and puts it back when it closes.
    OpeningGame1 = std::make_unique<TOpeningGame>(TOpeningGameHost{
        .DropSearch = [this] { StrongLevel1->DropSearch(); },
        .ShowGame = [this] { ShowLoadedGame(); },
        .KeepOpening = [this](int32_t stones) { MoveHistory1->KeepOpening(stones); },
    });
    Analysis1 = std::make_unique<TAnalysis>(TAnalysisHost{
        .ComputerThinks = [this] { return StrongLevel1->Thinking(); },
        .LineChanged =
            [this] {
                // The line is painted over the copied BackBuffer, so a repaint is enough and no
                // tile is rendered again. MakeBMPExecute would also call Analysis1->Follow(),
                // leading back into the feature that is reporting the change.
                BoardAccessibility1->SendChangedNames();
                PaintBox1->update();
            },
    });
    ViewMarks1 = std::make_unique<TViewMarks>(TViewMarksHost{
        .Window = this,
        .BarsHeight =
            [this] { return MainMenu1->sizeHint().height() + StatusBar1->sizeHint().height(); },
        .Refit =
            [this] {
                // The window is refitted before rendering because MakeBMPExecute ends by painting
                // the board at once.
                SetClientDimExecute(nullptr);
                MakeBMPExecute(nullptr);
            },
    });
}

// Items appear in the order they are added, so the place of each feature's call sets its place in
// the menu: New, the opening's item, the four game file items, Options, Quit.
void TForm1::CreateMenu() {
    Game1 = MainMenu1->addMenu(QStringLiteral("Game"));
    New1 = AddItem(
        Game1, "New", [this] { New1Click(New1); }, QKeySequence(Qt::Key_F2));
    OpeningGame1->CreateItem(Game1);
    GameFiles1->CreateItems(Game1);
    Options1 = AddItem(Game1, "Options...", [this] { Options1Click(Options1); });
    Quit1 = AddItem(Game1, "Quit", [this] { Quit1Click(Quit1); });

    Tools1 = MainMenu1->addMenu(QStringLiteral("Tools"));
    StepBack1 = AddItem(
        Tools1, "Step Back", [this] { StepBack1Click(StepBack1); }, QKeySequence(Qt::Key_F3));
    MoveHistory1->CreateItems(Tools1);
    Hint1 = AddItem(
        Tools1, "Hint", [this] { Hint1Click(Hint1); }, QKeySequence(Qt::Key_F4));
    SwitchtoCOM11 =
        AddItem(Tools1, "Switch to COM1", [this] { SwitchtoCOM11Click(SwitchtoCOM11); });
    SwitchtoCOM21 =
        AddItem(Tools1, "Switch to COM2", [this] { SwitchtoCOM21Click(SwitchtoCOM21); });
    // One corner widget serves both StrongLevel1 and Analysis1, so it is made before either
    // creates its items.
    auto* corner = new TMenuBarCorner(MainMenu1);
    StrongLevel1->CreateItems(Tools1, corner);
    ViewMarks1->CreateThreatsItem(Tools1);
    Analysis1->CreateItems(Tools1, corner);
    // Made here rather than in CreateRooms because its constructor adds its item to Tools at once.
    // Tools is copied as a plain pointer, not read later through a callback, so Tools1 must
    // already be set.
    GameReview1 = std::make_unique<TGameReview>(TGameReviewHost{
        .Window = this,
        .Tools = Tools1,
        .HoldTurns =
            [this](bool held) {
                // The review holds turns when it opens and releases them when it closes. Stopping
                // the timer first keeps Timer1Timer from running during the review; then both
                // searches are stopped. The release restarts only the timer.
                if (held) {
                    Timer1->stop();
                    StrongLevel1->StopThinking();
                    Analysis1->Stop();
                } else {
                    Timer1->start();
                }
            },
        .MoveTakenBack = [this](TCellPos cell) { MoveHistory1->MoveTakenBack(cell); },
        .MovePlayed = [this](TCellPos cell) { MoveHistory1->MovePlayed(cell); },
        .OpeningStones = [this] { return MoveHistory1->OpeningStones(); },
        .KeepOpening = [this](int32_t stones) { MoveHistory1->KeepOpening(stones); },
        .ShowPosition = [this] { ShowPosition(); },
    });

    CreateViewMenu();

    N1 = MainMenu1->addMenu(QStringLiteral("?"));
    About1 = AddItem(N1, "About...", [this] { About1Click(About1); });
}

// What the board shows besides the game.
void TForm1::CreateViewMenu() {
    View1 = MainMenu1->addMenu(QStringLiteral("View"));
    ViewMarks1->CreateViewItems(View1);
}

// Needs ActionList1, which becomes the parent of each action. Code in the form also calls the
// Execute methods directly with a null sender, as MakeBMPExecute ignores that argument.
void TForm1::CreateActions() {
    MakeBMP = AddAction(ActionList1, "MakeBMP", [this] { MakeBMPExecute(MakeBMP); });
    SetClientDim =
        AddAction(ActionList1, "SetClientDim", [this] { SetClientDimExecute(SetClientDim); });
    SS_ShowNextPlayer = AddAction(ActionList1, "SS_ShowNextPlayer",
                                  [this] { SS_ShowNextPlayerExecute(SS_ShowNextPlayer); });
}

void TForm1::ConnectBoardEvents() {
    // The handlers see board-picture pixels at every zoom.
    PaintBox1->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                    int y) {
        // At zoom 3 the paint box point (100, 50) becomes (33, 16). MakeBMPExecute divides Game's
        // mouse position by TileSize, so an unconverted point would highlight the wrong cell at
        // zoom 2 or 3.
        const QPoint at = PicturePoint({x, y});
        PaintBox1MouseDown(PaintBox1, button, shift, at.x(), at.y());
    };
    PaintBox1->OnMouseMove = [this](Qt::KeyboardModifiers shift, int x, int y) {
        const QPoint at = PicturePoint({x, y});
        PaintBox1MouseMove(PaintBox1, shift, at.x(), at.y());
    };
    PaintBox1->OnMouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                  int y) {
        const QPoint at = PicturePoint({x, y});
        PaintBox1MouseUp(PaintBox1, button, shift, at.x(), at.y());
    };
    // Inside a paint event the paint box has a canvas and PaintBox1Paint draws on it. Called
    // elsewhere, it finds none and asks for a repaint, which comes back through this callback with
    // a canvas, so the loop ends after one round.
    PaintBox1->OnPaint = [this] { PaintBox1Paint(PaintBox1); };
}

// Hovering a menu item sends an empty status tip, which would wipe the
// status line; the status line shows only what the game puts there.
bool TForm1::event(QEvent* event) {
    // Returning true marks the event as handled, so QMainWindow never passes the tip to the status
    // bar.
    if (event->type() == QEvent::StatusTip) {
        return true;
    }
    // Every other event must reach the base class, which does the window's ordinary work such as
    // layout and closing.
    return QMainWindow::event(event);
}
