// The whole program from start to end: the settings written on the way out,
// the error box for a settings file that cannot be written, exit code 0.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "game/GameState.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Program.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

const QString DefaultSettingsText = QStringLiteral(
    "[OPTIONS]\nSizeY=32\nSizeX=32\nConnectLength=6\nPlayerType0=0\nPlayerType1=2\nHintType="
    "2\nBeginTile=0\n");

// Runs the program entry in this process; once its window is up, "Quit" is
// picked from the "Game" menu. Returns the entry's result.
int RunProgramAndQuit(const QString& settingsPath) {
    qputenv("GRIDMOOR_SETTINGS", settingsPath.toLocal8Bit());
    bool quitPicked = false;
    QTimer::singleShot(0, [&quitPicked] {
        if (QTest::qWaitForWindowActive(Form1))
            quitPicked = ClickMenuItem(Form1->Game1, Form1->Quit1);
    });
    int argc = 1;
    char name[] = "gridmoor";
    char* argv[] = {name, nullptr};
    const int result = RunProgram(argc, argv);
    return quitPicked ? result : -1;
}

}  // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void firstRunWritesTheDefaultSettings() {
        SettingsFolder settings;
        QCOMPARE(RunProgramAndQuit(settings.FilePath()), 0);
        QCOMPARE(Form1, nullptr);
        QCOMPARE(settings.Read(), DefaultSettingsText);
    }

    void closingWritesSettingsChangedDuringPlay() {
        SettingsFolder settings;
        settings.Write(
            SettingsText({{"SizeX", 100}, {"PlayerType0", ptHuman}, {"PlayerType1", ptHuman}}));
        QVERIFY(StartWindow(settings.FilePath()));
        QCOMPARE(int(Game.SizeX), 64);
        QVERIFY(ClickMenuItem(Form1->Tools1, Form1->SwitchtoCOM11));  // Cross's seat to COM1
        Form1->close();                                               // the window's close box
        StopWindow();
        const QString written = settings.Read();
        for (const char* line : {"SizeX=64\n", "SizeY=32\n", "PlayerType0=1\n", "PlayerType1=0\n"})
            QVERIFY2(written.contains(line), qPrintable(written));
    }

    void unwritableSettingsFileIsReportedAndTheProgramEndsNormally() {
        QTemporaryDir dir;
        const QString notAFolder = dir.filePath("plain-file");
        QFile plain(notAFolder);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString settingsPath = notAFolder + "/gridmoor.INI";

        ModalBoxAnswer ok("OK");
        QCOMPARE(RunProgramAndQuit(settingsPath), 0);
        QVERIFY(ok.Answered());
        QCOMPARE(ok.Count(), 1);
        QCOMPARE(ok.Caption(), QString("Gridmoor"));
        QCOMPARE(ok.Icon(), QMessageBox::Critical);
        QVERIFY2(ok.Text().contains(settingsPath), qPrintable(ok.Text()));
        QCOMPARE(Form1, nullptr);
    }

    // The real executable, closed by its screenshot hook after a few moves.
    void programRunsPlaysAndEndsWithExitCodeZero() {
        SettingsFolder settings;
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
        QCOMPARE(shot.width(), 24 * 16);
        QVERIFY(shot.height() > 16 * 16);
        const QString written = settings.Read();
        for (const char* line :
             {"SizeX=24\n", "ConnectLength=6\n", "PlayerType0=1\n", "BeginTile=0\n"})
            QVERIFY2(written.contains(line), qPrintable(written));
    }
};

QTEST_MAIN(ProgramTest)
#include "ProgramTest.moc"
