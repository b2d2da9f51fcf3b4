#include "ui/MenuBarCorner.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QResizeEvent>
#include <algorithm>

namespace gridmoor {

TMenuBarCorner::TMenuBarCorner(QMenuBar* bar) : QWidget(bar), row_(new QHBoxLayout(this)) {
    setObjectName(QStringLiteral("MenuBarCorner1"));
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(0);
    bar->setCornerWidget(this, Qt::TopRightCorner);
    bar->installEventFilter(this);  // its width, which decides the labels' room
    hide();
}

void TMenuBarCorner::AddLabel(QLabel* label) {
    label->setParent(this);
    label->hide();
    row_->insertWidget(0, label);
    label->installEventFilter(this);
}

// The labels added before `label` sit right of it in the row.
int TMenuBarCorner::RoomFor(const QLabel* label) const {
    const auto* bar = static_cast<const QMenuBar*>(parentWidget());
    int menusEnd = 0;
    for (QAction* menu : bar->actions()) {
        menusEnd = std::max(menusEnd, bar->actionGeometry(menu).right() + 1);
    }
    int others = 0;
    for (int i = row_->indexOf(label) + 1; i < row_->count(); ++i) {
        const QWidget* other = row_->itemAt(i)->widget();
        if (other->isVisibleTo(this)) others += other->sizeHint().width();
    }
    return std::max(0, bar->width() - menusEnd - others);
}

void TMenuBarCorner::ShowWords(QLabel* label, QStringList forms) {
    label->setAccessibleName(forms.front());
    Fit(label, forms);
    auto kept = std::find_if(words_.begin(), words_.end(),
                             [label](const auto& entry) { return entry.first == label; });
    if (kept == words_.end()) {
        words_.emplace_back(label, std::move(forms));
    } else {
        kept->second = std::move(forms);
    }
    FitAll();
}

void TMenuBarCorner::FitAll() {
    for (int i = row_->count() - 1; i >= 0; --i) {
        auto* label = static_cast<QLabel*>(row_->itemAt(i)->widget());
        const auto kept = std::find_if(words_.begin(), words_.end(),
                                       [label](const auto& entry) { return entry.first == label; });
        if (kept != words_.end() && label->isVisibleTo(this)) Fit(label, kept->second);
    }
}

// The text is set once, and only when it changes, so that fitting again at the same room asks
// the bar for no new layout.
void TMenuBarCorner::Fit(QLabel* label, const QStringList& forms) const {
    const QMargins margins = label->contentsMargins();
    const int room = RoomFor(label) - margins.left() - margins.right();
    const QFontMetrics metrics = label->fontMetrics();
    auto fits = [&metrics, room](const QString& form) {
        return metrics.size(Qt::TextSingleLine, form).width() <= room;
    };
    const auto first = std::find_if(forms.begin(), forms.end(), fits);
    const QString text =
        first != forms.end() ? *first : metrics.elidedText(forms.back(), Qt::ElideRight, room);
    if (label->text() != text) label->setText(text);
}

// The bar places its corner only when it is resized or the corner shows or hides: a label
// whose words grew or shrank has it placed again, at the corner's new width.
void TMenuBarCorner::RelayoutBar() {
    auto* bar = static_cast<QMenuBar*>(parentWidget());
    QResizeEvent unchanged(bar->size(), bar->size());
    QCoreApplication::sendEvent(bar, &unchanged);
}

bool TMenuBarCorner::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest) RelayoutBar();
    return handled;
}

// A label shown or hidden shows or hides the corner with it and leaves the others another room,
// as a bar of another width does.
bool TMenuBarCorner::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize) FitAll();
        return false;
    }
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        FitAll();
        bool any = false;
        for (const QLabel* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            any = any || label->isVisibleTo(this);
        }
        setVisible(any);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace gridmoor
