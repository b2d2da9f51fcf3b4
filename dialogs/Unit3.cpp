/*
 * Lays out the Options dialog in its constructor and prepares focus and position each time it is
 * shown. It neither loads nor stores settings: the controls are public, so that the code that
 * opens the dialog can fill them beforehand and read them after OK. OK and Cancel merely end the
 * dialog with an accepted or rejected result.
 */
#include "dialogs/Unit3.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <iterator>

#include "dialogs/DialogLayout.h"
#include "dialogs/FixedItemDelegate.h"

// Starts as null; the constructor does not set it.
TOKBottomDlg* OKBottomDlg = nullptr;

namespace {

QLineEdit* MakeEdit(QWidget* parent, int left, int top) {
    auto* edit = new QLineEdit("0", parent);
    edit->setGeometry(left, top, 121, 21);
    return edit;
}

QComboBox* MakeList(QWidget* parent, int left, int top, const QStringList& items) {
    auto* list = new QComboBox(parent);
    list->setEditable(false);
    list->addItems(items);
    // The list is the delegate's parent, so each list has its own delegate and destroys it.
    list->setItemDelegate(new gridmoor::TFixedItemDelegate(16, list));
    // StrongFocus takes focus by Tab and click but, unlike a combo box's default policy, not by
    // the mouse wheel.
    list->setFocusPolicy(Qt::StrongFocus);
    list->setGeometry(left, top, 145, 22);
    return list;
}

}  // namespace

TOKBottomDlg::TOKBottomDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Options");
    gridmoor::SetDialogBorder(*this, 346, 298);

    OKBtn = gridmoor::MakeButton(this, "OK", 96, 256);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    CancelBtn = gridmoor::MakeButton(this, "Cancel", 176, 256);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);  // Escape rejects as well

    // A label and its control share the same top, and rows are 32 pixels apart: 24, 56, 88 and so
    // on.
    Label6 = gridmoor::MakeLabel(this, "Width (16-64)", 24, 24);
    Label7 = gridmoor::MakeLabel(this, "Height (16-32)", 24, 56);
    Label3 = gridmoor::MakeLabel(this, "Connect Length (4-8)", 24, 88);
    Edit1 = MakeEdit(this, 176, 24);
    Edit2 = MakeEdit(this, 176, 56);
    Edit3 = MakeEdit(this, 176, 88);
    Label1 = gridmoor::MakeLabel(this, "Player #1", 24, 120);
    Label2 = gridmoor::MakeLabel(this, "Player #2", 24, 152);
    const QStringList players{"Human", "COM1", "COM2"};
    // Both player lists get the same items, so an index means the same choice in either.
    ComboBox1 = MakeList(this, 176, 120, players);
    ComboBox2 = MakeList(this, 176, 152, players);
    Label4 = gridmoor::MakeLabel(this, "Hint", 24, 184);
    ComboBox3 = MakeList(this, 176, 184, {"None", "COM1", "COM2"});
    Label5 = gridmoor::MakeLabel(this, "Beginning Tile", 24, 216);
    ComboBox4 = MakeList(this, 176, 216, {"Cross", "Circle"});

    QWidget* const tabOrder[] = {OKBtn,     CancelBtn, Edit1,     Edit2,    Edit3,
                                 ComboBox1, ComboBox2, ComboBox3, ComboBox4};
    // Each call puts the second control right after the first, so the pairs must be linked from
    // the front. Nine controls need eight calls.
    for (size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void TOKBottomDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    gridmoor::CentreOnScreen(*this);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored, and then the focus stays where the user left it. When the program shows the dialog
    // again, focus returns to OK.
    if (!event->spontaneous()) OKBtn->setFocus(Qt::TabFocusReason);
}
