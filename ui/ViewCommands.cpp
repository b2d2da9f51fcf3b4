// What the board can show besides the game, each choice kept in Qt's settings
// store: the threats of the player to move, the move numbers, the zoom and
// the note on a dead board.
#include <QAction>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

#include "platform/PaintBox.h"
#include "ui/BoardZoom.h"
#include "ui/DeadBoardNotice.h"
#include "ui/Preferences.h"
#include "ui/ThreatMarks.h"
#include "ui/TilePictures.h"
#include "ui/Unit1.h"

using namespace gridmoor;

namespace {

const QString ShowThreatsKey = QStringLiteral("View/ShowThreats");
const QString MoveNumbersKey = QStringLiteral("View/MoveNumbers");
const QString ZoomKey = QStringLiteral("View/Zoom");
const QString DeadBoardNoticeKey = QStringLiteral("View/DeadBoardNotice");

}  // namespace

void TForm1::RestoreViewChoices() {
    ShowThreats1->setChecked(Preference(ShowThreatsKey, false).toBool());
    ThreatMarks1->SetShown(ShowThreats1->isChecked());
    MoveNumbers1->setChecked(Preference(MoveNumbersKey, false).toBool());
    DeadBoardNotice1->setChecked(Preference(DeadBoardNoticeKey, false).toBool());
    DeadBoard1->SetEnabled(DeadBoardNotice1->isChecked());
}

void TForm1::ShowThreats1Click(QObject*) {
    ThreatMarks1->SetShown(ShowThreats1->isChecked());
    SetPreference(ShowThreatsKey, ShowThreats1->isChecked());
    PaintBox1->update();
}

void TForm1::MoveNumbers1Click(QObject*) {
    SetPreference(MoveNumbersKey, MoveNumbers1->isChecked());
    PaintBox1->update();
}

// The window at `zoom`: menu, board and status line, and the frame the
// desktop puts around it, within the screen's free area.
bool TForm1::ZoomFits(int zoom) const {
    const QScreen* display = screen();
    if (display == nullptr) return zoom == MinZoom;
    const QSize frame = frameGeometry().size() - size();
    const QSize window(Game.SizeX * TileSize * zoom + frame.width(),
                       MainMenu1->sizeHint().height() + Game.SizeY * TileSize * zoom +
                           StatusBar1->sizeHint().height() + frame.height());
    const QSize room = display->availableGeometry().size();
    return window.width() <= room.width() && window.height() <= room.height();
}

// The zoom chosen, or the largest smaller one that fits; 1x always does.
int TForm1::ZoomToUse() const {
    int zoom = std::clamp(Preference(ZoomKey, MinZoom).toInt(), MinZoom, MaxZoom);
    while (zoom > MinZoom && !ZoomFits(zoom)) --zoom;
    return zoom;
}

void TForm1::OfferZooms() {
    for (int zoom = MinZoom; zoom <= MaxZoom; ++zoom) {
        QAction* item = ZoomItems1[zoom - MinZoom];
        item->setVisible(zoom == MinZoom || ZoomFits(zoom));
        item->setChecked(zoom == BoardZoom());
    }
}

// The window refitted, and the picture, which refitting clears, rendered again.
void TForm1::ZoomClick(int zoom) {
    SetPreference(ZoomKey, zoom);
    SetClientDimExecute(nullptr);
    MakeBMPExecute(nullptr);
}

void TForm1::DeadBoardNotice1Click(QObject*) {
    DeadBoard1->SetEnabled(DeadBoardNotice1->isChecked());
    SetPreference(DeadBoardNoticeKey, DeadBoardNotice1->isChecked());
    DeadBoard1->Rendered();
}
