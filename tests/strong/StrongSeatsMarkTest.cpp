// The mark beside the menu bar names every strong seat, in the window's own font, at every
// zoom on a 1600 x 1200 screen: it fits beside the menus without clipping and leaves the
// window's size as it was; only a bar too narrow for both names shows "both" in their place.
#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QtTest>

#include "game/GameState.h"
#include "tests/strong/StrongSupport.h"
#include "tests/support/TurnFlowSupport.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

const QString BothNames = QStringLiteral("Strong: Cross, Circle");

const QLabel* Mark() { return Form1->StrongLevel()->StrongSeats1; }

// The right end of the last menu on the bar.
int MenusEnd() {
    int end = 0;
    for (QAction* menu : Form1->MainMenu1->actions()) {
        end = std::max(end, Form1->MainMenu1->actionGeometry(menu).right() + 1);
    }
    return end;
}

// Shown at its own width, neither clipped nor padded, in the bar right of every menu, every
// menu on the bar.
bool MarkFits() {
    QMenuBar* bar = Form1->MainMenu1;
    const QWidget* corner = bar->cornerWidget(Qt::TopRightCorner);
    if (!Mark()->isVisible() || Mark()->width() != Mark()->sizeHint().width()) return false;
    if (corner->geometry().right() >= bar->width()) return false;
    for (QAction* menu : bar->actions()) {
        const QRect place = bar->actionGeometry(menu);
        if (!place.isValid() || place.right() >= corner->geometry().left()) return false;
    }
    return true;
}

// Both names would push a menu off the bar.
bool BothNamesTooWide() {
    const QMargins margins = Mark()->contentsMargins();
    const int width = Mark()->fontMetrics().size(Qt::TextSingleLine, BothNames).width() +
                      margins.left() + margins.right();
    return width > Form1->MainMenu1->width() - MenusEnd();
}

}  // namespace

class StrongSeatsMarkTest : public WindowTest {
    Q_OBJECT

    // The mark names both seats, shortened only where the bar is too narrow for the names.
    void ShowsBothSeats(int zoom) {
        QTRY_VERIFY2(MarkFits(), qPrintable(QString("%1x: %2").arg(zoom).arg(Mark()->text())));
        QCOMPARE(StrongMark(), BothNames);
        if (Mark()->text() != BothNames) {
            QCOMPARE(Mark()->text(), QString("Strong: both"));
            QVERIFY(BothNamesTooWide());
        }
    }

private slots:
    void init() { UseEndlessSearches(); }

    void namesBothSeatsAtEveryZoom() {
        QVERIFY(StartTwoPeople(16, 16, 5));
        QSize bare[4];
        for (const int zoom : {1, 2, 3}) {
            QVERIFY(ChooseZoom(zoom));
            QTRY_COMPARE(Form1->PaintBox1->width(), 256 * zoom);
            QTRY_COMPARE(Form1->size().width(), Form1->PaintBox1->width());
            bare[zoom] = Form1->size();
        }
        QVERIFY(ChooseZoom(1));
        QTRY_COMPARE(Form1->size(), bare[1]);

        QVERIFY(ChooseStrongSeat(1));  // Circle, not to move
        QTRY_VERIFY(MarkFits());
        QCOMPARE(Mark()->text(), QString("Strong: Circle"));
        QVERIFY(ChooseStrongSeat(0));  // Cross, to move: its first move comes at once
        QTRY_COMPARE(Game.MoveCount, 1);
        QTRY_VERIFY(Form1->StrongLevel()->Thinking());  // and Circle's never does
        for (const int zoom : {1, 2, 3, 1}) {
            QVERIFY(ChooseZoom(zoom));
            QTRY_COMPARE(Form1->size(), bare[zoom]);
            ShowsBothSeats(zoom);
        }
        QVERIFY(BothNamesTooWide() || Mark()->text() == BothNames);
        QVERIFY(ChooseZoom(3));
        QTRY_COMPARE(Form1->size(), bare[3]);
        QCOMPARE(Mark()->text(), BothNames);  // a 768-pixel bar has room for both names

        // The words grow and shrink on a bar of the same width.
        for (const QString& words : {QString("Strong: Circle"), BothNames}) {
            QVERIFY(ChooseStrongSeat(0));  // Cross, not to move
            QCOMPARE(StrongMark(), words);
            QTRY_VERIFY2(MarkFits(), qPrintable(words));
        }

        // New keeps both seats strong, and the mark names both.
        for (const int zoom : {3, 1}) {
            QVERIFY(ChooseZoom(zoom));
            QVERIFY(PressKey(Qt::Key_F2));
            QTRY_COMPARE(Game.MoveCount, 1);  // Cross's first move comes at once
            QTRY_COMPARE(Form1->size(), bare[zoom]);
            ShowsBothSeats(zoom);
        }
    }
};

QTEST_MAIN(StrongSeatsMarkTest)
#include "StrongSeatsMarkTest.moc"
