// The main window's commands "Options..." and "About...".
#include <QComboBox>
#include <QLineEdit>
#include <cstdint>

#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "game/GameState.h"
#include "game/Settings.h"
#include "settings/Convert.h"
#include "ui/NewGameQuestion.h"
#include "ui/Unit1.h"

using gridmoor::Game;

namespace {

QString Decimal(int32_t value) { return QString::number(value); }

// Every showing starts from the settings as they are now.
void FillOptions(TOKBottomDlg& dialog) {
    dialog.Edit1->setText(Decimal(Game.SizeX));
    dialog.Edit2->setText(Decimal(Game.SizeY));
    dialog.Edit3->setText(Decimal(Game.ConnectLength));
    dialog.ComboBox1->setCurrentIndex(Game.PlayerType[0]);
    dialog.ComboBox2->setCurrentIndex(Game.PlayerType[1]);
    dialog.ComboBox3->setCurrentIndex(Game.HintType);
    dialog.ComboBox4->setCurrentIndex(Game.BeginTile);
}

int32_t FieldValue(const QLineEdit& edit) { return gridmoor::StrToInt(edit.text().toStdString()); }

// The three numbers are converted before any setting is stored, so that a text that
// cannot be converted leaves all settings, the board size and the game as they were.
struct TNumbers {
    int32_t SizeX;
    int32_t SizeY;
    int32_t ConnectLength;
};

TNumbers ConvertNumbers(const TOKBottomDlg& dialog) {
    const int32_t sizeX = FieldValue(*dialog.Edit1);
    const int32_t sizeY = FieldValue(*dialog.Edit2);
    const int32_t connectLength = FieldValue(*dialog.Edit3);
    return {sizeX, sizeY, connectLength};
}

void StoreOptions(const TNumbers& numbers, const TOKBottomDlg& dialog) {
    gridmoor::StoreSettings({numbers.SizeY,
                             numbers.SizeX,
                             numbers.ConnectLength,
                             {dialog.ComboBox1->currentIndex(), dialog.ComboBox2->currentIndex()},
                             dialog.ComboBox3->currentIndex(),
                             dialog.ComboBox4->currentIndex()});
}

}  // namespace

// A text that is not a number raises EConvertError out of here, for the error box.
void TForm1::Options1Click(QObject* /*Sender*/) {
    FillOptions(*OKBottomDlg);
    if (OKBottomDlg->exec() != QDialog::Accepted) return;
    if (!gridmoor::ConfirmNewGame()) return;
    const TNumbers numbers = ConvertNumbers(*OKBottomDlg);
    const int32_t typesBefore[2] = {Game.PlayerType[0], Game.PlayerType[1]};
    StoreOptions(numbers, *OKBottomDlg);
    gridmoor::ClampSettings();
    StrongLevel1->KeepSeatsLeftCOM2(typesBefore);  // the dialog shows a strong seat as COM2
    SetClientDimExecute(nullptr);
    New1Click(nullptr);
}

void TForm1::About1Click(QObject* /*Sender*/) { AboutBox->exec(); }
