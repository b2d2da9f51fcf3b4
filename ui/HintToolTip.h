// The hinted cell's tooltip: the reason of the level that chose it, hidden as
// soon as the board shows another hint or none.
#pragma once

#include <QObject>
#include <QString>

#include "game/GameState.h"

class QWidget;

namespace gridmoor {

class THintToolTip : public QObject {
public:
    // Watches the tooltip and paint events of `board`.
    explicit THintToolTip(QWidget* board);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(const QPoint& globalPos);
    // Whether the tooltip shown is this one and tells of a hint the board no longer shows.
    bool Stale() const;

    QWidget* board_;
    bool shown_ = false;
    TCellPos shownCell_{};
    QString shownText_;
};

}  // namespace gridmoor
