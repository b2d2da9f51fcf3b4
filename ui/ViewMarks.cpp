/*
 * Keeps the view choices in step between the menu items, the stored preferences and the objects
 * that draw. A click stores the item's new state, passes it to the drawing object where there is
 * one, then repaints the board or has the host refit the window. Both Create methods, FrameBoard
 * and AttachBoard must run before RestoreViewChoices, which dereferences what they set. The zoom
 * in use is not kept in a member: ZoomToUse works it out from the stored choice.
 */
#include "ui/ViewMarks.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "game/GameState.h"
#include "platform/Dispatch.h"
#include "ui/BoardCoordinates.h"
#include "ui/BoardZoom.h"
#include "ui/DeadBoardNotice.h"
#include "ui/MenuItems.h"
#include "ui/MoveNumbers.h"
#include "ui/Preferences.h"
#include "ui/TilePictures.h"

namespace gridmoor {

namespace {

// Renaming a key makes a choice saved under the old name fall back to its default.
const QString ShowThreatsKey = QStringLiteral("View/ShowThreats");
const QString MoveNumbersKey = QStringLiteral("View/MoveNumbers");
const QString CoordinatesKey = QStringLiteral("View/Coordinates");
const QString ZoomKey = QStringLiteral("View/Zoom");
const QString DeadBoardNoticeKey = QStringLiteral("View/DeadBoardNotice");

}  // namespace

TViewMarks::TViewMarks(TViewMarksHost host) : host_(std::move(host)) {}

void TViewMarks::CreateThreatsItem(QMenu* tools) {
    ShowThreats1 = AddCheckItem(tools, "Show Threats", [this] { ShowThreats1Click(); });
}

void TViewMarks::CreateViewItems(QMenu* view) {
    MoveNumbers1 = AddCheckItem(view, "Move Numbers", [this] { MoveNumbers1Click(); });
    Coordinates1 = AddCheckItem(view, "Coordinates", [this] { Coordinates1Click(); });
    Zoom1 = view->addMenu(QStringLiteral("Zoom"));
    auto* zooms = new QActionGroup(Zoom1);
    // Actions sit at index zoom - MinZoom, so 2x is at index 1. The lambda copies zoom because the
    // loop variable is gone by the time of a click.
    for (int zoom = MinZoom; zoom <= MaxZoom; ++zoom) {
        QAction* item = Zoom1->addAction(QStringLiteral("%1\u00d7").arg(zoom));
        item->setCheckable(true);
        item->setActionGroup(zooms);
        QObject::connect(item, &QAction::triggered, Zoom1,
                         Dispatch([this, zoom] { ZoomClick(zoom); }));
        ZoomItems1[zoom - MinZoom] = item;
    }
    QObject::connect(Zoom1, &QMenu::aboutToShow, host_.Window, Dispatch([this] { OfferZooms(); }));
    DeadBoardNotice1 = AddCheckItem(view, "Dead-Board Notice", [this] { DeadBoardNotice1Click(); });
}

QWidget* TViewMarks::FrameBoard(QWidget* board) {
    coordinates_ = new TBoardCoordinates(board);
    return coordinates_;
}

void TViewMarks::FitBoardFrame() { coordinates_->Fit(); }

void TViewMarks::AttachBoard(QWidget* board) {
    board_ = board;
    deadBoard_ = new TDeadBoardNotice(board);
}

void TViewMarks::RestoreViewChoices() {
    ShowThreats1->setChecked(Preference(ShowThreatsKey, false).toBool());
    threatMarks_.SetShown(ShowThreats1->isChecked());
    MoveNumbers1->setChecked(Preference(MoveNumbersKey, false).toBool());
    Coordinates1->setChecked(Preference(CoordinatesKey, false).toBool());
    coordinates_->SetShown(Coordinates1->isChecked());
    DeadBoardNotice1->setChecked(Preference(DeadBoardNoticeKey, false).toBool());
    deadBoard_->SetEnabled(DeadBoardNotice1->isChecked());
}

void TViewMarks::ShowThreats1Click() {
    threatMarks_.SetShown(ShowThreats1->isChecked());
    SetPreference(ShowThreatsKey, ShowThreats1->isChecked());
    board_->update();
}

void TViewMarks::MoveNumbers1Click() {
    SetPreference(MoveNumbersKey, MoveNumbers1->isChecked());
    board_->update();
}

// The window at `zoom`: menu, board with its coordinates and status line, and
// the frame the desktop puts around it, within the screen's free area.
bool TViewMarks::ZoomFits(int zoom) const {
    const QWidget& window = *host_.Window;
    const QScreen* display = window.screen();
    if (display == nullptr) return zoom == MinZoom;
    // The desktop's decorations alone: the outer size less the client size.
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize board(Game.SizeX * TileSize * zoom, Game.SizeY * TileSize * zoom);
    const QSize size =
        board.grownBy(coordinates_->Margin(zoom)) + frame + QSize(0, host_.BarsHeight());
    const QSize room = display->availableGeometry().size();
    return size.width() <= room.width() && size.height() <= room.height();
}

// A stored 7 is clamped to 3; if 3x is too big and 2x fits, the result is 2. The stored choice is
// not overwritten, so it counts again once there is room.
int TViewMarks::ZoomToUse() const {
    int zoom = std::clamp(Preference(ZoomKey, MinZoom).toInt(), MinZoom, MaxZoom);
    while (zoom > MinZoom && !ZoomFits(zoom)) --zoom;
    return zoom;
}

void TViewMarks::OfferZooms() {
    for (int zoom = MinZoom; zoom <= MaxZoom; ++zoom) {
        QAction* item = ZoomItems1[zoom - MinZoom];
        item->setVisible(zoom == MinZoom || ZoomFits(zoom));
        // setChecked does not emit triggered, so marking the zoom in use does not run ZoomClick.
        item->setChecked(zoom == BoardZoom());
    }
}

void TViewMarks::Coordinates1Click() {
    // Set before Refit, since ZoomFits counts the coordinates' margin and a different zoom may now
    // fit.
    coordinates_->SetShown(Coordinates1->isChecked());
    SetPreference(CoordinatesKey, Coordinates1->isChecked());
    host_.Refit();
}

void TViewMarks::ZoomClick(int zoom) {
    // Stored before Refit, because ZoomToUse reads the choice from the store.
    SetPreference(ZoomKey, zoom);
    host_.Refit();
}

void TViewMarks::DeadBoardNotice1Click() {
    deadBoard_->SetEnabled(DeadBoardNotice1->isChecked());
    SetPreference(DeadBoardNoticeKey, DeadBoardNotice1->isChecked());
    // This click asks for no new rendering, so the notice is told directly, after SetEnabled has
    // given it the new choice.
    deadBoard_->Rendered();
}

// Threat marks are painted last and so lie over the move numbers. They need no check here, as
// SetShown has already passed them the choice.
void TViewMarks::PaintOverBoard(QPainter& canvas) {
    if (MoveNumbers1->isChecked()) {
        PaintMoveNumbers(canvas);
    }
    threatMarks_.Paint(canvas);
}

void TViewMarks::Rendered() { deadBoard_->Rendered(); }

void TViewMarks::NewGame() { deadBoard_->NewGame(); }

}  // namespace gridmoor
