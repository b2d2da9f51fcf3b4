// The menu bar's right-hand corner: the labels of the rooms that show
// something beside the menus, side by side. It shows while one of them does,
// and hides with the last, so that a bar with none shown is the bare bar.
#pragma once

#include <QWidget>

class QEvent;
class QHBoxLayout;
class QLabel;
class QMenuBar;

namespace gridmoor {

class TMenuBarCorner : public QWidget {
    Q_OBJECT
public:
    // Put in the top right-hand corner of `bar`, hidden.
    explicit TMenuBarCorner(QMenuBar* bar);

    // Each label added sits left of those added before.
    void AddLabel(QLabel* label);
    // The width `label` may take without pushing a menu off the bar, as the bar is laid out
    // while the label is hidden.
    int RoomFor(const QLabel* label) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHBoxLayout* row_;
};

}  // namespace gridmoor
