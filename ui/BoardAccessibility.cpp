/*
 * Presents the board widget to Qt's accessibility layer as a table and tells listeners when a
 * cell's name, the focus, the size or the busy state changes. Qt asks the installed factory for
 * the widget's interface; that table makes cell interfaces on demand, and they read the global
 * Game whenever they are asked. TBoardAccessibility holds the focus, the busy flag and the looks
 * last noted, and sends events that name a cell by its child index. It updates its own state
 * before sending, since a listener may query the table in answer to an event.
 */
#include "ui/BoardAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "ui/AnalysisLine.h"
#include "ui/BoardZoom.h"
#include "ui/HintReason.h"
#include "ui/MoveReasonText.h"
#include "ui/TilePictures.h"

namespace gridmoor {

namespace {

// A cell's look: its tile code in the low bits, then one bit per marker.
constexpr uint8_t LookLastMove = 1 << 2;
constexpr uint8_t LookHint = 1 << 3;
constexpr uint8_t LookWinningLine = 1 << 4;
// The place in the analysis line shown, 0 for none, in the high bits.
constexpr int LookLineShift = 5;

// Holds only while the game is being played: once it is over, no cell is named as the last move.
// The count is tested first, so an empty game never reads Moves[-1].
bool IsLastMove(TCellPos cell) {
    return Game.MoveCount >= 1 && Game.Outcome == goPlaying &&
           Game.Moves[Game.MoveCount - 1] == cell;
}

// The outcome is tested first, so WinLine is searched only in a won game; its first ConnectLength
// cells count.
bool IsOnWinningLine(TCellPos cell) {
    return Game.Outcome == goWon && std::find(Game.WinLine, Game.WinLine + Game.ConnectLength,
                                              cell) != Game.WinLine + Game.ConnectLength;
}

// Packs what a cell's name shows into one byte, so that a rendering can be compared cheaply with
// the one before. Tile code 1 with the hint and place 2 in the analysis line gives 1 + 8 + 64 =
// 73.
uint8_t LookOf(TCellPos cell) {
    uint8_t look = static_cast<uint8_t>(Game.Board[cell.Row][cell.Col]);
    if (IsLastMove(cell)) look |= LookLastMove;
    if (Game.HintShown && Game.HintCell == cell) look |= LookHint;
    if (IsOnWinningLine(cell)) look |= LookWinningLine;
    // Three bits are left for the place. The longest line has 5 cells, and 5 << 5 is 160, which
    // fits; a place above 7 would be cut off by the cast.
    look |= static_cast<uint8_t>(AnalysisPlace(cell) << LookLineShift);
    return look;
}

QString TileWord(int32_t code) {
    switch (code) {
        case tileCross: return QStringLiteral("cross");
        case tileCircle: return QStringLiteral("circle");
        default: return QStringLiteral("empty");
    }
}

// Numbers the cells row by row, the inverse of TBoardAccessible::child: with 15 columns, row 4 and
// column 11 give 71, and 71 / 15 and 71 % 15 give them back. An index means something only for the
// column count it was made with.
int ChildIndex(TCellPos cell) { return cell.Row * Game.SizeX + cell.Col; }

class TBoardAccessible;

// One cell of the board table. Made by the table on first use and kept, so
// that a cell has one identity for as long as the board exists.
class TCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TCellAccessible(QWidget* board, TCellPos cell) : board_(board), cell_(cell) {}

    // The interface outlives a change of size, so its cell may lie off a board that has shrunk; it
    // also turns invalid once the widget is destroyed, which clears the QPointer.
    bool isValid() const override { return board_ && IsInside(cell_.Row, cell_.Col); }
    // A cell has no QObject of its own, which is why its events are sent for the board widget with
    // a child index.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(board_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? CellName(cell_.Row, cell_.Col) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    // The cast adjusts the pointer to the second base class, which a bare `this` turned into void*
    // would not do. TBoardAccessible::indexOfChild depends on this answer to recognise a cell.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return cell_.Col; }
    int rowIndex() const override { return cell_.Row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<QWidget> board_;
    TCellPos cell_;
};

// The board widget as a table of the board's rows and columns.
class TBoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    TBoardAccessible(QWidget* board, const TBoardAccessibility* owner)
        : QAccessibleWidget(board, QAccessible::Table), owner_(owner) {}

    // Registering handed the cells to Qt's cache, so they are removed through it. The loop covers
    // the whole array rather than the present size, to reach cells made while the board was
    // larger.
    ~TBoardAccessible() override {
        for (auto& row : cellIds_) {
            for (QAccessible::Id id : row) {
                if (id != 0) QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QStringLiteral("Board");
        if (t == QAccessible::Description) {
            return QStringLiteral("%1 rows, %2 columns").arg(Game.SizeY).arg(Game.SizeX);
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.busy = owner_->Busy();
        return state;
    }

    int childCount() const override { return Game.SizeY * Game.SizeX; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        return cellAt(index / Game.SizeX, index % Game.SizeX);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QAccessibleTableCellInterface* cell =
            child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        // An index is given only for a cell of this very table. The comparison works because Qt
        // caches one interface per widget, so the cell's parent() returns the same object.
        if (cell == nullptr || child->parent() != this) return -1;
        return ChildIndex({cell->rowIndex(), cell->columnIndex()});
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        // Tested before dividing, because integer division rounds toward zero: a picture x of -3
        // would otherwise count as column 0.
        if (!widget()->rect().contains(local)) return nullptr;
        const QPoint picture = PicturePoint(local);
        return cellAt(picture.y() / TileSize, picture.x() / TileSize);
    }
    QAccessibleInterface* focusChild() const override {
        const std::optional<TCellPos> focus = owner_->FocusCell();
        return focus ? cellAt(focus->Row, focus->Col) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* cellAt(int row, int column) const override {
        // The bounds test comes before the array is touched, so callers may pass any row and
        // column and get null for those off the board.
        if (!IsInside(row, column)) return nullptr;
        QAccessible::Id& id = cellIds_[row][column];
        // Zero marks a cell not made yet. The id is kept, not the pointer, and later calls look
        // the same interface up by it.
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(
                new TCellAccessible(widget(), {row, column}));
        }
        return QAccessible::accessibleInterface(id);
    }
    int rowCount() const override { return Game.SizeY; }
    int columnCount() const override { return Game.SizeX; }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override {
        return QStringLiteral("column %1").arg(column + 1);
    }
    QString rowDescription(int row) const override { return QStringLiteral("row %1").arg(row + 1); }

    // Nothing on the board is selected; the focus is what the cursor shows.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    const TBoardAccessibility* Owner() const { return owner_; }

private:
    const TBoardAccessibility* owner_;
    mutable QAccessible::Id cellIds_[MaxRows][MaxCols] = {};
};

// CellSquare is taken in the widget's own pixels; only its corner is moved to screen coordinates,
// the size stays as it is.
QRect TCellAccessible::rect() const {
    if (!isValid()) return {};
    const QRect square = CellSquare(cell_);
    return {board_->mapToGlobal(square.topLeft()), square.size()};
}

QAccessible::State TCellAccessible::state() const {
    QAccessible::State state;
    state.focusable = true;
    // If the parent is gone or is not this table, the cell is simply reported as unfocused. An
    // empty focus cell compares unequal to every cell, so none is focused while the cursor is
    // hidden.
    if (const auto* table = dynamic_cast<const TBoardAccessible*>(parent()); table && isValid()) {
        state.focused = table->Owner()->FocusCell() == std::optional<TCellPos>(cell_);
    }
    return state;
}

// The board widget is found by its child TBoardAccessibility.
QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
    auto* board = qobject_cast<QWidget*>(object);
    if (board == nullptr) return nullptr;
    // Only direct children are searched: a window or frame around the board also contains the
    // marker object further down and would otherwise be presented as a board too. Null leaves the
    // object to Qt's other factories.
    const auto* owner =
        board->findChild<const TBoardAccessibility*>(QString(), Qt::FindDirectChildrenOnly);
    return owner ? new TBoardAccessible(board, owner) : nullptr;
}

}  // namespace

QString CellName(int32_t row, int32_t col) {
    const uint8_t look = LookOf({row, col});
    QString name =
        QStringLiteral("row %1, column %2, %3").arg(row + 1).arg(col + 1).arg(TileWord(look & 3));
    if (look & LookLastMove) name += QStringLiteral(", last move");
    if (look & LookHint) name += QStringLiteral(", hint, ") + MoveReasonText(HintReason);
    if (look & LookWinningLine) name += QStringLiteral(", winning line");
    if (const int place = look >> LookLineShift; place > 0) {
        name += QStringLiteral(", analysis line %1").arg(place);
    }
    return name;
}

TBoardAccessibility::TBoardAccessibility(QWidget* board) : QObject(board), board_(board) {
    // The static's initialiser runs once per process, however many boards are made; the one
    // factory serves them all.
    static const bool installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)installed;
}

void TBoardAccessibility::SetFocusCell(std::optional<TCellPos> cell) {
    // Stored even when nobody listens, and before the event goes out, because focusChild and the
    // cells' state read it from here.
    focusCell_ = cell;
    if (!QAccessible::isActive()) {
        return;
    }
    if (cell) {
        SendCellEvent(*cell, QAccessible::Focus);
    } else if (board_->hasFocus()) {
        // With no child set, the event concerns the board itself. It is sent only if the board has
        // the keyboard focus, so that hiding the cursor does not draw a reader away from another
        // control.
        QAccessibleEvent event(board_, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

// Without assistive technology nothing is compared or sent; once it comes,
// the first rendering only notes the names it would have to announce later.
void TBoardAccessibility::SendChangedNames() {
    if (!QAccessible::isActive()) {
        // The looks are not kept up while nobody listens, so they must not be compared when a
        // listener returns.
        namesSent_ = false;
        return;
    }
    for (int32_t r = 0; r < Game.SizeY; ++r) {
        for (int32_t c = 0; c < Game.SizeX; ++c) {
            const uint8_t look = LookOf({r, c});
            if (look != sentLook_[r][c] && namesSent_) {
                SendCellEvent({r, c}, QAccessible::NameChanged);
            }
            // Noted even on a pass that announces nothing, which gives the next pass its basis for
            // comparison.
            sentLook_[r][c] = look;
        }
    }
    namesSent_ = true;
}

// The desktop's bridge of Qt 6.4 forwards no table model change, and its
// reorder event reaches the bus malformed; a cell made anew reaches a screen
// reader as the table's children changed, after which it reads the table again.
void TBoardAccessibility::SendSizeChanged() {
    if (!QAccessible::isActive()) {
        return;
    }
    namesSent_ = false;  // the cells are new: none of their old names counts
    QAccessibleTableModelChangeEvent modelReset(board_,
                                                QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&modelReset);
    // Needs Game to hold the new size already. The last cell stands for all of them: on a 15 by 15
    // board it is child 224.
    SendCellEvent({Game.SizeY - 1, Game.SizeX - 1}, QAccessible::ObjectCreated);
}

void TBoardAccessibility::SetBusy(bool busy) {
    // Repeated calls with the same value send nothing, so listeners hear each change once.
    if (busy == busy_) return;
    busy_ = busy;
    if (!QAccessible::isActive()) return;
    QAccessible::State changed;
    // This state says which flags changed, not their new values, so busy is set here when thinking
    // ends as well; the new value is read from the table's state().
    changed.busy = true;
    QAccessibleStateChangeEvent event(board_, changed);
    QAccessible::updateAccessibility(&event);
}

// The event type comes as an int because the header does not include Qt's accessibility
// declarations; it must be a QAccessible::Event value.
void TBoardAccessibility::SendCellEvent(TCellPos cell, int eventType) const {
    QAccessibleEvent event(board_, static_cast<QAccessible::Event>(eventType));
    event.setChild(ChildIndex(cell));
    QAccessible::updateAccessibility(&event);
}

}  // namespace gridmoor
