// An exception that escapes an event handler, the program's own or one of
// the standard library's, is shown in the standard error box, and the window
// goes on working afterwards.
#include <QAction>
#include <QMenu>
#include <QtTest>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <vector>

#include "game/GameState.h"
#include "platform/Dispatch.h"
#include "settings/IniFile.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

// Larger than any address space, so that the allocation really fails.
volatile size_t HugeSize = size_t{1} << 60;

void Throw(const QString& kind) {
    if (kind == "memory") {
        std::vector<char> huge;
        huge.reserve(HugeSize);
    } else if (kind == "standard") {
        throw std::runtime_error("the disk is on fire");
    } else if (kind == "own") {
        throw EIniFileError("Unable to write to /x/gridmoor.INI: Permission denied");
    }
}

}  // namespace

class HandlerErrorTest : public WindowTest {
    Q_OBJECT

private slots:
    void init() { QVERIFY(StartOnSettings({{"PlayerType0", ptHuman}, {"PlayerType1", ptHuman}})); }

    void errorOfAMenuItemIsShownAndPlayGoesOn_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("memory runs out") << "memory"
                                         << "Out of memory";
        QTest::newRow("standard library") << "standard"
                                          << "the disk is on fire";
        QTest::newRow("program's own") << "own"
                                       << "Unable to write to /x/gridmoor.INI: Permission denied";
    }

    void errorOfAMenuItemIsShownAndPlayGoesOn() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QAction* item = Form1->Game1->addAction(QStringLiteral("Fail"));
        int runs = 0;
        QObject::connect(item, &QAction::triggered, Form1, Dispatch([kind, &runs] {
                             ++runs;
                             Throw(kind);
                         }));

        ModalBoxAnswer ok("OK");
        ok.KeepAnswering();
        QVERIFY(ClickMenuItem(Form1->Game1, item));
        QTRY_COMPARE(ok.Count(), 1);
        QCOMPARE(ok.Text(), text);
        QCOMPARE(ok.Caption(), QString("Gridmoor"));
        QCOMPARE(ok.Icon(), QMessageBox::Critical);

        // The board still takes moves, and the item fails the same way again.
        ClickCell(2, 3);
        QCOMPARE(Game.MoveCount, 1);
        QCOMPARE(StatusText(), QString("Circle to play !"));
        QVERIFY(ClickMenuItem(Form1->Game1, item));
        QTRY_COMPARE(ok.Count(), 2);
        QCOMPARE(ok.Text(), text);
        QCOMPARE(runs, 2);
    }
};

QTEST_MAIN(HandlerErrorTest)
#include "HandlerErrorTest.moc"
