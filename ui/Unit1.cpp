// The main window's life: start-up, shut-down, "New", fitting the window to
// the board and naming the player to move.
#include "ui/Unit1.h"

#include <pwd.h>
#include <unistd.h>
#include <QCloseEvent>
#include <QLayout>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>
#include <cstdlib>
#include <ctime>

#include "game/GameState.h"
#include "platform/Application.h"
#include "platform/Dispatch.h"
#include "platform/ImageList.h"
#include "platform/PaintBox.h"
#include "platform/StatusLine.h"
#include "settings/IniFile.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLocation.h"
#include "ui/BoardAccessibility.h"
#include "ui/BoardZoom.h"
#include "ui/KeyboardCursor.h"
#include "ui/ProgramCommandLine.h"
#include "ui/TilePictures.h"

using namespace gridmoor;

TForm1* Form1 = nullptr;
QImage TileBitmap[4];
QImage BackBuffer;
std::unique_ptr<TIniFile> IniFile;

namespace {

std::string Environment(const char* name) { return qgetenv(name).toStdString(); }

std::string HomeFolder() {
    std::string home = Environment("HOME");
    if (home.empty()) {
        if (const passwd* user = ::getpwuid(::getuid())) home = user->pw_dir;
    }
    return home;
}

// The file named on the command line or in GRIDMOOR_SETTINGS (the tests and the screenshot
// script use it), else the file of a system-wide install in the XDG folder, else the file
// beside the executable.
TSettingsLocation SettingsPlace() {
    return SettingsLocation({.ExecutablePath = Application.ExeName().toStdString(),
                             .OptionFile = CommandLine.SettingsFile.value_or(""),
                             .VariableFile = Environment("GRIDMOOR_SETTINGS"),
                             .ConfigHome = Environment("XDG_CONFIG_HOME"),
                             .Home = HomeFolder()});
}

unsigned RandomSeed() {
    return CommandLine.Seed ? *CommandLine.Seed : static_cast<unsigned>(std::time(nullptr));
}

}  // namespace

void TForm1::DoCreate() {
    Guarded([this] { FormCreate(this); });
}

TForm1::~TForm1() {
    // No tick may reach a window that is being torn down, not even while an
    // error box of the destroy event is open.
    Timer1->stop();
    Guarded([this] { FormDestroy(this); });
}

void TForm1::FormCreate(QObject*) {
    std::srand(RandomSeed());
    for (int32_t i = 0; i < TileCount; ++i) {
        TileBitmap[i] = QImage(TileSize, TileSize, QImage::Format_RGB32);
        QPainter canvas(&TileBitmap[i]);
        ImageList1->Draw(canvas, 0, 0, i);
    }
    BackBuffer = QImage();
    const TSettingsLocation settings = SettingsPlace();
    IniFile = std::make_unique<TIniFile>(
        settings.FileName, settings.MakeFolder ? TMissingFolder::Make : TMissingFolder::Fail);
    ReadSettings(*IniFile);
    ClampSettings();
    StrongLevel1->ReadSeats();
    SetClientDimExecute(nullptr);
    New1Click(nullptr);
}

void TForm1::FormDestroy(QObject*) {
    if (IniFile) {
        StrongLevel1->WriteSeats();
        WriteSettings(*IniFile);
        IniFile.reset();
    }
    for (QImage& bitmap : TileBitmap) {
        bitmap = QImage();
    }
    BackBuffer = QImage();
}

void TForm1::SetClientDimExecute(QObject*) {
    const bool resized =
        BackBuffer.width() != Game.SizeX * TileSize || BackBuffer.height() != Game.SizeY * TileSize;
    const int width = Game.SizeX * TileSize;
    const int height = Game.SizeY * TileSize;
    // The paint box fills the client area above the status bar, at the zoom, within the
    // coordinates' margin while they are shown; the picture stays at the board's own size.
    SetBoardZoom(ViewMarks1->ZoomToUse());
    PaintBox1->setFixedSize(width * BoardZoom(), height * BoardZoom());
    ViewMarks1->FitBoardFrame();
    ViewMarks1->OfferZooms();
    BackBuffer = QImage(width, height, QImage::Format_RGB32);
    BackBuffer.fill(Qt::black);
    layout()->activate();
    if (resized) {
        BoardAccessibility1->SendSizeChanged();
    }
}

void TForm1::New1Click(QObject*) {
    StrongLevel1->DropSearch();
    StrongLevel1->ShowSeats();  // by the tiles, which the Options dialog may have swapped
    KeyboardCursor1->Hide();
    ViewMarks1->NewGame();
    ClearGame();
    MoveHistory1->NewGame();
    MakeBMPExecute(nullptr);
    SS_ShowNextPlayerExecute(nullptr);
    MoveHistory1->UpdateMoveCommands();
}

// The strong seats by the tiles, which the record may have swapped; no move to step forward
// to; the keyboard cursor, whose cell may not be on the new board, hidden; the window fitted
// to the board, and the result of a finished game in the status line.
void TForm1::ShowLoadedGame() {
    StrongLevel1->ShowSeats();
    MoveHistory1->NewGame();
    KeyboardCursor1->Hide();
    ViewMarks1->NewGame();
    SetClientDimExecute(nullptr);
    ShowPosition();
}

// The board, the status line and the move commands of the position now in `Game`.
void TForm1::ShowPosition() {
    MakeBMPExecute(nullptr);
    if (Game.Outcome == goPlaying) {
        SS_ShowNextPlayerExecute(nullptr);
    } else {
        SetSimpleText(StatusBar1, ResultText());
    }
    MoveHistory1->UpdateMoveCommands();
}

// "Quit" and the close box: the search ends with the window, and the status
// line no longer says that the computer thinks.
void TForm1::closeEvent(QCloseEvent* event) {
    StrongLevel1->StopThinking();
    Analysis1->Stop();
    QMainWindow::closeEvent(event);
}

void TForm1::SS_ShowNextPlayerExecute(QObject*) {
    if (Game.Outcome != goPlaying) {
        return;
    }
    SetSimpleText(StatusBar1, PlayerName(Game.CurrentPlayer) + QStringLiteral(" to play !"));
}
