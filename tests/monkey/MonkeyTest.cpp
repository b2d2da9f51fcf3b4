// The monkey test: a seeded stream of random events on the real window, as a
// person makes them, with the real 10 ms timer running and every box
// answered at random; the record and the window are checked after every
// event, and the settings written at "Quit" must read back unchanged.
//
// The seed and the number of events come from --seed N and --events N, or
// from GRIDMOOR_MONKEY_SEED and GRIDMOOR_MONKEY_EVENTS.
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "game/GameState.h"
#include "settings/IniFile.h"
#include "settings/SettingsFile.h"
#include "tests/monkey/MonkeyDriver.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/StrongLevel.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::monkey;

namespace {

struct TRunParameters {
    uint32_t Seed = 20240611;
    int64_t Events = 3000;
};

TRunParameters Parameters;

// The longest a run may take before it is stopped as hung: generous, since
// a loaded machine slows the stream down.
int RunLimitMs() {
    return 120000 + static_cast<int>(std::min<int64_t>(Parameters.Events, 1000000) * 20);
}

// Takes "--seed N" and "--events N" out of the arguments; the environment
// gives the values not given there.
TRunParameters ReadParameters(int& argc, char** argv) {
    TRunParameters parameters;
    if (const char* seed = std::getenv("GRIDMOOR_MONKEY_SEED")) parameters.Seed = std::stoul(seed);
    if (const char* events = std::getenv("GRIDMOOR_MONKEY_EVENTS"))
        parameters.Events = std::stoll(events);
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            parameters.Seed = static_cast<uint32_t>(std::stoul(argv[++i]));
        } else if (std::strcmp(argv[i], "--events") == 0 && i + 1 < argc) {
            parameters.Events = std::stoll(argv[++i]);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return parameters;
}

// The settings the run starts from: a small board, seats and hints drawn from the seed.
QString StartingSettings(uint32_t seed) {
    std::mt19937 random(seed ^ 0x5eedu);
    auto in = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    return test::SettingsText({{"SizeY", in(16, 20)},
                               {"SizeX", in(16, 24)},
                               {"ConnectLength", in(4, 6)},
                               {"PlayerType0", in(0, 2)},
                               {"PlayerType1", in(0, 2)},
                               {"HintType", in(0, 2)},
                               {"BeginTile", in(0, 1)}});
}

// QTest warns for every mouse event outside the window, which the monkey
// sends on purpose, and the offscreen platform for every popup it cannot raise.
QtMessageHandler PreviousHandler = nullptr;

void QuietExpectedWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && (text.startsWith(QLatin1String("Mouse event at ")) ||
                                 text.startsWith(QLatin1String("This plugin does not support")))) {
        return;
    }
    PreviousHandler(type, context, text);
}

}  // namespace

class MonkeyTest : public test::WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() { PreviousHandler = qInstallMessageHandler(QuietExpectedWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(PreviousHandler); }

    void randomEventsKeepGameAndWindowSound() {
        QVERIFY(StartOnSettingsText(StartingSettings(Parameters.Seed)));
        std::srand(
            Parameters
                .Seed);  // the computer's own draws, after start-up seeded them from the clock

        // Strong moves in a few milliseconds, so that strong seats play their games out.
        StrongLimits = [](int64_t) { return TSearchLimits{0, 2000, 0}; };
        TMonkeyDriver monkey(Parameters.Seed, Parameters.Events);
        QEventLoop loop;
        connect(&monkey, &TMonkeyDriver::Done, &loop, &QEventLoop::quit);
        const int limitMs = RunLimitMs();
        QTimer::singleShot(limitMs, &monkey, [&monkey, limitMs] {
            monkey.Abort("the run took longer than " + std::to_string(limitMs / 1000) + " s");
        });
        monkey.Start();
        if (!monkey.Finished()) loop.exec();
        // "Quit" closes the last window, which may end the loop before Done arrives.
        QTRY_VERIFY_WITH_TIMEOUT(monkey.Finished(), 60000);
        qInfo("%s", monkey.Tally().Summary().c_str());
        QVERIFY2(monkey.Failure().empty(), monkey.Failure().c_str());
        QVERIFY(!Form1->isVisible());

        test::StopWindow();  // the destroy event writes the settings
        TIniFile written(settings_->FilePath().toStdString());
        ReadSettings(written);
        QCOMPARE(QString::fromStdString(SettingsLine(CurrentSettings())),
                 QString::fromStdString(SettingsLine(monkey.SettingsAtQuit())));
    }
};

int main(int argc, char** argv) {
    Parameters = ReadParameters(argc, argv);
    // QtTest stops a test function after 5 minutes unless told otherwise; long runs take longer.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT")) {
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(RunLimitMs() + 60000));
    }
    // Qt's settings store, where the file dialogs keep their history, goes to a
    // folder of the run's own, set before the application reads where it is.
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    MonkeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MonkeyTest.moc"
