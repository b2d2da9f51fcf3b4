/*
 * Keeps one label over the board and decides after each rendering whether it shows. Rendered first
 * drops a note whose move count no longer matches the game, then may put one up; given_ then
 * blocks another until NewGame clears it.
 */
#include "ui/DeadBoardNotice.h"

#include <QAccessible>
#include <QLabel>
#include <QWidget>

#include "game/DeadBoard.h"
#include "game/GameState.h"

namespace gridmoor {

TDeadBoardNotice::TDeadBoardNotice(QWidget* board)
    : QObject(board), board_(board), label_(new QLabel(board)) {
    label_->setObjectName(QStringLiteral("DeadBoardNotice"));
    // Clicks on the note reach the board beneath, so covered cells stay playable.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->setFrameStyle(QFrame::Box | QFrame::Plain);
    label_->setAutoFillBackground(true);
    label_->setMargin(4);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignCenter);
    label_->hide();
}

void TDeadBoardNotice::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) Hide();
}

void TDeadBoardNotice::NewGame() {
    given_ = false;
    Hide();
}

void TDeadBoardNotice::Rendered() {
    if (Shown() && Game.MoveCount != shownAtMove_) Hide();
    if (enabled_ && !given_ && Game.Outcome == goPlaying && Game.MoveCount > 0 && BoardIsDead()) {
        Show();
    }
}

// isHidden reads the label's own flag, so a window not yet on screen makes no difference.
bool TDeadBoardNotice::Shown() const { return !label_->isHidden(); }

QString TDeadBoardNotice::Text() const { return label_->text(); }

void TDeadBoardNotice::Show() {
    given_ = true;
    shownAtMove_ = Game.MoveCount;
    label_->setText(
        QStringLiteral("Neither side can complete a line of %1 any more.").arg(Game.ConnectLength));
    // The width comes before adjustSize so that the wrapped text settles the height; a board 688
    // wide gives 672.
    label_->setFixedWidth(board_->width() - 16);
    label_->adjustSize();
    label_->move(8, 8);
    label_->show();
    label_->raise();
    if (QAccessible::isActive()) {
        QAccessibleEvent alert(label_, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void TDeadBoardNotice::Hide() {
    label_->hide();
    shownAtMove_ = -1;
}

}  // namespace gridmoor
