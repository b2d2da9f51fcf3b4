// The whole program from start to end: the settings written on the way out,
// the error box for a settings file that cannot be written, exit code 0.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <functional>
#include <vector>

#include "dialogs/Unit3.h"
#include "game/GameState.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Program.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

// Compared as a whole with the file a first run leaves behind, so the order of the keys and the
// final newline count as much as the values.
const QString DefaultSettingsText = QStringLiteral(
    "[OPTIONS]\nSizeY=32\nSizeX=32\nConnectLength=6\nPlayerType0=0\nPlayerType1=2\nHintType="
    "2\nBeginTile=0\n");

// Runs the program entry in this process with `arguments` after its name; once its window
// is up, `onWindow` runs and "Quit" is picked from the "Game" menu. Returns the entry's result.
int RunProgramAndQuit(
    const QString& settingsPath, QStringList arguments = {},
    const std::function<void()>& onWindow = [] {}) {
    // Set before the entry runs, and left set afterwards; each later call puts its own path in its
    // place.
    qputenv("GRIDMOOR_SETTINGS", settingsPath.toLocal8Bit());
    bool quitPicked = false;
    // A zero timer waits for an event loop, so this lambda runs from inside RunProgram below, and
    // Form1 is read then, not now. Capturing by reference holds because RunProgram blocks while
    // the locals are alive.
    QTimer::singleShot(0, [&quitPicked, &onWindow] {
        if (!QTest::qWaitForWindowActive(Form1)) return;
        onWindow();
        quitPicked = ClickMenuItem(Form1->Game1, Form1->Quit1);
    });
    arguments.prepend("gridmoor");
    // The vector owns the argument bytes and argv only points into them. All texts are therefore
    // added before the first pointer is taken, and the vector must stay unchanged until RunProgram
    // returns.
    std::vector<QByteArray> texts;
    for (const QString& argument : arguments) texts.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& text : texts) argv.push_back(text.data());
    // The closing null pointer is what main's argv has too, and argc leaves it out: for --seed
    // 1234, argc is 3 and argv holds 4 entries.
    argv.push_back(nullptr);
    int argc = static_cast<int>(texts.size());
    const int result = RunProgram(argc, argv.data());
    // A run that ended without "Quit" being picked gives -1, so a comparison with 0 fails even if
    // the entry itself returned 0.
    return quitPicked ? result : -1;
}

// The real executable with `arguments` and `environment`; its exit code, stdout and stderr.
struct TRun {
    // Stays at -1 for a run that did not end normally, which matches neither the 0 nor the 2 the
    // tests expect.
    int ExitCode = -1;
    QString Out;
    QString Err;
};

TRun RunExecutable(const QStringList& arguments, const QProcessEnvironment& environment,
                   const QString& workingFolder = QString()) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(workingFolder);
    program.start(GRIDMOOR_PROGRAM, arguments);
    // A program that cannot be started, runs longer than 60 seconds or crashes ends up here, and
    // the caller sees the -1 of an empty TRun.
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit) return {};
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

// An environment with no display at all: no X, no Wayland, no Qt platform.
QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    return environment;
}

}  // namespace

// Tests that need to look at Form1, Game or a message box run the program inside this process;
// those about the terminal, the exit status or Qt's own argument handling start the real
// executable as a child.
class ProgramTest : public WindowTest {
    Q_OBJECT

private slots:
    void firstRunWritesTheDefaultSettings() {
        SettingsFolder settings;
        QCOMPARE(RunProgramAndQuit(settings.FilePath()), 0);
        QCOMPARE(Form1, nullptr);
        QCOMPARE(settings.Read(), DefaultSettingsText);
    }

    void closingWritesSettingsChangedDuringPlay() {
        QVERIFY(
            StartOnSettings({{"SizeX", 100}, {"PlayerType0", ptHuman}, {"PlayerType1", ptHuman}}));
        // The 100 from the file is cut to 64, and it is this cut value that the file must hold at
        // the end.
        QCOMPARE(int(Game.SizeX), 64);
        QVERIFY(ClickMenuItem(Form1->Tools1, Form1->SwitchtoCOM11));  // Cross's seat to COM1
        Form1->close();                                               // the window's close box
        // The file is read only after the run has been stopped, since the settings are written on
        // the way out.
        StopWindow();
        const QString written = settings_->Read();
        for (const char* line : {"SizeX=64\n", "SizeY=32\n", "PlayerType0=1\n", "PlayerType1=0\n"})
            QVERIFY2(written.contains(line), qPrintable(written));
    }

    void unwritableSettingsFileIsReportedAndTheProgramEndsNormally() {
        QTemporaryDir dir;
        const QString notAFolder = dir.filePath("plain-file");
        QFile plain(notAFolder);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // A path that runs through a plain file cannot be created whatever rights the user has, so
        // the write fails for root as well.
        const QString settingsPath = notAFolder + "/gridmoor.INI";

        // Must exist before the run: the box is modal, and RunProgram would not return while it
        // waits for its button.
        ModalBoxAnswer ok("OK");
        QCOMPARE(RunProgramAndQuit(settingsPath), 0);
        QVERIFY(ok.Answered());
        QCOMPARE(ok.Count(), 1);
        QCOMPARE(ok.Caption(), QString("Gridmoor"));
        QCOMPARE(ok.Icon(), QMessageBox::Critical);
        QVERIFY2(ok.Text().contains(settingsPath), qPrintable(ok.Text()));
        QCOMPARE(Form1, nullptr);
    }

    void settingsOptionWinsOverTheVariable() {
        SettingsFolder named, variable;
        named.Write(SettingsText({{"SizeX", 20}}));
        variable.Write(SettingsText({{"SizeX", 40}}));
        // Read while the window is up. The widths 20 and 40 differ, so the number tells which file
        // was loaded.
        int columns = 0;
        QCOMPARE(RunProgramAndQuit(variable.FilePath(), {"--settings", named.FilePath()},
                                   [&columns] { columns = Game.SizeX; }),
                 0);
        QCOMPARE(columns, 20);
        QVERIFY2(named.Read().contains("SizeX=20\n"), qPrintable(named.Read()));
        // The losing file must be left exactly as written, so the way out is checked along with
        // the way in.
        QCOMPARE(variable.Read(), SettingsText({{"SizeX", 40}}));
    }

    // The generator is seeded with N where the clock would be, before the first game.
    void seedOptionSeedsTheRandomGenerator() {
        std::srand(1234);
        const int expected = std::rand();
        // Moves the generator off the 1234 sequence, so that only the program's own seeding can
        // bring the expected number back. The test also needs nothing to draw from the generator
        // between that seeding and the callback, as drawn has to be the first number of the
        // sequence.
        std::srand(99);
        SettingsFolder settings;
        int drawn = -1;
        QCOMPARE(RunProgramAndQuit(settings.FilePath(), {"--seed", "1234"},
                                   [&drawn] { drawn = std::rand(); }),
                 0);
        QCOMPARE(drawn, expected);
    }

    void recordArgumentReachesTheWindowOnceItsFormsExist() {
        SettingsFolder settings;
        QStringList opened;
        const auto before = OpenRecordArgument;
        OpenRecordArgument = [&opened](const std::string& fileName) {
            // The suffix spoils the comparison below if the call comes before the dialogs are
            // created.
            opened << QString::fromStdString(fileName) + (OKBottomDlg != nullptr ? "" : " (early)");
        };
        const int result =
            RunProgramAndQuit(settings.FilePath(), {"--seed", "1", "--", "-game.psq"});
        // Put back before the first check, because a failing QCOMPARE returns at once and would
        // leave the hook pointing at this test's dead list.
        OpenRecordArgument = before;
        QCOMPARE(result, 0);
        QCOMPARE(opened, QStringList{"-game.psq"});
        QVERIFY2(!CommandLine.Record, "the command line is cleared after the run");
    }

    void desktopFileNameIsTheApplicationId() {
        SettingsFolder settings;
        QCOMPARE(RunProgramAndQuit(settings.FilePath()), 0);
        QCOMPARE(QGuiApplication::desktopFileName(), QString("io.github.gridmoor.Gridmoor"));
    }

    // Answered on the terminal by the real executable before any display is opened.
    void helpAndVersionWorkWithoutADisplay() {
        for (const char* option : {"--help", "-h"}) {
            const TRun help = RunExecutable({option}, WithoutDisplay());
            QCOMPARE(help.ExitCode, 0);
            QVERIFY2(help.Out.startsWith(
                         "Usage: gridmoor [--settings FILE] [--seed N] [--game N] [RECORD]\n"),
                     qPrintable(help.Out));
            QCOMPARE(help.Err, QString());
        }
        // Qt's -platform option and its value come first, so --version must be found behind them.
        // Opening xcb without a DISPLAY would fail, which makes status 0 proof that it was not
        // tried.
        const TRun version = RunExecutable({"-platform", "xcb", "--version"}, WithoutDisplay());
        QCOMPARE(version.ExitCode, 0);
        QCOMPARE(version.Out, QString("gridmoor " GRIDMOOR_VERSION "\n"));
    }

    void badCommandLineGivesTheUsageAndStatusTwo() {
        // An unknown option, a seed that is no number, and one record too many. A message may
        // precede the usage on stderr, hence endsWith.
        for (const QStringList& arguments :
             {QStringList{"--bogus"}, QStringList{"--seed", "x"}, QStringList{"a", "b"}}) {
            const TRun run = RunExecutable(arguments, WithoutDisplay());
            QCOMPARE(run.ExitCode, 2);
            QCOMPARE(run.Out, QString());
            QVERIFY2(run.Err.endsWith(
                         "Usage: gridmoor [--settings FILE] [--seed N] [--game N] [RECORD]\n"),
                     qPrintable(run.Err));
        }
    }

    // Qt would take -reverse as its option even after "--"; it is the record instead: the
    // record's board is the one the settings keep at the end.
    void recordAfterTheSeparatorIsNotTakenByQt() {
        SettingsFolder settings;
        QTemporaryDir dir;
        QFile record(dir.filePath("-reverse"));
        QVERIFY(record.open(QIODevice::WriteOnly));
        // 20 rows, 24 columns and lines of 5 all differ from the defaults of 32, 32 and 6, so
        // finding them in the settings shows that the record was really opened.
        record.write(
            "gridmoor-record 1\nrows 20\ncolumns 24\nconnect 5\nresult unfinished\n"
            "moves\n10,12\n");
        record.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("GRIDMOOR_SETTINGS", settings.FilePath());
        environment.insert("GRIDMOOR_SCREENSHOT", dir.filePath("window.png"));
        environment.insert("GRIDMOOR_SCREENSHOT_MOVES", "1");
        // The record is named without a folder, since its argument has to begin with the dash; the
        // child therefore starts in the folder that holds it.
        const TRun run = RunExecutable({"--", "-reverse"}, environment, dir.path());
        QCOMPARE(run.ExitCode, 0);
        QVERIFY2(!run.Err.contains("reverse"), qPrintable(run.Err));
        const QString kept = settings.Read();
        QVERIFY2(kept.contains("SizeY=20\n") && kept.contains("SizeX=24\n") &&
                     kept.contains("ConnectLength=5\n"),
                 qPrintable(kept));
    }

    // The real executable, closed by its screenshot hook after a few moves.
    void programRunsPlaysAndEndsWithExitCodeZero() {
        SettingsFolder settings;
        // With computer players in both seats the six moves come without any clicks.
        settings.Write(SettingsText(
            {{"SizeY", 16}, {"SizeX", 24}, {"PlayerType0", ptCOM1}, {"PlayerType1", ptCOM2}}));
        QTemporaryDir dir;
        const QString picture = dir.filePath("window.png");
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("GRIDMOOR_SETTINGS", settings.FilePath());
        environment.insert("GRIDMOOR_SCREENSHOT", picture);
        environment.insert("GRIDMOOR_SCREENSHOT_MOVES", "6");
        program.setProcessEnvironment(environment);
        program.start(GRIDMOOR_PROGRAM, {});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QImage shot(picture);
        // 24 columns of 16 pixels make 384. A picture that was never written loads as a null image
        // of width 0 and fails here too.
        QCOMPARE(shot.width(), 24 * 16);
        // The window is taller than the 256 pixels of its 16 rows, as it holds more than the
        // board.
        QVERIFY(shot.height() > 16 * 16);
        const QString written = settings.Read();
        for (const char* line :
             {"SizeX=24\n", "ConnectLength=6\n", "PlayerType0=1\n", "BeginTile=0\n"})
            QVERIFY2(written.contains(line), qPrintable(written));
    }
};

QTEST_MAIN(ProgramTest)
#include "ProgramTest.moc"
