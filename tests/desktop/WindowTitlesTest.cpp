// The titles a window manager and a task bar show, read from the X server as
// they do: _NET_WM_NAME and _NET_WM_ICON_NAME of each real window.
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "platform/Application.h"
#include "settings/Convert.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Program.h"
#include "ui/Unit1.h"

using namespace gridmoor;

namespace {

// One text property of an X window as xprop prints it; empty while it is not set.
QString WindowProperty(const QWidget* window, const QString& name) {
    QProcess xprop;
    xprop.start(QStringLiteral(GRIDMOOR_XPROP),
                {QStringLiteral("-id"), QString::number(window->winId()), name});
    if (!xprop.waitForFinished(10000)) return QStringLiteral("<xprop did not finish>");
    const QString output = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const QRegularExpressionMatch quoted =
        QRegularExpression(QStringLiteral("= \"(.*)\"$")).match(output);
    return quoted.hasMatch() ? quoted.captured(1) : QString();
}

// Waits until the server holds the property, since Qt hands it over asynchronously.
QString ShownProperty(const QWidget* window, const QString& name) {
    QString value;
    (void)QTest::qWaitFor([&] { return !(value = WindowProperty(window, name)).isEmpty(); }, 5000);
    return value;
}

// Runs `look` on the first visible modal window that `matches`, then closes it.
class ModalLook {
public:
    ModalLook(std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> look)
        : matches_(std::move(matches)), look_(std::move(look)) {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start();
    }
    bool Seen() const { return seen_; }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || !matches_(modal)) return;
        poll_.stop();
        seen_ = true;
        look_(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    }

    std::function<bool(QWidget*)> matches_;
    std::function<void(QWidget*)> look_;
    QTimer poll_;
    bool seen_ = false;
};

}  // namespace

class WindowTitlesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SettingsFolder> settings_;

    // Opens a modal window with `open` and returns its title as the server holds it.
    static QString ModalTitle(const std::function<bool(QWidget*)>& matches,
                              const std::function<void()>& open) {
        QString title;
        ModalLook look(matches, [&](QWidget* modal) {
            title = ShownProperty(modal, QStringLiteral("_NET_WM_NAME"));
        });
        open();
        return look.Seen() ? title : QStringLiteral("<the window did not come>");
    }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        settings_ = std::make_unique<test::SettingsFolder>();
        qputenv("GRIDMOOR_SETTINGS", settings_->FilePath().toLocal8Bit());
        Application.SetTitle(QStringLiteral("Gridmoor"));
        CreateForms();
        QVERIFY(Form1 != nullptr);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void cleanupTestCase() { Application.DestroyForms(); }

    void mainWindowTitleAndIconName() {
        QCOMPARE(ShownProperty(Form1, QStringLiteral("_NET_WM_NAME")), QStringLiteral("Gridmoor"));
        QCOMPARE(ShownProperty(Form1, QStringLiteral("_NET_WM_ICON_NAME")),
                 QStringLiteral("Gridmoor"));
    }

    void dialogTitlesAreTheirCaptionsAlone() {
        const QString options =
            ModalTitle([](QWidget* w) { return w == OKBottomDlg; },
                       [] { test::ClickMenuItem(Form1->Game1, Form1->Options1); });
        QCOMPARE(options, QStringLiteral("Options"));
        const QString about = ModalTitle([](QWidget* w) { return w == AboutBox; },
                                         [] { test::ClickMenuItem(Form1->N1, Form1->About1); });
        QCOMPARE(about, QStringLiteral("About"));
    }

    void errorBoxTitleIsTheProgramName() {
        const QString title = ModalTitle(
            [](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
            [] { Application.ShowException(EConvertError("'x' is not a valid integer value")); });
        QCOMPARE(title, QStringLiteral("Gridmoor"));
    }
};

QTEST_MAIN(WindowTitlesTest)
#include "WindowTitlesTest.moc"
