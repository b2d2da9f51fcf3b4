// Draws the items of a drop-down list in rows of one fixed height: the row filled
// (in the highlight colours when selected) and the text 2 pixels from its left edge.
#pragma once

#include <QStyledItemDelegate>

namespace gridmoor {

class TFixedItemDelegate : public QStyledItemDelegate {
public:
    TFixedItemDelegate(int itemHeight, QObject* parent);

    static constexpr int TextIndent = 2;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    int ItemHeight;
};

}  // namespace gridmoor
