// The main window's life: start-up, shut-down, "New", fitting the window to
// the board and naming the player to move.
#include "ui/Unit1.h"

#include <QLayout>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>
#include <cstdlib>
#include <ctime>

#include "dialogs/SettingsFile.h"
#include "game/GameState.h"
#include "platform/Application.h"
#include "platform/Dispatch.h"
#include "platform/ImageList.h"
#include "platform/PaintBox.h"
#include "platform/StatusLine.h"
#include "settings/IniFile.h"
#include "ui/TilePictures.h"

using namespace gridmoor;

TForm1* Form1 = nullptr;
QImage TileBitmap[4];
QImage BackBuffer;
std::unique_ptr<TIniFile> IniFile;
TRedoList RedoList;
const QString TileName[2] = {QStringLiteral("Cross"), QStringLiteral("Circle")};

namespace {

// The settings file beside the executable; GRIDMOOR_SETTINGS, when set,
// names another file (the tests and the screenshot script use it).
std::string SettingsPath() {
    const QByteArray overridden = qgetenv("GRIDMOOR_SETTINGS");
    if (!overridden.isEmpty()) {
        return overridden.toStdString();
    }
    return SettingsFileName(Application.ExeName().toStdString());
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
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    for (int32_t i = 0; i < TileCount; ++i) {
        TileBitmap[i] = QImage(TileSize, TileSize, QImage::Format_RGB32);
        QPainter canvas(&TileBitmap[i]);
        ImageList1->Draw(canvas, 0, 0, i);
    }
    BackBuffer = QImage();
    IniFile = std::make_unique<TIniFile>(SettingsPath());
    ReadSettings(*IniFile);
    ClampSettings();
    SetClientDimExecute(nullptr);
    New1Click(nullptr);
}

void TForm1::FormDestroy(QObject*) {
    if (IniFile) {
        WriteSettings(*IniFile);
        IniFile.reset();
    }
    for (QImage& bitmap : TileBitmap) {
        bitmap = QImage();
    }
    BackBuffer = QImage();
}

void TForm1::SetClientDimExecute(QObject*) {
    const int width = Game.SizeX * TileSize;
    const int height = Game.SizeY * TileSize;
    // The paint box fills the client area above the status bar.
    PaintBox1->setFixedSize(width, height);
    BackBuffer = QImage(width, height, QImage::Format_RGB32);
    BackBuffer.fill(Qt::black);
    layout()->activate();
}

void TForm1::New1Click(QObject*) {
    ClearGame();
    RedoList.Clear();
    MakeBMPExecute(nullptr);
    SS_ShowNextPlayerExecute(nullptr);
}

void TForm1::SS_ShowNextPlayerExecute(QObject*) {
    if (Game.Outcome != goPlaying) {
        return;
    }
    SetSimpleText(StatusBar1,
                  TileName[TileOf(Game.CurrentPlayer) - tileCross] + QStringLiteral(" to play !"));
}
