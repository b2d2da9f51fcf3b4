/*
 * Builds the About box once, in its constructor, from fixed pixel positions, and centres it
 * whenever it is shown. The picture and the texts are children of the bevelled panel, so their
 * coordinates count from the panel's corner, while the button counts from the dialog's. Qt's
 * parent links own all the controls.
 */
#include "dialogs/Unit2.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

#include "dialogs/DialogLayout.h"
#include "dialogs/ProgramPicture.h"

// Starts as null; the constructor does not set it.
TAboutBox* AboutBox = nullptr;

namespace {

// A small sans-serif face at 8 points stands in for the classic dialog font.
QFont AboutFont() {
    QFont font("Sans Serif", 8);
    // The hint guides Qt to another sans-serif face when no font of the given name is installed.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// A panel with a lowered outer and a raised inner bevel, one pixel each.
QFrame* MakeBevelPanel(QWidget* parent, const QRect& geometry) {
    auto* outer = new QFrame(parent);
    outer->setGeometry(geometry);
    outer->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    outer->setLineWidth(1);
    auto* inner = new QFrame(outer);
    // Inset by one pixel on each side so that both bevels stay visible: an outer panel of 281 x
    // 161 holds an inner one of 279 x 159 at (1, 1).
    inner->setGeometry(1, 1, geometry.width() - 2, geometry.height() - 2);
    inner->setFrameStyle(QFrame::Panel | QFrame::Raised);
    inner->setLineWidth(1);
    return outer;
}

// The picture stretched to the control, pixel by pixel, so it keeps its 16 colours.
QLabel* MakePicture(QWidget* parent, int left, int top, int width, int height) {
    auto* picture = new QLabel(parent);
    picture->setGeometry(left, top, width, height);
    picture->setScaledContents(true);
    // FastTransformation repeats source pixels instead of blending neighbours, which would bring
    // in colours outside the palette.
    const QImage stretched = gridmoor::ProgramPicture().scaled(width, height, Qt::IgnoreAspectRatio,
                                                               Qt::FastTransformation);
    picture->setPixmap(QPixmap::fromImage(stretched));
    return picture;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle("About");
    // Set before any label is made, because MakeLabel sizes a label by the font it inherits.
    setFont(AboutFont());
    gridmoor::SetDialogBorder(*this, 298, 213);

    Panel1 = MakeBevelPanel(this, QRect(8, 8, 281, 161));
    ProgramIcon = MakePicture(Panel1, 8, 8, 65, 57);
    ProductName = gridmoor::MakeLabel(Panel1, "Gridmoor", 88, 16);
    Version = gridmoor::MakeLabel(Panel1, "Version 1.0", 88, 40);
    // The panel ends at y = 169, so the button at 180 lies below it.
    OKButton = gridmoor::MakeButton(this, "OK", 111, 180);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    Label1 = gridmoor::MakeLabel(Panel1, "A game of lines for two players.", 8, 80);
    Label2 = gridmoor::MakeLabel(Panel1, "Computer levels COM1 and COM2.", 8, 96);
    Label3 = gridmoor::MakeLabel(Panel1, "Built with Qt 6 on Linux.", 8, 112);
}

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Done here and not in the constructor, so that each showing starts from the window's current
    // frame and screen.
    gridmoor::CentreOnScreen(*this);
}
