// The class a window manager and a task bar match the window to its desktop entry by: the
// real program's WM_CLASS as the X server holds it, against the entry's StartupWMClass and
// the program its Exec line starts.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The value of `key` in the [Desktop Entry] group of the entry file; empty when it is missing.
QString EntryValue(const QString& key) {
    QFile entry(QStringLiteral(GRIDMOOR_DESKTOP_ENTRY));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    bool inGroup = false;
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith('[')) inGroup = line == QStringLiteral("[Desktop Entry]");
        if (inGroup && line.startsWith(key + '=')) return line.mid(key.size() + 1);
    }
    return {};
}

// The program's main window: of its process (by _NET_WM_PID), mapped and named "Gridmoor".
// The program has other windows of that name, a 1x1 helper window and any box, so the name
// alone finds the wrong one now and then. Empty while there is no such window.
QString MainWindow(qint64 pid) {
    QProcess xdotool;
    xdotool.start(
        QStringLiteral(GRIDMOOR_XDOTOOL),
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
         QString::number(pid), QStringLiteral("--name"), QStringLiteral("^Gridmoor$")});
    if (!xdotool.waitForFinished(10000) || xdotool.exitCode() != 0) return {};
    const QStringList windows =
        QString::fromUtf8(xdotool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return windows.size() == 1 ? windows.front() : QString();
}

// WM_CLASS of the program's main window as xprop prints it, split into its two strings;
// empty while there is no such window.
QStringList WindowClass(qint64 pid) {
    const QString window = MainWindow(pid);
    if (window.isEmpty()) return {};
    QProcess xprop;
    xprop.start(QStringLiteral(GRIDMOOR_XPROP),
                {QStringLiteral("-id"), window, QStringLiteral("WM_CLASS")});
    if (!xprop.waitForFinished(10000) || xprop.exitCode() != 0) return {};
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^WM_CLASS\\(STRING\\) = \"([^\"]*)\", \"([^\"]*)\"$"))
            .match(QString::fromUtf8(xprop.readAllStandardOutput()).trimmed());
    return match.hasMatch() ? QStringList{match.captured(1), match.captured(2)} : QStringList{};
}

}  // namespace

class WindowClassTest : public QObject {
    Q_OBJECT

private slots:
    void windowClassMatchesTheDesktopEntry() {
        const QString wmClass = EntryValue(QStringLiteral("StartupWMClass"));
        const QString exec = EntryValue(QStringLiteral("Exec")).section(' ', 0, 0);
        QVERIFY2(!wmClass.isEmpty(), "the desktop entry has no StartupWMClass");
        QCOMPARE(exec, QStringLiteral("gridmoor"));

        QTemporaryDir dir;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("GRIDMOOR_SETTINGS", dir.filePath("gridmoor.INI"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(GRIDMOOR_PROGRAM), {});
        QVERIFY(program.waitForStarted(10000));
        // A deadline on the clock, not on a count of waits: each look runs two programs. A
        // program that ends before its window shows fails the test at once, with its output.
        QStringList found;
        QElapsedTimer clock;
        clock.start();
        while ((found = WindowClass(program.processId())).isEmpty() &&
               program.state() == QProcess::Running && clock.elapsed() < 20000)
            QTest::qWait(100);
        QVERIFY2(!found.isEmpty(),
                 qPrintable(QStringLiteral("no main window; the program is %1, its output: %2")
                                .arg(program.state() == QProcess::Running ? "running" : "ended",
                                     QString::fromLocal8Bit(program.readAll()))));
        program.kill();  // its settings file is a temporary one
        program.waitForFinished(10000);
        // Instance: the program's name, as Exec starts it; class: the application name.
        QCOMPARE(found, (QStringList{exec, wmClass}));
        QCOMPARE(wmClass, QStringLiteral("Gridmoor"));
    }
};

QTEST_GUILESS_MAIN(WindowClassTest)
#include "WindowClassTest.moc"
