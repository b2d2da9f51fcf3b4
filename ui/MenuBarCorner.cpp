#include "ui/MenuBarCorner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <algorithm>

namespace gridmoor {

TMenuBarCorner::TMenuBarCorner(QMenuBar* bar) : QWidget(bar), row_(new QHBoxLayout(this)) {
    setObjectName(QStringLiteral("MenuBarCorner1"));
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(0);
    bar->setCornerWidget(this, Qt::TopRightCorner);
    hide();
}

void TMenuBarCorner::AddLabel(QLabel* label) {
    label->setParent(this);
    label->hide();
    row_->insertWidget(0, label);
    label->installEventFilter(this);
}

int TMenuBarCorner::RoomFor(const QLabel* label) const {
    const auto* bar = static_cast<const QMenuBar*>(parentWidget());
    int menusEnd = 0;
    for (QAction* menu : bar->actions()) {
        menusEnd = std::max(menusEnd, bar->actionGeometry(menu).right() + 1);
    }
    int others = 0;
    for (const QLabel* other : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != label && other->isVisibleTo(this)) others += other->sizeHint().width();
    }
    return std::max(0, bar->width() - menusEnd - others);
}

// A label shown or hidden shows or hides the corner with it.
bool TMenuBarCorner::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        bool any = false;
        for (const QLabel* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            any = any || label->isVisibleTo(this);
        }
        setVisible(any);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace gridmoor
