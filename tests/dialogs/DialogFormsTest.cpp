// The two dialogs as built: sizes, places, captions, items, focus order, keys and pictures.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QtTest>

#include "dialogs/FixedItemDelegate.h"
#include "dialogs/ProgramPicture.h"
#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"

namespace {

// Building a set drops duplicate entries, so its size also tells whether the standard colours all
// differ; programPictureIs32By32InTheSixteenColours relies on that.
QSet<QRgb> PaletteSet() {
    return QSet<QRgb>(gridmoor::StandardPalette.begin(), gridmoor::StandardPalette.end());
}

// The colours in an image that are not among the standard 16, as text for a failure message.
QString ForeignColours(const QImage& image) {
    const QSet<QRgb> palette = PaletteSet();
    // Brings indexed pictures and grabbed widgets to one format. The lookup below then forces the
    // alpha byte to ff, so the palette entries must be stored opaque to be found.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QStringList found;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (!palette.contains(rgb.pixel(x, y) | 0xff000000u))
                found << QString("(%1,%2)=%3").arg(x).arg(y).arg(rgb.pixel(x, y), 8, 16);
    // Five entries keep the message readable. An image with no foreign pixel gives an empty
    // string, which is what the callers compare against.
    return found.mid(0, 5).join(' ');
}

// Equal minimum and maximum sizes are what stop the user from resizing the window. QCOMPARE and
// QVERIFY return from this helper alone: after a failure the test is marked as failed, but its
// caller carries on.
void CheckFixedDialogBorder(QDialog& dialog, QSize client) {
    QCOMPARE(dialog.size(), client);
    QCOMPARE(dialog.minimumSize(), client);
    QCOMPARE(dialog.maximumSize(), client);
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
}

// The window must be on screen already, because the frame around it is measured too. The available
// area leaves out space taken by task bars and the like.
void CheckCentredOnScreen(QWidget& window) {
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    const QPoint centre = window.frameGeometry().center();
    // Centres are whole pixels, so an odd leftover is rounded. One pixel off in both directions
    // gives 1 + 1 = 2 and still passes.
    QVERIFY2((centre - screenCentre).manhattanLength() <= 2,
             qPrintable(QString("centre %1,%2 vs screen %3,%4")
                            .arg(centre.x())
                            .arg(centre.y())
                            .arg(screenCentre.x())
                            .arg(screenCentre.y())));
}

}  // namespace

// Qt Test runs each private slot as a test, once for each row if a slot of the same name ending in
// _data fills a table. The tests build their own dialogs, so none depends on what another left
// behind.
class DialogFormsTest : public QObject {
    Q_OBJECT

private slots:
    void optionsFormIsAFixedDialog() {
        TOKBottomDlg dialog;
        QCOMPARE(dialog.windowTitle(), QString("Options"));
        CheckFixedDialogBorder(dialog, QSize(346, 298));
    }

    // The control column is a key into OptionsControls, and the text column is what ShownText
    // returns, so for a list it fixes the items and their order as well.
    void optionsControlsSitWhereTheFormPutsThem_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("OKBtn") << "OKBtn" << QRect(96, 256, 75, 25) << "OK";
        QTest::newRow("CancelBtn") << "CancelBtn" << QRect(176, 256, 75, 25) << "Cancel";
        QTest::newRow("Edit1") << "Edit1" << QRect(176, 24, 121, 21) << "0";
        QTest::newRow("Edit2") << "Edit2" << QRect(176, 56, 121, 21) << "0";
        QTest::newRow("Edit3") << "Edit3" << QRect(176, 88, 121, 21) << "0";
        QTest::newRow("ComboBox1") << "ComboBox1" << QRect(176, 120, 145, 22) << "Human|COM1|COM2";
        QTest::newRow("ComboBox2") << "ComboBox2" << QRect(176, 152, 145, 22) << "Human|COM1|COM2";
        QTest::newRow("ComboBox3") << "ComboBox3" << QRect(176, 184, 145, 22) << "None|COM1|COM2";
        QTest::newRow("ComboBox4") << "ComboBox4" << QRect(176, 216, 145, 22) << "Cross|Circle";
        // Labels size themselves to their text: only the top-left corner is fixed.
        QTest::newRow("Label6") << "Label6" << QRect(24, 24, 0, 0) << "Width (16-64)";
        QTest::newRow("Label7") << "Label7" << QRect(24, 56, 0, 0) << "Height (16-32)";
        QTest::newRow("Label3") << "Label3" << QRect(24, 88, 0, 0) << "Connect Length (4-8)";
        QTest::newRow("Label1") << "Label1" << QRect(24, 120, 0, 0) << "Player #1";
        QTest::newRow("Label2") << "Label2" << QRect(24, 152, 0, 0) << "Player #2";
        QTest::newRow("Label4") << "Label4" << QRect(24, 184, 0, 0) << "Hint";
        QTest::newRow("Label5") << "Label5" << QRect(24, 216, 0, 0) << "Beginning Tile";
    }

    void optionsControlsSitWhereTheFormPutsThem() {
        QFETCH(QString, control);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        TOKBottomDlg dialog;
        const QMap<QString, QWidget*> controls = OptionsControls(dialog);
        // A name missing from the map gives a null pointer, which stops the row here instead of
        // crashing further down.
        QWidget* widget = controls.value(control);
        QVERIFY(widget);
        // Positions are relative to the parent, so the expected numbers mean places in the dialog
        // only if the dialog is the direct parent.
        QCOMPARE(widget->parentWidget(), &dialog);
        // A rectangle without width or height counts as empty: QRect(24, 24, 0, 0) takes this
        // branch and checks just the point (24, 24), plus that the label has some width.
        if (geometry.isEmpty()) {
            QCOMPARE(widget->pos(), geometry.topLeft());
            QVERIFY(widget->width() > 0);
        } else {
            QCOMPARE(widget->geometry(), geometry);
        }
        QCOMPARE(ShownText(widget), text);
    }

    void dropDownListsOnlyPickItemsInRowsOf16Pixels() {
        TOKBottomDlg dialog;
        dialog.show();
        for (QComboBox* list :
             {dialog.ComboBox1, dialog.ComboBox2, dialog.ComboBox3, dialog.ComboBox4}) {
            QVERIFY(!list->isEditable());
            // Row heights are read from the open list, so that its view has been laid out for
            // display when it is measured.
            list->showPopup();
            QListView* view = qobject_cast<QListView*>(list->view());
            QVERIFY(view);
            QTRY_VERIFY(view->isVisible());
            for (int row = 0; row < list->count(); ++row)
                QCOMPARE(view->visualRect(list->model()->index(row, 0)).height(), 16);
            // Closes this list before the next one opens, so that two popups are not up together.
            list->hidePopup();
        }
    }

    // The button that starts the order also ends it: nine Tab presses over ten entries prove that
    // focus wraps around and that no further widget takes a stop in between.
    void tabVisitsTheControlsInTheFormsOrder() {
        TOKBottomDlg dialog;
        dialog.show();
        // Keyboard focus belongs to the active window, so focusWidget() means nothing until the
        // dialog has been activated.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QList<QWidget*> order{
            dialog.OKBtn,     dialog.CancelBtn, dialog.Edit1,     dialog.Edit2,     dialog.Edit3,
            dialog.ComboBox1, dialog.ComboBox2, dialog.ComboBox3, dialog.ComboBox4, dialog.OKBtn};
        QTRY_COMPARE(QApplication::focusWidget(), order.front());
        for (qsizetype i = 1; i < order.size(); ++i) {
            // The key goes to whichever widget really has the focus, so each step starts from
            // where the previous one ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget(), order[i]);
        }
    }

    void buttonsAndKeysCloseTheDialog_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("OK clicked") << "OK" << int(QDialog::Accepted);
        QTest::newRow("Cancel clicked") << "Cancel" << int(QDialog::Rejected);
        QTest::newRow("Enter in an edit") << "Enter" << int(QDialog::Accepted);
        QTest::newRow("Escape") << "Escape" << int(QDialog::Rejected);
    }

    void buttonsAndKeysCloseTheDialog() {
        QFETCH(QString, how);
        QFETCH(int, result);
        TOKBottomDlg dialog;
        // A new dialog's result is 0, the same as Rejected. Starting from -1, which is neither
        // outcome, proves that closing the dialog set the value.
        dialog.setResult(-1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        if (how == "OK") QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
        if (how == "Cancel") QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
        if (how == "Enter") {
            // With the focus in an edit, Return has to travel from the edit to the dialog and
            // there press the default button.
            dialog.Edit2->setFocus();
            QTest::keyClick(dialog.Edit2, Qt::Key_Return);
        }
        // A line edit does not use Escape itself, so the key passes on to the dialog, which
        // rejects.
        if (how == "Escape") QTest::keyClick(dialog.Edit1, Qt::Key_Escape);
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
    }

    void optionsDialogIsCentredWhenShown() {
        TOKBottomDlg dialog;
        // QDialog leaves a dialog that was explicitly moved where it was put, so a centred result
        // must come from the dialog's own handling of being shown.
        dialog.move(0, 0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        CheckCentredOnScreen(dialog);
    }

    void listRowIsFilledAndTextIndentedByTwoPixels_data() {
        QTest::addColumn<bool>("selected");
        QTest::newRow("plain row") << false;
        QTest::newRow("selected row") << true;
    }

    // Paints one row straight into an image, without opening a list, and then examines the pixels:
    // first the background at both ends, then where the text begins, then its colour.
    void listRowIsFilledAndTextIndentedByTwoPixels() {
        QFETCH(bool, selected);
        QComboBox list;
        list.addItem("WWWW");
        gridmoor::TFixedItemDelegate delegate(16, &list);
        QStyleOptionViewItem option;
        option.initFrom(list.view());
        // The item rectangle covers the whole 60 by 16 image, so image columns can be read as
        // offsets within the row.
        option.rect = QRect(0, 0, 60, 16);
        option.font = list.font();
        if (selected) option.state |= QStyle::State_Selected;
        const QColor fill =
            selected ? option.palette.highlight().color() : option.palette.base().color();
        const QColor ink =
            selected ? option.palette.highlightedText().color() : option.palette.text().color();
        QImage row(60, 16, QImage::Format_RGB32);
        // Magenta marks pixels the delegate has not touched. If it left part of the sampled
        // columns unfilled, they would differ from the expected fill.
        row.fill(Qt::magenta);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&row);
            delegate.paint(&painter, option, list.model()->index(0, 0));
        }
        // Searches column by column from the left for a pixel that is not background. If no text
        // was drawn the value stays -1 and the range check below fails.
        int firstInkColumn = -1;
        for (int x = 0; x < row.width() && firstInkColumn < 0; ++x)
            for (int y = 0; y < row.height(); ++y)
                if (row.pixelColor(x, y) != fill) {
                    firstInkColumn = x;
                    break;
                }
        // Columns 0 and 1 are the indent and column 59 is the right edge; all three must be pure
        // background over the full height.
        for (int y = 0; y < row.height(); ++y) {
            QCOMPARE(row.pixelColor(0, y), fill);
            QCOMPARE(row.pixelColor(1, y), fill);
            QCOMPARE(row.pixelColor(59, y), fill);
        }
        // The upper limit leaves room for the blank space a font may put to the left of a letter.
        QVERIFY2(firstInkColumn >= gridmoor::TFixedItemDelegate::TextIndent && firstInkColumn <= 4,
                 qPrintable(QString("text starts at column %1").arg(firstInkColumn)));
        // Smoothed letter edges are blends of ink and background, so the first text column need
        // not hold the exact ink colour. One full-strength pixel anywhere in the row is enough.
        QVERIFY(Contains(row, ink));
    }

    void aboutBoxIsAFixedDialogWithItsControls() {
        TAboutBox box;
        QCOMPARE(box.windowTitle(), QString("About"));
        CheckFixedDialogBorder(box, QSize(298, 213));
        QCOMPARE(box.font().pointSize(), 8);
        QCOMPARE(box.font().styleHint(), QFont::SansSerif);
        QCOMPARE(box.Panel1->parentWidget(), &box);
        QCOMPARE(box.Panel1->geometry(), QRect(8, 8, 281, 161));
        QCOMPARE(box.ProgramIcon->parentWidget(), box.Panel1);
        QCOMPARE(box.ProgramIcon->geometry(), QRect(8, 8, 65, 57));
        QCOMPARE(box.OKButton->parentWidget(), &box);
        QCOMPARE(box.OKButton->geometry(), QRect(111, 180, 75, 25));
        QCOMPARE(box.OKButton->text(), QString("OK"));
        QVERIFY(box.OKButton->isDefault());
        // A null text means that the wording is left open and the label just has to say something.
        // Places are relative to Panel1, the parent of all five labels.
        const struct {
            QLabel* label;
            QPoint place;
            const char* text;
        } labels[] = {
            {box.ProductName, {88, 16}, "Gridmoor"}, {box.Version, {88, 40}, "Version 1.0"},
            {box.Label1, {8, 80}, nullptr},          {box.Label2, {8, 96}, nullptr},
            {box.Label3, {8, 112}, nullptr},
        };
        for (const auto& expected : labels) {
            QCOMPARE(expected.label->parentWidget(), box.Panel1);
            QCOMPARE(expected.label->pos(), expected.place);
            if (expected.text)
                QCOMPARE(expected.label->text(), QString(expected.text));
            else
                QVERIFY(!expected.label->text().isEmpty());
            // Every label fits inside the panel.
            QVERIFY(QRect(QPoint(0, 0), box.Panel1->size()).contains(expected.label->geometry()));
        }
    }

    void aboutBoxClosesOnOKAndEnterAndIsCentred_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("OK clicked") << false;
        QTest::newRow("Enter") << true;
    }

    void aboutBoxClosesOnOKAndEnterAndIsCentred() {
        QFETCH(bool, byKey);
        TAboutBox box;
        box.setResult(-1);
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        // Checked while the box is still open, before the key or click closes it.
        CheckCentredOnScreen(box);
        if (byKey)
            QTest::keyClick(&box, Qt::Key_Return);
        else
            QTest::mouseClick(box.OKButton, Qt::LeftButton);
        QTRY_VERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }

    // Lowered outer bevel (dark top-left, light bottom-right), raised inner bevel inside it.
    void aboutPanelHasTwoBevels() {
        TAboutBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The sample points below are image pixels, so the size check that follows also makes sure
        // that one image pixel stands for one widget pixel.
        const QImage panel = box.Panel1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb dark = box.Panel1->palette().dark().color().rgb();
        const QRgb light = box.Panel1->palette().light().color().rgb();
        QCOMPARE(panel.size(), QSize(281, 161));
        // Samples lie near the middle of each side, away from the corners where light and dark
        // meet. On the left, column 0 is dark and column 1 light; on the right, column 280 is
        // light and column 279 dark.
        const struct {
            QPoint at;
            QRgb colour;
        } edges[] = {
            {{0, 80}, dark},  {{140, 0}, dark},  {{280, 80}, light}, {{140, 160}, light},
            {{1, 80}, light}, {{140, 1}, light}, {{279, 80}, dark},  {{140, 159}, dark},
        };
        for (const auto& edge : edges) QCOMPARE(panel.pixel(edge.at), edge.colour);
    }

    void programPictureIs32By32InTheSixteenColours() {
        const QImage picture = gridmoor::ProgramPicture();
        QCOMPARE(picture.size(), QSize(32, 32));
        // An image has a colour count only if its pixels are indexes into a table; a direct-colour
        // image would report 0.
        QCOMPARE(picture.colorCount(), 16);
        QCOMPARE(PaletteSet().size(), 16);
        QCOMPARE(ForeignColours(picture), QString());
    }

    // Stretched pixel by pixel: still only the 16 colours, corners as in the picture.
    void aboutBoxShowsThePictureStretched() {
        TAboutBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QImage shown =
            box.ProgramIcon->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture = gridmoor::ProgramPicture().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(65, 57));
        QCOMPARE(ForeignColours(shown), QString());
        // Corners map to corners: shown column 64 comes from 64 * 32 / 65 = 31.5, cut to 31, and
        // row 56 from 56 * 32 / 57 = 31.4, also 31. Smooth scaling would blend neighbours and
        // bring in foreign colours.
        QCOMPARE(shown.pixel(0, 0), picture.pixel(0, 0));
        QCOMPARE(shown.pixel(64, 56), picture.pixel(31, 31));
        QCOMPARE(shown.pixel(64, 0), picture.pixel(31, 0));
        // The centre of the top-left cell's cross, scaled by 65/32 and 57/32.
        QCOMPARE(shown.pixel(15, 13), picture.pixel(7, 7));
    }

private:
    // Lets the data rows name a control by text, since the rows are built before any dialog
    // exists. The pointers belong to the given dialog and must not be used after it is gone.
    static QMap<QString, QWidget*> OptionsControls(TOKBottomDlg& d) {
        return {{"OKBtn", d.OKBtn},        {"CancelBtn", d.CancelBtn}, {"Label6", d.Label6},
                {"Label7", d.Label7},      {"Label3", d.Label3},       {"Edit1", d.Edit1},
                {"Edit2", d.Edit2},        {"Edit3", d.Edit3},         {"Label1", d.Label1},
                {"Label2", d.Label2},      {"ComboBox1", d.ComboBox1}, {"ComboBox2", d.ComboBox2},
                {"Label4", d.Label4},      {"ComboBox3", d.ComboBox3}, {"Label5", d.Label5},
                {"ComboBox4", d.ComboBox4}};
    }

    // A button's caption, an edit's text, a label's text, or a list's items joined by "|".
    static QString ShownText(QWidget* widget) {
        if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text();
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
        if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
        // For a widget of any other kind the cast gives null, the loop does not run and the result
        // is an empty string.
        auto* list = qobject_cast<QComboBox*>(widget);
        QStringList items;
        for (int i = 0; list && i < list->count(); ++i) items << list->itemText(i);
        return items.join('|');
    }

    // Looks for an exact match; a nearly equal shade does not count.
    static bool Contains(const QImage& image, const QColor& colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == colour) return true;
        return false;
    }
};

// Supplies main() with a QApplication and runs the class. Because the class is defined in a source
// file, its generated meta-object code is included below.
QTEST_MAIN(DialogFormsTest)
#include "DialogFormsTest.moc"
