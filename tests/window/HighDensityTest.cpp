// The board on a high-density screen: at the device pixel ratio this process
// runs at (QT_SCALE_FACTOR, one process per ratio) and at every zoom, the
// paint box shows the board picture scaled without smoothing: only the tiles'
// own colours and their negatives, each device pixel the colour of the board
// pixel under its centre. The screen is large enough for every zoom.
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "game/GameState.h"
#include "platform/PaintBox.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

QRgb Inverted(QRgb colour) {
    return qRgb(255 - qRed(colour), 255 - qGreen(colour), 255 - qBlue(colour));
}

// White, silver, grey, blue and red, the tiles' colours, and their negatives on marked cells.
QSet<QRgb> TileColours() {
    const QRgb own[] = {qRgb(255, 255, 255), qRgb(192, 192, 192), qRgb(128, 128, 128),
                        qRgb(0, 0, 255), qRgb(255, 0, 0)};
    QSet<QRgb> colours;
    for (QRgb colour : own) colours << colour << Inverted(colour);
    return colours;
}

double ExpectedRatio() {
    bool ok = false;
    const double ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? ratio : 1.0;
}

// The board pixels under the centre of device pixel `i`: one, or two where
// the centre lies within a hundredth of a board pixel of their border, which
// rounding may put on either side.
QList<int> BoardPixelsUnder(int i, double ratio, int boardSize) {
    const double centre = (i + 0.5) / ratio;
    QList<int> pixels;
    for (double nudge : {-0.01, 0.01}) {
        const int pixel = std::clamp(int(std::floor(centre + nudge)), 0, boardSize - 1);
        if (!pixels.contains(pixel)) pixels << pixel;
    }
    return pixels;
}

// Empty when every device pixel of `shown` is a tile colour and the colour
// of a board pixel under its centre, else the first pixel that is not.
QString Mismatch(const QImage& shown, const QImage& board, double ratio) {
    const QSet<QRgb> colours = TileColours();
    // The board rows and columns under each device row and column, worked out once.
    QList<QList<int>> rowsUnder;
    QList<QList<int>> colsUnder;
    for (int y = 0; y < shown.height(); ++y)
        rowsUnder << BoardPixelsUnder(y, ratio, board.height());
    for (int x = 0; x < shown.width(); ++x) colsUnder << BoardPixelsUnder(x, ratio, board.width());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb colour = shown.pixel(x, y) | 0xff000000u;
            const auto where = [&] {
                return QString("device pixel (%1,%2), %3: ")
                    .arg(x)
                    .arg(y)
                    .arg(colour & 0xffffff, 6, 16, QChar('0'));
            };
            if (!colours.contains(colour)) return where() + "not a tile colour";
            bool under = false;
            for (int by : rowsUnder[y])
                for (int bx : colsUnder[x])
                    under = under || (board.pixel(bx, by) | 0xff000000u) == colour;
            if (!under) return where() + "not the board pixel under its centre";
        }
    return {};
}

}  // namespace

class HighDensityTest : public WindowTest {
    Q_OBJECT

    QSet<QRgb> shownColours_;

    // The paint box as the screen shows it, in device pixels, against the board picture.
    void CheckShownBoard(const char* stage, int zoom) {
        const double ratio = ExpectedRatio();
        const QPixmap grabbed = Form1->PaintBox1->grab();
        QCOMPARE(grabbed.devicePixelRatio(), ratio);
        const QImage shown = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(qRound(256 * zoom * ratio), qRound(256 * zoom * ratio)));
        const QString mismatch = Mismatch(shown, BackBuffer, ratio * zoom);
        QVERIFY2(mismatch.isEmpty(), qPrintable(QString("%1: %2").arg(stage, mismatch)));
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                shownColours_ << (shown.pixel(x, y) | 0xff000000u);
    }

private slots:
    void runsAtTheRatioOfItsProcess() {
        QVERIFY(StartOnSettings({{"SizeY", 16}, {"SizeX", 16}}));
        QCOMPARE(Form1->PaintBox1->devicePixelRatioF(), ExpectedRatio());
        QCOMPARE(Form1->PaintBox1->size(), QSize(256, 256));
    }

    void boardIsSharpAtEveryStageOfAGame_data() {
        QTest::addColumn<int>("zoom");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
        QTest::newRow("3x") << 3;
    }

    void boardIsSharpAtEveryStageOfAGame() {
        QFETCH(int, zoom);
        shownColours_.clear();
        QVERIFY(StartTwoPeople(16, 16, 4, htCOM1));
        QVERIFY(ChooseZoom(zoom));
        QTRY_COMPARE(Form1->PaintBox1->size(), QSize(256 * zoom, 256 * zoom));
        CheckShownBoard("empty board", zoom);
        for (int col = 0; col < 3; ++col) {
            ClickCell(5, 5 + col);
            ClickCell(6, 5 + col);
        }
        QTest::keyClick(Form1, Qt::Key_F4);
        QVERIFY(Game.HintShown);
        QTest::mousePress(Form1->PaintBox1, Qt::LeftButton, {}, CellCentre(10, 2));
        CheckShownBoard("crosses, circles, the last move, a hint and a pressed cell", zoom);
        // Released right of the board, where it places no tile.
        const QPoint outside(16 * 16 * zoom, 40);
        QTest::mouseMove(Form1->PaintBox1, outside);
        QTest::mouseRelease(Form1->PaintBox1, Qt::LeftButton, {}, outside);
        QCOMPARE(Game.MoveCount, 6);
        ModalBoxAnswer ok("OK");
        ClickCell(5, 8);
        QVERIFY(ok.Answered());
        QCOMPARE(Game.Outcome, goWon);
        CheckShownBoard("the winning line", zoom);
        // Every tile colour and every marker's negative was on the board at some stage.
        QCOMPARE(shownColours_, TileColours());
    }
};

QTEST_MAIN(HighDensityTest)
#include "HighDensityTest.moc"
