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

bool THintToolTip::eventFilter(QObject* watched, QEvent* event) {
    if (watched != board_ || event->type() != QEvent::ToolTip) {
        return false;
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const QRect hint = CellSquare(Game.HintCell);
    if (Game.HintShown && hint.contains(help->pos())) {
        QToolTip::showText(help->globalPos(), MoveReasonText(HintReason), board_, hint);
    } else {
        QToolTip::hideText();
    }
    return true;
}

}  // namespace gridmoor
