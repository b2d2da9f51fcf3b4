// What the board can show besides the game, each choice kept in Qt's settings
// store: the threats of the player to move.
#include <QAction>

#include "platform/PaintBox.h"
#include "ui/Preferences.h"
#include "ui/ThreatMarks.h"
#include "ui/Unit1.h"

using namespace gridmoor;

namespace {

const QString ShowThreatsKey = QStringLiteral("View/ShowThreats");

}  // namespace

void TForm1::RestoreViewChoices() {
    ShowThreats1->setChecked(Preference(ShowThreatsKey, false).toBool());
    ThreatMarks1->SetShown(ShowThreats1->isChecked());
}

void TForm1::ShowThreats1Click(QObject*) {
    ThreatMarks1->SetShown(ShowThreats1->isChecked());
    SetPreference(ShowThreatsKey, ShowThreats1->isChecked());
    PaintBox1->update();
}
