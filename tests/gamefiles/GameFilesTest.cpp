// Games saved, opened, copied and pasted through the real menu, the real file
// dialog, the real clipboard and the real boxes; Step Back and Step Forward walk
// an opened game. The last folder is remembered in Qt's settings store, which
// this test keeps in a folder of its own.
#include <sys/stat.h>
#include <unistd.h>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/GameState.h"
#include "game/Settings.h"
#include "platform/PaintBox.h"
#include "records/RecordText.h"
#include "tests/gamefiles/GameFilesSupport.h"
#include "tests/support/WindowTest.h"
#include "ui/KeyboardCursor.h"
#include "ui/Program.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

// Asked before Open and Paste end a game in progress.
const QString OpenQuestion = QStringLiteral("Open a game and end this one ?");
const QString PasteQuestion = QStringLiteral("Paste a game and end this one ?");

QString FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Stand-ins for files that are no text: what MakeFile makes in their place.
const QString PipeFile = "<a pipe>", DeviceFile = "<the device /dev/zero>",
              LargeFile = "<16 MiB and a byte>";

void WriteFile(const QString& path, const QString& text);

// The file at `path`: the text, a pipe, a link to /dev/zero, a file of zeros above the size
// bound, or nothing for a null text.
void MakeFile(const QString& path, const QString& text) {
    const QByteArray name = QFile::encodeName(path);
    if (text == PipeFile) {
        QVERIFY(::mkfifo(name.constData(), 0600) == 0);
    } else if (text == DeviceFile) {
        QVERIFY(QFile::link("/dev/zero", path));
    } else if (text == LargeFile) {
        WriteFile(path, "");
        QVERIFY(::truncate(name.constData(), MaxGameFileSize + 1) == 0);
    } else if (!text.isNull()) {
        WriteFile(path, text);
    }
}

void WriteFile(const QString& path, const QString& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

QString RememberedFolder() {
    return QSettings(QStringLiteral("gridmoor"), QStringLiteral("gridmoor"))
        .value(QStringLiteral("GameFiles/LastFolder"))
        .toString();
}

// The settings file's lines that are keys, as "key=value".
QStringList SettingsKeysOf(const QString& iniText) {
    QStringList keys;
    for (const QString& line : iniText.split('\n', Qt::SkipEmptyParts)) {
        if (line.contains('=')) keys << line.trimmed();
    }
    return keys;
}

QStringList SevenKeys(const TSettings& s) { return SettingsKeysOf(SettingsFileText(s)); }

// The file dialog's steps: optionally pick the filter at `filterIndex` with the
// keyboard, then type the path and press Enter. `startFolder`, when given, is
// the folder the dialog must open in.
void AddFileDialog(TModalScript& script, const QString& path, int filterIndex = 0,
                   const QString& startFolder = QString(), bool* startedThere = nullptr) {
    script.Then("the file dialog", IsFileDialog, [=](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (startedThere != nullptr) {
            *startedThere =
                QDir(dialog->directory()).canonicalPath() == QDir(startFolder).canonicalPath();
        }
        auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        for (int i = 0; filters != nullptr && i < filterIndex; ++i) {
            QTest::keyClick(filters, Qt::Key_Down);
        }
        TypePath(path)(modal);
    });
}

void AddErrorBox(TModalScript& script) {
    script.Then("the error box", IsBox("", QMessageBox::Critical), Click("OK"));
}

// What a player sees and what the settings hold, to compare before and after a command.
struct TWindowState {
    QSize WindowSize = Form1->size();
    QImage Board = GrabBoard();
    QString Status = StatusText();
    TSettings Settings = CurrentSettings();
    bool operator==(const TWindowState&) const = default;
};

// A 20 by 20 freestyle game of the archives that crosses win in nine moves,
// the fifth cross at column 9 of row 10.
const QString ArchiveGame = QStringLiteral(
    "Piskvorky 20x20, 11:11, 0\r\n"
    "5,10,312\r\n5,12,0\r\n6,10,15\r\n6,12,0\r\n7,10,0\r\n7,12,0\r\n8,10,0\r\n8,12,0\r\n"
    "9,10,70\r\n"
    "Alpha 1.2\r\nBeta\r\n0\r\n");

// Settings and moves of the games saved and opened below.
struct TPlayed {
    TSettings Settings;
    std::vector<TCellPos> Moves;  // the last one ends the game when `Won`
    bool Won;
};

const TPlayed Unfinished{{16, 16, 4, {ptHuman, ptHuman}, htNone, btCross},
                         {{5, 5}, {0, 0}, {5, 6}, {15, 15}, {8, 3}},
                         false};
const TPlayed CrossWinsCirclesFirst{
    {16, 20, 4, {ptHuman, ptHuman}, htNone, btCircle},
    {{0, 0}, {10, 0}, {0, 2}, {10, 1}, {0, 4}, {10, 2}, {3, 19}, {10, 3}},
    true};
const TPlayed LinesOfFive{
    {20, 24, 5, {ptHuman, ptHuman}, htNone, btCross}, {{9, 9}, {9, 10}, {10, 10}, {19, 23}}, false};

const TPlayed* const PlayedGames[] = {&Unfinished, &CrossWinsCirclesFirst, &LinesOfFive};

const TSettings OtherSettings{18, 30, 6, {ptHuman, ptHuman}, htCOM1, btCross};

}  // namespace

class GameFilesTest : public WindowTest {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> games_;

    void Play(const TPlayed& played) {
        QVERIFY(StartOnSettings(played.Settings));
        for (size_t i = 0; i + 1 < played.Moves.size(); ++i) {
            ClickCell(played.Moves[i].Row, played.Moves[i].Col);
        }
        ModalBoxAnswer ok("OK");
        ClickCell(played.Moves.back().Row, played.Moves.back().Col);
        QCOMPARE(ok.Answered(), played.Won);
        QCOMPARE(Game.MoveCount, static_cast<int32_t>(played.Moves.size()));
    }

    QString GamePath(const QString& name) const { return games_->filePath(name); }

    // Step Back to the empty board, then Step Forward to the end again, with the
    // result box of a finished game answered.
    void WalkBackAndForth() {
        const TGameCopy opened;
        const QImage openedBoard = GrabBoard();
        const QString openedStatus = StatusText();
        const int32_t moves = Game.MoveCount;
        for (int32_t i = 0; i < moves; ++i) QVERIFY(PressKey(Qt::Key_F3));
        QCOMPARE(Game.MoveCount, 0);
        QCOMPARE(Game.Occupied[0] | Game.Occupied[9] | Game.Occupied[10], uint64_t{0});
        ModalBoxAnswer ok("OK");
        for (int32_t i = 0; i < moves; ++i) QVERIFY(StepForward());
        QCOMPARE(ok.Answered(), opened.State().Outcome != goPlaying);
        QVERIFY(opened.SamePosition());
        QVERIFY(GrabBoard() == openedBoard);
        QCOMPARE(StatusText(), openedStatus);
    }

private slots:
    void init() { games_ = std::make_unique<QTemporaryDir>(); }

    void cleanup() {
        WindowTest::cleanup();
        games_.reset();
    }

    // Saved in one window, opened in a fresh one: the same board, pixel for pixel,
    // the same game, the record's settings, both seats human, and the moves
    // reachable by Step Back and Step Forward.
    void saveThenOpenInAFreshWindow_data() {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("typed");  // the name typed in the save dialog
        QTest::addColumn<int>("filter");     // 0: our records, 1: PSQ
        QTest::addColumn<QString>("saved");  // the file that must then exist
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("an unfinished game") << 0 << "game.gridmoor" << 0 << "game.gridmoor"
                                            << "gridmoor-record 1";
        QTest::newRow("a won game, circles first, the extension added")
            << 1 << "won" << 0 << "won.gridmoor"
            << "gridmoor-record 1";
        QTest::newRow("lines of five as PSQ by the extension") << 2 << "five.psq" << 0 << "five.psq"
                                                               << "Piskvorky 24x20, 0:0, 0";
        QTest::newRow("lines of five as PSQ by the filter") << 2 << "five" << 1 << "five.psq"
                                                            << "Piskvorky 24x20, 0:0, 0";
    }

    void saveThenOpenInAFreshWindow() {
        QFETCH(int, game);
        QFETCH(QString, typed);
        QFETCH(int, filter);
        QFETCH(QString, saved);
        QFETCH(QString, firstLine);
        const TPlayed& played = *PlayedGames[game];
        Play(played);
        const TGameCopy before;
        const TWindowState shown;

        TModalScript save;
        AddFileDialog(save, GamePath(typed), filter);
        QVERIFY(ChooseScripted(Form1->Game1, Form1->GameFiles()->SaveGame1, save));
        QCOMPARE(FileText(GamePath(saved)).section('\n', 0, 0), firstLine);
        // A window save in PSQ is the header, the moves and the end code, -1 for a game not over.
        if (saved.endsWith(".psq")) QVERIFY(FileText(GamePath(saved)).endsWith(",0\n-1\n"));
        QCOMPARE(QDir(games_->path()).entryList(QDir::Files), QStringList{saved});
        QVERIFY(before.SameBytes());  // saving changes nothing
        QCOMPARE(RememberedFolder(), QDir(games_->path()).absolutePath());
        QVERIFY(QFile::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + "/gridmoor/gridmoor.conf"));
        StopWindow();

        QVERIFY(StartOnSettings(OtherSettings));
        TModalScript open;
        bool startedInTheGamesFolder = false;
        AddFileDialog(open, GamePath(saved), 0, games_->path(), &startedInTheGamesFolder);
        // and no result box
        QVERIFY(ChooseScripted(Form1->Game1, Form1->GameFiles()->OpenGame1, open));
        QVERIFY(startedInTheGamesFolder);
        QVERIFY(before.SamePosition());
        QCOMPARE(Game.PlayerType[0], ptHuman);
        QCOMPARE(Game.PlayerType[1], ptHuman);
        QCOMPARE(Game.HintType, OtherSettings.HintType);
        TSettings expected = played.Settings;
        expected.HintType = OtherSettings.HintType;
        const TWindowState opened;
        QCOMPARE(opened.Settings, expected);
        QCOMPARE(opened.WindowSize, shown.WindowSize);
        QCOMPARE(opened.Status, shown.Status);
        QVERIFY(opened.Board == shown.Board);
        WalkBackAndForth();

        StopWindow();  // the record's settings are written at shut-down, seven keys only
        QCOMPARE(SettingsKeysOf(settings_->Read()), SevenKeys(expected));
    }

    // The seats an opened game plays on, and what Quit writes of them: a record's
    // own (a game of two computers between two people instead), a PSQ game's none,
    // so the window's stay; the next start has them again.
    void seatsAfterOpenAndPasteAcrossARestart_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<int>("windowSeat2");  // the first seat is human in every window
        QTest::addColumn<int>("seat1");
        QTest::addColumn<int>("seat2");
        const QString header =
            "gridmoor-record 1\nrows 16\ncolumns 16\nconnect 4\nresult unfinished\n";
        const QString moves = "moves\n8,8\n8,9\n";
        for (const bool paste : {false, true}) {
            const char* how = paste ? "pasted" : "opened";
            QTest::addRow("a record against COM2, %s", how)
                << header + "seat1 human\nseat2 COM2\n" + moves << paste << int{ptHuman}
                << int{ptHuman} << int{ptCOM2};
            QTest::addRow("a record of two computers, %s", how)
                << header + "seat1 COM1\nseat2 COM2\n" + moves << paste << int{ptCOM1}
                << int{ptHuman} << int{ptHuman};
            QTest::addRow("a PSQ game, %s", how)
                << ArchiveGame << paste << int{ptCOM1} << int{ptHuman} << int{ptCOM1};
        }
    }

    void seatsAfterOpenAndPasteAcrossARestart() {
        QFETCH(QString, text);
        QFETCH(bool, paste);
        QFETCH(int, windowSeat2);
        QFETCH(int, seat1);
        QFETCH(int, seat2);
        QVERIFY(StartOnSettings({16, 16, 4, {ptHuman, windowSeat2}, htNone, btCross}));
        if (paste) {
            QGuiApplication::clipboard()->setText(text);
            QVERIFY(Choose(Form1->Game1, Form1->GameFiles()->PasteGame1));
        } else {
            const QString path = GamePath("seats.gridmoor");
            WriteFile(path, text);
            TModalScript script;
            AddFileDialog(script, path);
            QVERIFY(ChooseScripted(Form1->Game1, Form1->GameFiles()->OpenGame1, script));
        }
        QCOMPARE(Game.PlayerType[0], seat1);
        QCOMPARE(Game.PlayerType[1], seat2);
        const int32_t opened = Game.MoveCount;
        QVERIFY(LetTicksPass(3));
        QCOMPARE(Game.MoveCount, opened);  // no computer plays on by itself
        if (seat2 != ptHuman && Game.Outcome == goPlaying) {
            ClickCell(0, 0);
            QTRY_COMPARE(Game.MoveCount, opened + 2);  // and the computer replies
        }

        QVERIFY(Choose(Form1->Game1, Form1->Quit1));
        QVERIFY(!Form1->isVisible());
        StopWindow();  // the program's end: the settings are written
        const QStringList keys = SettingsKeysOf(settings_->Read());
        QVERIFY2(keys.contains(QString("PlayerType0=%1").arg(seat1)), qPrintable(keys.join(' ')));
        QVERIFY2(keys.contains(QString("PlayerType1=%1").arg(seat2)), qPrintable(keys.join(' ')));
        QVERIFY(StartWindow(settings_->FilePath()));
        QCOMPARE(Game.PlayerType[0], seat1);
        QCOMPARE(Game.PlayerType[1], seat2);
    }

    // Copy puts the record on the clipboard; Paste in a fresh window, over a game
    // in progress, asks first: No changes nothing, Yes opens the game.
    void copyThenPaste() {
        Play(CrossWinsCirclesFirst);
        const TGameCopy before;
        const TWindowState shown;
        QGuiApplication::clipboard()->clear();
        QVERIFY(Choose(Form1->Game1, Form1->GameFiles()->CopyGame1));
        QVERIFY(QGuiApplication::clipboard()->text().startsWith("gridmoor-record 1\n"));
        StopWindow();

        QVERIFY(StartOnSettings(OtherSettings));
        ClickCell(4, 4);
        const TGameCopy inProgress;
        const TWindowState inProgressShown;
        TModalScript declined;
        declined.Then("the question", IsBox(PasteQuestion, QMessageBox::Question), Click("No"));
        QVERIFY(ChooseScripted(Form1->Game1, Form1->GameFiles()->PasteGame1, declined));
        QVERIFY(inProgress.SameBytes());
        QVERIFY(TWindowState() == inProgressShown);

        TModalScript accepted;
        accepted.Then("the question", IsBox(PasteQuestion, QMessageBox::Question), Click("Yes"));
        QTest::keyClick(Form1, Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY2(accepted.Done(), qPrintable(accepted.Failures()));
        accepted.Stop();
        QVERIFY(before.SamePosition());
        const TWindowState pasted;
        QCOMPARE(pasted.WindowSize, shown.WindowSize);
        QCOMPARE(pasted.Status, QString("Cross wins !"));
        QVERIFY(pasted.Board == shown.Board);
        WalkBackAndForth();
    }

    // A keyboard cursor belongs to the board it was on: an opened game starts without one,
    // and the next key shows it on the opened game's last move.
    void openedGameHidesTheKeyboardCursor() {
        QVERIFY(StartOnSettings(TSettings{32, 64, 5, {ptHuman, ptHuman}, htNone, btCross}));
        QTest::keyClick(Form1, Qt::Key_Right);
        QTest::keyClick(Form1, Qt::Key_End);
        QTest::keyClick(Form1, Qt::Key_PageDown);
        QVERIFY(Form1->KeyboardCursor1->Shown());
        QCOMPARE(Form1->KeyboardCursor1->Cell(), (TCellPos{31, 63}));
        QGuiApplication::clipboard()->setText(
            "gridmoor-record 1\nrows 16\ncolumns 20\nconnect 5\nresult unfinished\nmoves\n3,4\n");
        QVERIFY(Choose(Form1->Game1, Form1->GameFiles()->PasteGame1));
        QCOMPARE(Game.SizeX, 20);
        QVERIFY(!Form1->KeyboardCursor1->Shown());
        QTest::keyClick(Form1, Qt::Key_Left);
        QVERIFY(Form1->KeyboardCursor1->Shown());
        QCOMPARE(Form1->KeyboardCursor1->Cell(), (TCellPos{2, 3}));
    }

    // Over a game in progress, Open and Paste ask first; No shows no file dialog
    // and changes nothing.
    void declinedQuestionChangesNothing_data() {
        QTest::addColumn<bool>("paste");
        QTest::newRow("Open Game...") << false;
        QTest::newRow("Paste Game") << true;
    }

    void declinedQuestionChangesNothing() {
        QFETCH(bool, paste);
        QGuiApplication::clipboard()->setText(ArchiveGame);
        QVERIFY(StartOnSettings(Unfinished.Settings));
        ClickCells({{3, 3}, {4, 4}});
        const TGameCopy before;
        const TWindowState shown;
        const QString question = paste ? PasteQuestion : OpenQuestion;
        TModalScript script;
        script.Then("the question", IsBox(question, QMessageBox::Question), Click("No"));
        QVERIFY(ChooseScripted(
            Form1->Game1, paste ? Form1->GameFiles()->PasteGame1 : Form1->GameFiles()->OpenGame1,
            script));
        QCOMPARE(script.BoxTexts, QStringList{question});
        QVERIFY(before.SameBytes());
        QVERIFY(TWindowState() == shown);
    }

    // Open and Paste ask only over a game in progress, in the words of the command; Paste
    // reads the clipboard first, so one that holds no game gives the error box alone.
    void asksOnlyOverAGameInProgress_data() {
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("board");  // "empty", "won" or "in progress"
        QTest::addColumn<QString>("text");   // of the file or the clipboard
        QTest::addColumn<QString>("question");
        for (const bool paste : {false, true}) {
            const char* how = paste ? "Paste" : "Open";
            QTest::addRow("%s on an empty board", how) << paste << "empty" << ArchiveGame << "";
            QTest::addRow("%s after a won game", how) << paste << "won" << ArchiveGame << "";
            QTest::addRow("%s over a game in progress", how)
                << paste << "in progress" << ArchiveGame << (paste ? PasteQuestion : OpenQuestion);
        }
        QTest::newRow("Paste of no game over a game in progress") << true << "in progress"
                                                                  << "Hello\n"
                                                                  << "";
    }

    void asksOnlyOverAGameInProgress() {
        QFETCH(bool, paste);
        QFETCH(QString, board);
        QFETCH(QString, text);
        QFETCH(QString, question);
        if (board == "won") {
            Play(CrossWinsCirclesFirst);
        } else {
            QVERIFY(StartOnSettings(Unfinished.Settings));
            if (board == "in progress") ClickCells({{3, 3}, {4, 4}});
        }
        const bool isGame = text == ArchiveGame;
        const QString path = GamePath("archive.psq");
        WriteFile(path, text);
        QGuiApplication::clipboard()->setText(text);
        const TGameCopy before;
        TModalScript script;
        if (!question.isEmpty()) {
            script.Then("the question", IsBox(question, QMessageBox::Question), Click("Yes"));
        }
        if (!paste) AddFileDialog(script, path);
        if (!isGame) AddErrorBox(script);
        QVERIFY(ChooseScripted(
            Form1->Game1, paste ? Form1->GameFiles()->PasteGame1 : Form1->GameFiles()->OpenGame1,
            script));
        QCOMPARE(script.BoxTexts.size(), int{!question.isEmpty()} + int{!isGame});
        if (isGame) {
            QCOMPARE(Game.MoveCount, 9);
            QCOMPARE(Game.SizeX, 20);
        } else {
            QVERIFY2(script.BoxTexts[0].startsWith("The clipboard, line 1: "),
                     qPrintable(script.BoxTexts[0]));
            QVERIFY(before.SameBytes());
        }
    }

    // A record that fails gives the error box, naming the file and the line, and
    // leaves the game, the window and the settings exactly as they were; a PSQ game
    // of the archives' 20 by 20 boards opens and replays to its end.
    void badRecordsChangeNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("where");  // what the box says after the file's name
        QTest::addColumn<QString>("what");   // and what it says is wrong
        const QString header = "gridmoor-record 1\nrows 16\ncolumns 16\nconnect 4\n";
        QTest::newRow("a move on a taken cell")
            << header + "result unfinished\nmoves\n3,3\n4,4\n3,3\n"
            << ", line 9: "
            << "a cell that move 1 took";
        QTest::newRow("a result the moves do not give")
            << header + "result cross wins\nmoves\n3,3\n4,4\n"
            << ", line 5: "
            << "the moves give an unfinished game";
        QTest::newRow("a width out of range")
            << "gridmoor-record 1\nrows 16\ncolumns 65\nconnect 4\nresult unfinished\nmoves\n"
            << ", line 3: "
            << "from 16 to 64, not 65";
        QTest::newRow("a PSQ game on 15 by 15")
            << QString(ArchiveGame).replace("20x20", "15x15") << ", line 1: "
            << "15x15 is outside Gridmoor's sizes";
        QTest::newRow("not a record") << "Hello\n"
                                      << ", line 1: "
                                      << "not a Gridmoor record, a PSQ game or SGF";
    }

    void badRecordsChangeNothing() {
        QFETCH(QString, text);
        QFETCH(QString, where);
        QFETCH(QString, what);
        const QString path = GamePath("bad.gridmoor");
        WriteFile(path, text);
        QVERIFY(StartOnSettings(LinesOfFive.Settings));
        ClickCells({{3, 3}, {4, 4}});
        const TGameCopy before;
        const TWindowState shown;
        TModalScript script;
        script.Then("the question", IsBox(OpenQuestion, QMessageBox::Question), Click("Yes"));
        AddFileDialog(script, path);
        AddErrorBox(script);
        QVERIFY(ChooseScripted(Form1->Game1, Form1->GameFiles()->OpenGame1, script));
        QCOMPARE(script.BoxTexts.size(), 2);
        QVERIFY2(script.BoxTexts[1].startsWith(path + where) && script.BoxTexts[1].contains(what),
                 qPrintable(script.BoxTexts[1]));
        QVERIFY(before.SameBytes());
        QVERIFY(TWindowState() == shown);
        StopWindow();
        QCOMPARE(SettingsKeysOf(settings_->Read()), SevenKeys(LinesOfFive.Settings));
    }

    // A picture is refused as no game file of ours; a message that names the
    // clipboard begins its sentence with a capital.
    void refusalsNameWhatWasRead_data() {
        QTest::addColumn<bool>("paste");
        QTest::newRow("a picture opened") << false;
        QTest::newRow("a text pasted") << true;
    }

    void refusalsNameWhatWasRead() {
        QFETCH(bool, paste);
        QVERIFY(StartOnSettings(Unfinished.Settings));
        const QString path = GamePath("board.png");
        QVERIFY(GrabBoard().save(path, "PNG"));
        const TGameCopy before;
        TModalScript script;
        if (!paste) AddFileDialog(script, path);
        AddErrorBox(script);
        QGuiApplication::clipboard()->setText("Hello\n");
        QVERIFY(ChooseScripted(
            Form1->Game1, paste ? Form1->GameFiles()->PasteGame1 : Form1->GameFiles()->OpenGame1,
            script));
        QCOMPARE(script.BoxTexts,
                 QStringList{(paste ? QString("The clipboard") : path) +
                             ", line 1: this is not a Gridmoor record, a PSQ game or SGF (a record "
                             "begins with \"gridmoor-record 1\")"});
        QVERIFY(before.SameBytes());
    }

    void archiveGameOpens() {
        const QString path = GamePath("archive.psq");
        WriteFile(path, ArchiveGame);
        QVERIFY(StartOnSettings(Unfinished.Settings));
        TModalScript script;
        AddFileDialog(script, path);
        QVERIFY(ChooseScripted(Form1->Game1, Form1->GameFiles()->OpenGame1, script));
        QCOMPARE(CurrentSettings(), (TSettings{20, 20, 5, {ptHuman, ptHuman}, htNone, btCross}));
        QCOMPARE(Game.MoveCount, 9);
        QCOMPARE(Game.Outcome, goWon);
        QCOMPARE(StatusText(), QString("Cross wins !"));
        for (int col = 4; col <= 8; ++col) {
            QCOMPARE(Game.Board[9][col], tileCross);
            QVERIFY(ShowsItsTile(9, col, true));  // the winning line
        }
        QCOMPARE(Form1->PaintBox1->size(), QSize(320, 320));
        WalkBackAndForth();
    }

    // An SGF collection of a match manager opens its first game, through the
    // dialog; the command line's --game N opens game N.
    void sgfCollectionOpensTheGameChosen() {
        const QString path = GamePath("match.sgf");
        WriteFile(path,
                  "(;FF[4]GM[4]RU[0]SZ[20]PB[alpha]PW[beta]RE[B+1]\n"
                  ";B[ej]C[opening move];W[el]C[opening move];B[fj]C[opening move]\n"
                  ";W[fl]C[9ms];B[gj]C[1ms];W[gl]C[1ms];B[hj]C[1ms];W[hl]C[1ms];B[ij]C[1ms])\n\n"
                  "(;FF[4]GM[4]RU[0]SZ[24:16]PB[beta]PW[alpha]RE[W+1]TE[time]\n"
                  ";B[aa];W[bb];B[cc])\n");
        QVERIFY(StartOnSettings(Unfinished.Settings));
        TModalScript script;
        AddFileDialog(script, path);
        QVERIFY(ChooseScripted(Form1->Game1, Form1->GameFiles()->OpenGame1, script));
        QCOMPARE(CurrentSettings(), (TSettings{20, 20, 5, {ptHuman, ptHuman}, htNone, btCross}));
        QCOMPARE(Game.MoveCount, 9);
        QCOMPARE(Game.Outcome, goWon);
        QCOMPARE(StatusText(), QString("Cross wins !"));
        StopWindow();

        QVERIFY(StartOnSettings(Unfinished.Settings));
        Form1->GameFiles()->OpenGameFile(path, 2);
        QCOMPARE(CurrentSettings(), (TSettings{16, 24, 5, {ptHuman, ptHuman}, htNone, btCross}));
        QCOMPARE(Game.MoveCount, 3);
        QCOMPARE(Game.Outcome, goPlaying);
        QCOMPARE(Form1->PaintBox1->size(), QSize(24 * 16, 16 * 16));
    }

    // Save writes the game as it stood when the command was chosen, while the two
    // computer seats go on playing behind the dialog.
    void saveTakesTheGameWhenChosen() {
        QVERIFY(StartOnSettings({32, 32, 8, {ptCOM1, ptCOM2}, htNone, btCross}));
        QTRY_VERIFY(Game.MoveCount >= 2);
        const QString path = GamePath("playing.gridmoor");
        int32_t movesWhenShown = 0;
        TModalScript script;
        script.Then("the file dialog", IsFileDialog, [&](QWidget* dialog) {
            movesWhenShown = Game.MoveCount;
            (void)QTest::qWaitFor([&] { return Game.MoveCount >= movesWhenShown + 2; }, 5000);
            TypePath(path)(dialog);
        });
        QVERIFY(ChooseScripted(Form1->Game1, Form1->GameFiles()->SaveGame1, script));
        QVERIFY(Game.MoveCount >= movesWhenShown + 2);
        const TGameRecord saved = ReadGameText(FileText(path).toStdString());
        QVERIFY(static_cast<int32_t>(saved.Moves.size()) <= movesWhenShown);
        QVERIFY(std::equal(saved.Moves.begin(), saved.Moves.end(), Game.Moves));
        QCOMPARE(saved.PlayerType[0], ptCOM1);
        QCOMPARE(saved.PlayerType[1], ptCOM2);
    }

    // A save that fails shows the error box naming the file, leaves no file, and
    // the game goes on.
    void failedSaveLeavesNoFile_data() {
        QTest::addColumn<QString>("folder");  // under the games folder
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("a folder that is not there") << "missing" << false;
        QTest::newRow("a read-only folder") << "locked" << true;
    }

    void failedSaveLeavesNoFile() {
        QFETCH(QString, folder);
        QFETCH(bool, readOnly);
        if (readOnly && ::geteuid() == 0) QSKIP("root writes into read-only folders");
        const QString path = GamePath(folder + "/game.gridmoor");
        if (readOnly) {
            QVERIFY(QDir(games_->path()).mkdir(folder));
            QVERIFY(::chmod(QFile::encodeName(GamePath(folder)).constData(), 0555) == 0);
        }
        Play(Unfinished);
        const TGameCopy before;
        TModalScript script;
        AddFileDialog(script, path);
        AddErrorBox(script);
        QVERIFY(ChooseScripted(Form1->Game1, Form1->GameFiles()->SaveGame1, script));
        QCOMPARE(script.BoxTexts.size(), 1);
        QVERIFY2(script.BoxTexts[0].startsWith("Unable to write to " + path + ": "),
                 qPrintable(script.BoxTexts[0]));
        QCOMPARE(QDir(GamePath(folder))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
        QVERIFY(before.SameBytes());
        if (readOnly) ::chmod(QFile::encodeName(GamePath(folder)).constData(), 0755);
    }

    // A record given as the one argument opens at start-up, over the first game;
    // one that fails gives the error box over the window and the first game stays. A pipe, a
    // device and a file above the size bound are refused before a byte is read.
    void commandLineRecord_data() {
        QTest::addColumn<QString>("text");  // the file's text, or what it is: a null for none
        QTest::addColumn<int>("moveCount");
        QTest::addColumn<QString>("where");  // what the error box says after the file's name
        QTest::newRow("a game of the archives") << ArchiveGame << 9 << "";
        QTest::newRow("not a record") << "Hello\n" << 0 << ", line 1: ";
        QTest::newRow("no such file") << QString() << 0 << ": No such file or directory";
        QTest::newRow("a pipe") << PipeFile << 0 << ": not a plain file";
        QTest::newRow("an endless device") << DeviceFile << 0 << ": not a plain file";
        QTest::newRow("above 16 MiB") << LargeFile << 0 << ": larger than 16 MiB";
    }

    void commandLineRecord() {
        QFETCH(QString, text);
        QFETCH(int, moveCount);
        QFETCH(QString, where);
        const QString path = GamePath("argument.psq");
        MakeFile(path, text);
        SettingsFolder settings;
        qputenv("GRIDMOOR_SETTINGS", QFile::encodeName(settings.FilePath()));
        ModalBoxAnswer ok("OK");
        int32_t movesShown = -1;
        QTimer::singleShot(0, [&movesShown, moveCount] {
            // Whatever comes, the program is ended, so that the test goes on.
            const bool active = QTest::qWaitForWindowActive(Form1);
            (void)QTest::qWaitFor([moveCount] { return Game.MoveCount == moveCount; }, 2000);
            movesShown = Game.MoveCount;
            if (!active || !ClickMenuItem(Form1->Game1, Form1->Quit1)) Form1->close();
        });
        QByteArray name("gridmoor"), argument = QFile::encodeName(path);
        char* argv[] = {name.data(), argument.data(), nullptr};
        int argc = 2;
        QCOMPARE(RunProgram(argc, argv), 0);
        QCOMPARE(movesShown, moveCount);
        QCOMPARE(ok.Answered(), !where.isEmpty());
        if (ok.Answered()) {
            QVERIFY2(ok.Text().contains(path + where), qPrintable(ok.Text()));
        }
    }

    // PSQ keeps lines of five only: the error box says so and no file is written.
    void psqNeedsLinesOfFive() {
        Play(Unfinished);
        TModalScript script;
        AddFileDialog(script, GamePath("four.psq"));
        AddErrorBox(script);
        QVERIFY(ChooseScripted(Form1->Game1, Form1->GameFiles()->SaveGame1, script));
        QCOMPARE(script.BoxTexts.size(), 1);
        QVERIFY2(script.BoxTexts[0].startsWith(GamePath("four.psq") + ": PSQ holds only games "
                                                                      "of lines of five"),
                 qPrintable(script.BoxTexts[0]));
        QCOMPARE(QDir(games_->path()).entryList(QDir::Files), QStringList());
    }
};

// Qt's settings store goes to a folder of this test's own, set before the
// application reads where it is.
int main(int argc, char** argv) {
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    GameFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "GameFilesTest.moc"
