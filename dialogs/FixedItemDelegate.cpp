/*
 * Gives the rows of a list one set height and paints them without the style's own item drawing.
 * The view asks sizeHint for the room a row needs, then calls paint with the rectangle it
 * assigned.
 */
#include "dialogs/FixedItemDelegate.h"

#include <QPainter>

namespace gridmoor {

TFixedItemDelegate::TFixedItemDelegate(int itemHeight, QObject* parent)
    : QStyledItemDelegate(parent), ItemHeight(itemHeight) {}

QSize TFixedItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    // The base class still measures the width, so long texts widen the row as usual.
    return {QStyledItemDelegate::sizeHint(option, index).width(), ItemHeight};
}

void TFixedItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    // The view uses one painter for many rows, so pen and font are put back afterwards.
    painter->save();
    painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
    painter->setPen(selected ? palette.highlightedText().color() : palette.text().color());
    painter->setFont(option.font);
    const QRect textRect = option.rect.adjusted(TextIndent, 0, 0, 0);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    painter->restore();
}

}  // namespace gridmoor
