/*
 * Shows why the hinted cell was chosen when the mouse rests on it, and withdraws that text once it
 * is out of date. The event filter answers tooltip requests through Show, which records the cell
 * and text. Later paints of the board compare that record with the current hint through Stale.
 */
#include "ui/HintToolTip.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include "ui/BoardZoom.h"
#include "ui/HintReason.h"
#include "ui/MoveReasonText.h"

namespace gridmoor {

THintToolTip::THintToolTip(QWidget* board) : QObject(board), board_(board) {
    board->installEventFilter(this);
}

// Every change of the hint (moved, cleared, given by another level) is painted: the paint
// that shows it hides the tooltip of the hint that went.
bool THintToolTip::eventFilter(QObject* watched, QEvent* event) {
    if (watched != board_) {
        return false;
    }
    if (event->type() == QEvent::Paint) {
        if (Stale()) {
            QToolTip::hideText();
            shown_ = false;
        }
        return false;
    }
    if (event->type() != QEvent::ToolTip) {
        return false;
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    if (Game.HintShown && CellSquare(Game.HintCell).contains(help->pos())) {
        Show(help->globalPos());
    } else {
        QToolTip::hideText();
        shown_ = false;
    }
    return true;
}

void THintToolTip::Show(const QPoint& globalPos) {
    shownCell_ = Game.HintCell;
    shownText_ = MoveReasonText(HintReason);
    shown_ = true;
    // Given the cell's rectangle, Qt hides the tooltip by itself when the mouse leaves that
    // square.
    QToolTip::showText(globalPos, shownText_, board_, CellSquare(shownCell_));
}

bool THintToolTip::Stale() const {
    // Qt shows one tooltip for the whole application, so another text means another widget's
    // tooltip, which must stay.
    if (!shown_ || !QToolTip::isVisible() || QToolTip::text() != shownText_) {
        return false;
    }
    return !Game.HintShown || Game.HintCell != shownCell_ ||
           MoveReasonText(HintReason) != shownText_;
}

}  // namespace gridmoor
