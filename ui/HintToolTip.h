// The hinted cell's tooltip: the reason of the level that chose it.
#pragma once

#include <QObject>

class QWidget;

namespace gridmoor {

class THintToolTip : public QObject {
public:
    // Watches the tooltip events of `board`.
    explicit THintToolTip(QWidget* board);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* board_;
};

}  // namespace gridmoor
