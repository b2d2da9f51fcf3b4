// What the board can show besides the game, each choice kept in Qt's settings
// store: the threats of the player to move, the move numbers and the note on
// a dead board.
#include <QAction>

#include "platform/PaintBox.h"
#include "ui/DeadBoardNotice.h"
#include "ui/Preferences.h"
#include "ui/ThreatMarks.h"
#include "ui/Unit1.h"

using namespace gridmoor;

namespace {

const QString ShowThreatsKey = QStringLiteral("View/ShowThreats");
const QString MoveNumbersKey = QStringLiteral("View/MoveNumbers");
const QString DeadBoardNoticeKey = QStringLiteral("View/DeadBoardNotice");

}  // namespace

void TForm1::RestoreViewChoices() {
    ShowThreats1->setChecked(Preference(ShowThreatsKey, false).toBool());
    ThreatMarks1->SetShown(ShowThreats1->isChecked());
    MoveNumbers1->setChecked(Preference(MoveNumbersKey, false).toBool());
    DeadBoardNotice1->setChecked(Preference(DeadBoardNoticeKey, false).toBool());
    DeadBoard1->SetEnabled(DeadBoardNotice1->isChecked());
}

void TForm1::ShowThreats1Click(QObject*) {
    ThreatMarks1->SetShown(ShowThreats1->isChecked());
    SetPreference(ShowThreatsKey, ShowThreats1->isChecked());
    PaintBox1->update();
}

void TForm1::MoveNumbers1Click(QObject*) {
    SetPreference(MoveNumbersKey, MoveNumbers1->isChecked());
    PaintBox1->update();
}

void TForm1::DeadBoardNotice1Click(QObject*) {
    DeadBoard1->SetEnabled(DeadBoardNotice1->isChecked());
    SetPreference(DeadBoardNoticeKey, DeadBoardNotice1->isChecked());
    DeadBoard1->Rendered();
}
