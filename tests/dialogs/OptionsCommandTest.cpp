// "Options..." and "About..." chosen from the real menu of the real main window, with
// the dialog, the confirmation box and the error box answered by clicking their buttons.
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>
#include <cstring>
#include <memory>
#include <vector>

#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "game/GameState.h"
#include "platform/PaintBox.h"
#include "tests/support/ModalScript.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Unit1.h"

using gridmoor::Game;

namespace {

// The settings each test starts from: a 20 by 18 board, lines of 5, two people.
constexpr gridmoor::TSettings UsualSettings{
    18, 20, 5, {gridmoor::ptHuman, gridmoor::ptHuman}, gridmoor::htNone, gridmoor::btCross};

// The whole game record, byte for byte: "nothing changes" means exactly that.
std::vector<unsigned char> GameBytes() {
    // The copy takes in padding bytes as well, so two snapshots match when each byte of the record
    // holds the same value at both moments. A field changed and put back in between goes
    // unnoticed.
    std::vector<unsigned char> bytes(sizeof Game);
    std::memcpy(bytes.data(), &Game, sizeof Game);
    return bytes;
}

// OKBottomDlg is read when the matcher runs, not when the script is written, so the pointer
// compared is the one current while the modal window is open.
bool IsOptionsDialog(QWidget* modal) { return modal == OKBottomDlg; }

// A message box whose text is `text`, or any message box for an empty `text`.
TModalScript::Matcher IsBox(const QString& text, QMessageBox::Icon icon) {
    // Text and icon are captured by value because the matcher runs later, after the arguments of
    // IsBox are gone. The cast gives null for a modal window that is not a message box, and the
    // icon has to match even when no text is asked for.
    return [text, icon](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        return box && box->icon() == icon && (text.isEmpty() || box->text() == text);
    };
}

TModalScript::Action Click(const QString& caption) {
    // The caption is copied into the closure, since the click happens only once the script has met
    // its window.
    return [caption](QWidget* window) { ClickButton(window, caption); };
}

// Replaces the text of an edit as a person would: click into it, select all, type.
void TypeInto(QLineEdit* edit, const QString& text) {
    QTest::mouseClick(edit, Qt::LeftButton);
    // Select all and Delete come before the typing, so entering 40 over a shown 20 gives 40 and
    // not a mix of both. An empty text therefore leaves the edit blank.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Opens the list with a click, moves the pointer onto the item and clicks it. The pointer
// goes by the list's far corner first: an open list takes a release only after the
// pointer has moved away from where it was pressed.
void Pick(QComboBox* list, const QString& item) {
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView* view = list->view();
    // If the list does not open within the default wait of qWaitFor, nothing is picked and no
    // failure is recorded here; the test notices through its later checks.
    if (!QTest::qWaitFor([view] { return view->isVisible(); })) return;
    // findText matches the whole text, case included, and gives -1 when the list has no such item,
    // which makes the index invalid. The names passed in must be spelt as in the list.
    const QModelIndex index = list->model()->index(list->findText(item), 0);
    // visualRect is in the coordinates of the viewport, which is why the mouse events below go to
    // the viewport and not to the view.
    const QPoint itemCentre = view->visualRect(index).center();
    QTest::mouseMove(view->viewport(), view->viewport()->rect().bottomRight());
    QTest::mouseMove(view->viewport(), itemCentre);
    // The click chooses the item and closes the list. The wait after it lets the list disappear
    // before the next widget is used.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, itemCentre);
    (void)QTest::qWaitFor([view] { return !view->isVisible(); });
}

// The tests fill this by position, width first, while UsualSettings gives the 18 rows before the
// 20 columns. A {} in the list makes a null string, so that entry is skipped.
struct TEntries {
    QString Width, Height, Length;  // null: leave as shown
    QString Player1, Player2, Hint, BeginningTile;
};

void Enter(TOKBottomDlg* dialog, const TEntries& e) {
    // The test is for null, not for empty: an empty text that is not null still goes through
    // TypeInto and clears the edit. The same holds for the height and the length.
    if (!e.Width.isNull()) TypeInto(dialog->Edit1, e.Width);
    if (!e.Height.isNull()) TypeInto(dialog->Edit2, e.Height);
    if (!e.Length.isNull()) TypeInto(dialog->Edit3, e.Length);
    if (!e.Player1.isNull()) Pick(dialog->ComboBox1, e.Player1);
    if (!e.Player2.isNull()) Pick(dialog->ComboBox2, e.Player2);
    if (!e.Hint.isNull()) Pick(dialog->ComboBox3, e.Hint);
    if (!e.BeginningTile.isNull()) Pick(dialog->ComboBox4, e.BeginningTile);
}

// The dialog filled in and closed with the given button.
TModalScript::Action FillAndClose(const TEntries& entries, const QString& button) {
    // The entries are copied because callers pass temporaries that are gone by the time the dialog
    // opens. The widget handed in is ignored in favour of OKBottomDlg, which IsOptionsDialog has
    // already matched.
    return [entries, button](QWidget*) {
        Enter(OKBottomDlg, entries);
        ClickButton(OKBottomDlg, button);
    };
}

// IsBox compares the whole text, so the blank before the question mark has to be there.
const QString StartQuestion = "Start a new game ?";

}  // namespace

// Each test starts the window, queues the answers to the expected modal windows in a TModalScript
// in the order they open, and then chooses the command. The queueing has to come first, because
// Choose returns only after the script has run and been stopped. The checks after it read the
// global Game record and the widgets of Form1.
class OptionsCommandTest : public gridmoor::test::WindowTest {
    Q_OBJECT

    // The window on `settings`, with its Options dialog and About box made.
    [[nodiscard]] bool StartWithDialogs(const gridmoor::TSettings& settings) {
        // The two pointers are looked at only after StartOnSettings has succeeded. The matchers
        // compare modal windows with them, so a test must not go on without both.
        return StartOnSettings(settings) && OKBottomDlg && AboutBox;
    }

    static void ClickCell(int row, int col) { gridmoor::test::ClickCell(row, col); }

    // Two human moves, so that a game is in progress.
    void PlayTwoMoves() {
        // Cells are given as row, then column. confirmedWithoutChangesStartsANewGame looks at
        // these two cells by number, so change them together.
        ClickCell(3, 4);
        ClickCell(5, 6);
        // A failed check in a helper records the failure and leaves the helper alone; the calling
        // test runs on.
        QCOMPARE(Game.MoveCount, 2);
    }

    // Chooses a menu item by clicking the menu title, then the item; the script answers
    // every modal window the command opens, and this returns when the command is over.
    void Choose(QMenu* menu, QAction* item, TModalScript& script) {
        QVERIFY(gridmoor::test::ClickMenuItem(menu, item));
        // The wait keeps the event loop running, and on a timeout the script's own account of what
        // went wrong becomes the failure message.
        QTRY_VERIFY2(script.Done(), qPrintable(script.Failures()));
        script.Stop();
        // Catches a modal window that the command opened beyond those in the script.
        QVERIFY(!QApplication::activeModalWidget());
    }

    void ChooseOptions(TModalScript& script) { Choose(Form1->Game1, Form1->Options1, script); }

    // The size is in pixels, at 16 for each cell: a board of 20 columns and 18 rows measures 320
    // by 288.
    QSize BoardArea() const { return Form1->PaintBox1->size(); }

private slots:
    // Every way of not confirming leaves the game record, the window and the status line as they
    // were.
    void declinedChangesNothing_data() {
        // Qt Test runs declinedChangesNothing once for each row added here, matching the two slots
        // by the _data ending.
        QTest::addColumn<QString>("dialogButton");
        QTest::addColumn<QString>("answer");
        // This row alone gets as far as the question. The other three end the command at the
        // dialog, so their answer is blank and no question is scripted for them.
        QTest::newRow("OK, then No") << "OK"
                                     << "No";
        QTest::newRow("Cancel") << "Cancel"
                                << "";
        QTest::newRow("Escape") << "Escape"
                                << "";
        QTest::newRow("close box") << "close"
                                   << "";
    }

    void declinedChangesNothing() {
        QFETCH(QString, dialogButton);
        QFETCH(QString, answer);
        QVERIFY(StartWithDialogs(UsualSettings));
        PlayTwoMoves();
        // Taken after the two moves, so the comparison also proves that the game in progress
        // survives.
        const std::vector<unsigned char> before = GameBytes();
        const QSize windowSize = Form1->size();
        const QString status = gridmoor::test::StatusText();

        TModalScript script;
        // Each of the seven values differs from UsualSettings, so a single one slipping through
        // would show. The three numbers are within the limits, so neither clamping nor an error
        // box comes into play.
        const TEntries changed{"40", "30", "7", "COM2", "COM1", "COM1", "Circle"};
        // Capturing by reference is sound here because ChooseOptions returns after the dialog is
        // closed, while the locals are still alive.
        script.Then("the Options dialog", IsOptionsDialog, [&](QWidget*) {
            Enter(OKBottomDlg, changed);
            // "Escape" and "close" are not captions but select a key press in the first edit and a
            // call of close(). Other values are taken as the caption of a button.
            if (dialogButton == "Escape")
                QTest::keyClick(OKBottomDlg->Edit1, Qt::Key_Escape);
            else if (dialogButton == "close")
                OKBottomDlg->close();
            else
                ClickButton(OKBottomDlg, dialogButton);
        });
        if (!answer.isEmpty())
            script.Then("the question", IsBox(StartQuestion, QMessageBox::Question), Click(answer));
        ChooseOptions(script);

        QVERIFY(GameBytes() == before);
        QCOMPARE(Form1->size(), windowSize);
        QCOMPARE(gridmoor::test::StatusText(), status);

        // The values typed are dropped: the next showing starts from the settings again.
        TModalScript again;
        QString shown;
        again.Then("the Options dialog", IsOptionsDialog, [&](QWidget*) {
            // The texts are read while the dialog is open and joined into one string, so a single
            // comparison covers all seven fields and a failure prints them together.
            shown = QStringList{OKBottomDlg->Edit1->text(),
                                OKBottomDlg->Edit2->text(),
                                OKBottomDlg->Edit3->text(),
                                OKBottomDlg->ComboBox1->currentText(),
                                OKBottomDlg->ComboBox2->currentText(),
                                OKBottomDlg->ComboBox3->currentText(),
                                OKBottomDlg->ComboBox4->currentText()}
                        .join(',');
            ClickButton(OKBottomDlg, "Cancel");
        });
        ChooseOptions(again);
        QCOMPARE(shown, QString("20,18,5,Human,Human,None,Cross"));
    }

    void confirmedWithoutChangesStartsANewGame() {
        QVERIFY(StartWithDialogs(UsualSettings));
        PlayTwoMoves();
        TModalScript script;
        // OK is clicked with the entries untouched: the question is asked, and a new game begun,
        // even though no setting differs.
        script.Then("the Options dialog", IsOptionsDialog, Click("OK"));
        script.Then("the question", IsBox(StartQuestion, QMessageBox::Question), Click("Yes"));
        ChooseOptions(script);

        QCOMPARE(Game.MoveCount, 0);
        QCOMPARE(Game.Board[3][4], gridmoor::tileEmpty);
        QCOMPARE(Game.Board[5][6], gridmoor::tileEmpty);
        QCOMPARE(Game.Outcome, gridmoor::goPlaying);
        // QCOMPARE wants both sides of the same type, hence the int().
        QCOMPARE(int(Game.SizeX), 20);
        QCOMPARE(int(Game.SizeY), 18);
        QCOMPARE(Game.ConnectLength, 5);
        QCOMPARE(BoardArea(), QSize(20 * 16, 18 * 16));
        QCOMPARE(gridmoor::test::StatusText(), QString("Cross to play !"));
    }

    void sizesAreCutToEightBitsAndClamped_data() {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("length");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("connect");
        // 300 is 256 + 44, so the low byte is 44, which lies within 16 to 64 and is kept. Cutting
        // comes before clamping: clamped first, 300 would give 64.
        QTest::newRow("300 keeps its low byte, 44") << "300"
                                                    << "20"
                                                    << "6" << 44 << 20 << 6;
        // The low byte of -1 has all its bits set, which is 255 unsigned, so a negative width ends
        // at the upper limit and not at the lower one.
        QTest::newRow("-1 is 255, clamped to 64") << "-1"
                                                  << "20"
                                                  << "6" << 64 << 20 << 6;
        QTest::newRow("0 is clamped to 16") << "0"
                                            << "20"
                                            << "6" << 16 << 20 << 6;
        // The height has a lower ceiling than the width: 32 rows against 64 columns.
        QTest::newRow("height 33 gives 32") << "30"
                                            << "33"
                                            << "6" << 30 << 32 << 6;
        QTest::newRow("height 256 is 0, clamped to 16") << "30"
                                                        << "256"
                                                        << "6" << 30 << 16 << 6;
        QTest::newRow("length 3 gives 4") << "30"
                                          << "20"
                                          << "3" << 30 << 20 << 4;
        // All three values are out of range at once: width 100 drops to 64, height 10 rises to 16
        // and length 9 drops to 8.
        QTest::newRow("length 9 gives 8") << "100"
                                          << "10"
                                          << "9" << 64 << 16 << 8;
        // Leading blanks and a plus sign are accepted, and both $ and 0x mark hexadecimal: $14 is
        // 16 + 4 = 20, and 0x7 is 7.
        QTest::newRow("blanks, sign and hexadecimal") << "  +40"
                                                      << "$14"
                                                      << "0x7" << 40 << 20 << 7;
    }

    void sizesAreCutToEightBitsAndClamped() {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, length);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, connect);
        QVERIFY(StartWithDialogs(UsualSettings));
        PlayTwoMoves();
        TModalScript script;
        script.Then("the Options dialog", IsOptionsDialog,
                    FillAndClose({width, height, length, {}, {}, {}, {}}, "OK"));
        script.Then("the question", IsBox(StartQuestion, QMessageBox::Question), Click("Yes"));
        ChooseOptions(script);

        QCOMPARE(int(Game.SizeX), columns);
        QCOMPARE(int(Game.SizeY), rows);
        QCOMPARE(Game.ConnectLength, connect);
        QCOMPARE(Game.MoveCount, 0);
        QCOMPARE(BoardArea(), QSize(columns * 16, rows * 16));
        // The back buffer has to be resized together with the paint box, so both are measured. The
        // grab after it goes through a real paint at the new size.
        QCOMPARE(BackBuffer.size(), QSize(columns * 16, rows * 16));
        QCOMPARE(Form1->PaintBox1->grab().size(), QSize(columns * 16, rows * 16));
    }

    // A text that is not a number is reported, and nothing at all changes: not even the
    // fields before it, and the game in progress goes on.
    void unconvertibleTextShowsTheErrorAndChangesNothing_data() {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("empty width") << ""
                                     << "20"
                                     << "6"
                                     << "''";
        QTest::newRow("letters in the width") << "abc"
                                              << "20"
                                              << "6"
                                              << "'abc'";
        // The whole text has to be a number; the leading 40 is not taken on its own.
        QTest::newRow("a number and a letter") << "40x"
                                               << "20"
                                               << "6"
                                               << "'40x'";
        // The width converts and the height does not, so this row fails if the width is stored
        // before the height has been converted.
        QTest::newRow("bad height after a good width") << "40"
                                                       << "2 0"
                                                       << "6"
                                                       << "'2 0'";
        // 4294967296 is 2 to the power 32. It is refused outright, unlike 256, which converts and
        // is then cut to 0 and clamped to 16.
        QTest::newRow("height beyond 32 bits") << "40"
                                               << "4294967296"
                                               << "6"
                                               << "'4294967296'";
        QTest::newRow("bad length after good sizes") << "40"
                                                     << "30"
                                                     << "seven"
                                                     << "'seven'";
        QTest::newRow("markup in the width") << "<u>7</u>"
                                             << "20"
                                             << "6"
                                             << "'<u>7</u>'";
    }

    void unconvertibleTextShowsTheErrorAndChangesNothing() {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, length);
        QFETCH(QString, quoted);
        QVERIFY(StartWithDialogs(UsualSettings));
        PlayTwoMoves();
        const std::vector<unsigned char> before = GameBytes();
        const QSize windowSize = Form1->size();

        TModalScript script;
        // The lists are changed along with the bad text, so the byte comparison also shows that no
        // player, hint or beginning tile was taken over.
        script.Then("the Options dialog", IsOptionsDialog,
                    FillAndClose({width, height, length, "COM1", "COM2", "COM2", "Circle"}, "OK"));
        script.Then("the question", IsBox(StartQuestion, QMessageBox::Question), Click("Yes"));
        // The error box follows the Yes: the texts are converted only after the question has been
        // answered.
        script.Then("the error box", IsBox({}, QMessageBox::Critical), Click("OK"));
        ChooseOptions(script);

        // The two texts are those of the question and the error box, in that order; the Options
        // dialog is not a message box and is not counted.
        QCOMPARE(script.BoxTexts.size(), 2);
        QCOMPARE(script.BoxTexts[1], quoted + " is not a valid integer value");
        // Both boxes show their text as it stands: typed markup is not rendered.
        QCOMPARE(script.BoxFormats, QList<Qt::TextFormat>({Qt::PlainText, Qt::PlainText}));
        QVERIFY(GameBytes() == before);
        QCOMPARE(Form1->size(), windowSize);
        QCOMPARE(BoardArea(), QSize(20 * 16, 18 * 16));
        // The game goes on: the next click is the third move.
        ClickCell(7, 8);
        QCOMPARE(Game.MoveCount, 3);
    }

    void circleAsBeginningTileStartsWithACircle() {
        QVERIFY(StartWithDialogs(UsualSettings));
        TModalScript script;
        // Only the beginning tile is entered; the null entries leave the other fields as the
        // dialog shows them.
        script.Then("the Options dialog", IsOptionsDialog,
                    FillAndClose({{}, {}, {}, {}, {}, {}, "Circle"}, "OK"));
        script.Then("the question", IsBox(StartQuestion, QMessageBox::Question), Click("Yes"));
        ChooseOptions(script);

        QCOMPARE(Game.BeginTile, gridmoor::btCircle);
        QCOMPARE(gridmoor::test::StatusText(), QString("Circle to play !"));
        ClickCell(2, 2);
        QCOMPARE(Game.MoveCount, 1);
        QCOMPARE(Game.Board[2][2], gridmoor::tileCircle);
    }

    void twoComputerLevelsPlayOnTheTimer() {
        QVERIFY(StartWithDialogs(UsualSettings));
        TModalScript script;
        script.Then("the Options dialog", IsOptionsDialog,
                    FillAndClose({"64", "32", "8", "COM1", "COM2", {}, {}}, "OK"));
        script.Then("the question", IsBox(StartQuestion, QMessageBox::Question), Click("Yes"));
        ChooseOptions(script);

        QCOMPARE(Game.PlayerType[0], gridmoor::ptCOM1);
        QCOMPARE(Game.PlayerType[1], gridmoor::ptCOM2);
        // No cell is clicked: the wait runs the event loop, and the moves come from the timer. The
        // count is a lower bound because further moves may arrive before the check looks.
        QTRY_VERIFY(Game.MoveCount >= 4);
        int crosses = 0, circles = 0;
        for (int r = 0; r < Game.SizeY; ++r)
            for (int c = 0; c < Game.SizeX; ++c) {
                // A comparison adds 0 or 1. The event loop does not run during the count, so the
                // board stands still, and four alternating moves mean at least two tiles of each
                // kind.
                crosses += Game.Board[r][c] == gridmoor::tileCross;
                circles += Game.Board[r][c] == gridmoor::tileCircle;
            }
        QVERIFY(crosses >= 2 && circles >= 2);
    }

    void dialogShowsASeatSwitchedDuringPlay() {
        QVERIFY(StartWithDialogs(UsualSettings));
        ClickCell(4, 4);  // Cross played; Circle, player 1, to move
        // An empty script states that the switch opens no modal window; Choose still checks that
        // none is left.
        TModalScript none;
        Choose(Form1->Tools1, Form1->SwitchtoCOM11, none);
        QCOMPARE(Game.PlayerType[1], gridmoor::ptCOM1);
        // It was Circle's turn when the seat changed hands, so the computer's move brings the
        // count from 1 to 2 without another click.
        QTRY_COMPARE(Game.MoveCount, 2);  // the computer has taken the seat

        TModalScript script;
        QString player1, player2;
        script.Then("the Options dialog", IsOptionsDialog, [&](QWidget*) {
            player1 = OKBottomDlg->ComboBox1->currentText();
            player2 = OKBottomDlg->ComboBox2->currentText();
            ClickButton(OKBottomDlg, "Cancel");
        });
        ChooseOptions(script);
        QCOMPARE(player1, QString("Human"));
        QCOMPARE(player2, QString("COM1"));
    }

    // The timer keeps running under the dialog: a computer seat answers meanwhile.
    void computerMovesWhileTheDialogIsOpen() {
        gridmoor::TSettings settings = UsualSettings;
        // Seat 1 alone is a computer, so it is the one to move after the click below.
        settings.PlayerType[1] = gridmoor::ptCOM2;
        QVERIFY(StartWithDialogs(settings));
        ClickCell(6, 6);
        TModalScript script;
        bool answeredUnderTheDialog = false;
        script.Then("the Options dialog", IsOptionsDialog, [&](QWidget*) {
            // The wait runs inside the dialog's modal loop. Testing for exactly 2 works because
            // seat 0 is human, and the count stays there until a person moves.
            answeredUnderTheDialog = QTest::qWaitFor([] { return Game.MoveCount == 2; });
            ClickButton(OKBottomDlg, "Cancel");
        });
        ChooseOptions(script);
        QVERIFY(answeredUnderTheDialog);
    }

    void aboutBoxIsShownAndChangesNothing() {
        QVERIFY(StartWithDialogs(UsualSettings));
        PlayTwoMoves();
        const std::vector<unsigned char> before = GameBytes();
        TModalScript script;
        // A single step is scripted: the About box is closed with OK and no question follows.
        script.Then(
            "the About box", [](QWidget* modal) { return modal == AboutBox; }, Click("OK"));
        Choose(Form1->N1, Form1->About1, script);
        QVERIFY(!AboutBox->isVisible());
        QVERIFY(GameBytes() == before);
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(OptionsCommandTest)
#include "OptionsCommandTest.moc"
