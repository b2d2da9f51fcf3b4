// The board as assistive technology sees it: a table of the board's rows and
// columns whose cells are named by position and content ("row 5, column 12,
// cross, last move"). The focused cell is the keyboard cursor's; every cell
// whose name a rendering changed is announced, and so is a change of the
// board's size. The main window owns it, the keyboard cursor moves its focus.
// While the strong level thinks the board is busy.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

#include "game/GameState.h"

class QWidget;

namespace gridmoor {

// The name of a cell, counted from 1 as every text shown to a person:
// its position, its tile and the markers the board picture shows on it.
QString CellName(int32_t row, int32_t col);

// Lives as a child of the board widget, which it presents as a table.
class TBoardAccessibility : public QObject {
    Q_OBJECT
public:
    explicit TBoardAccessibility(QWidget* board);

    // The cell that has the accessible focus; none while the keyboard cursor is hidden.
    std::optional<TCellPos> FocusCell() const { return focusCell_; }
    // Moves the accessible focus to `cell`, or back to the board itself.
    void SetFocusCell(std::optional<TCellPos> cell);
    // Sends a name change for every cell whose name differs from the last one
    // sent. Only while assistive technology is active, as every event here.
    void SendChangedNames();
    // After the board took a new number of rows or columns: the table's size
    // and all its cells are to be read again.
    void SendSizeChanged();
    // Busy while the strong level thinks, of a move or of a hint.
    bool Busy() const { return busy_; }
    void SetBusy(bool busy);

private:
    void SendCellEvent(TCellPos cell, int eventType) const;

    QWidget* board_;
    std::optional<TCellPos> focusCell_;
    // What made each cell's last name: its tile and its markers.
    uint8_t sentLook_[MaxRows][MaxCols] = {};
    bool namesSent_ = false;  // sentLook_ holds the names last sent
    bool busy_ = false;
};

}  // namespace gridmoor
