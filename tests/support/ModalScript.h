// Answers the modal windows that a command opens, one step per window, as a person
// would: each step waits until the active modal window is the one it expects, then
// acts on it (types, picks, clicks a button). Runs on its own 10 ms timer, so it
// works inside the nested event loops of QDialog::exec and QMessageBox::exec.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <deque>
#include <functional>

class TModalScript : public QObject {
public:
    using Matcher = std::function<bool(QWidget*)>;
    using Action = std::function<void(QWidget*)>;

    TModalScript() {
        Ticker.setInterval(10);
        connect(&Ticker, &QTimer::timeout, this, [this] { Tick(); });
        Ticker.start();
    }

    // Adds a step for the next modal window.
    void Then(const QString& what, Matcher matches, Action act) {
        Steps.push_back({what, std::move(matches), std::move(act)});
    }

    // Stops watching; a finished command's script must not meet the next command's windows.
    void Stop() { Ticker.stop(); }

    bool Done() const { return Steps.empty() && Failure.isEmpty(); }
    // Empty while every window came as expected.
    QString Failures() const {
        return Steps.empty() ? Failure : Failure + "still waiting for " + Steps.front().What;
    }

    // The texts of the message boxes answered so far, in order.
    QStringList BoxTexts;
    // How each of those boxes reads its text: markup or plain.
    QList<Qt::TextFormat> BoxFormats;

private:
    struct TStep {
        QString What;
        Matcher Matches;
        Action Act;
    };

    void Tick() {
        if (Acting) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        if (Steps.empty()) {
            GiveUp(modal, "an unexpected modal window " + Describe(modal));
            return;
        }
        if (!Steps.front().Matches(modal)) {
            if (Waiting.isForever())
                Waiting.setRemainingTime(5000);
            else if (Waiting.hasExpired())
                GiveUp(modal, "waited for " + Steps.front().What + ", found " + Describe(modal));
            return;
        }
        Waiting = QDeadlineTimer(QDeadlineTimer::Forever);
        TStep step = std::move(Steps.front());
        Steps.pop_front();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            BoxTexts << box->text();
            BoxFormats << box->textFormat();
        }
        Acting = true;
        step.Act(modal);
        Acting = false;
    }

    // Closes the window so that the command under test can end, and notes why.
    void GiveUp(QWidget* modal, const QString& why) {
        Failure += why + "; ";
        Steps.clear();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    static QString Describe(QWidget* modal) {
        QString text = QString::fromLatin1(modal->metaObject()->className());
        if (auto* box = qobject_cast<QMessageBox*>(modal)) text += " \"" + box->text() + "\"";
        return text;
    }

    QTimer Ticker;
    std::deque<TStep> Steps;
    QString Failure;
    QDeadlineTimer Waiting{QDeadlineTimer::Forever};
    bool Acting = false;
};

// Clicks the button of `window` whose caption, without its accelerator mark, is `caption`.
inline bool ClickButton(QWidget* window, const QString& caption) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->text().remove('&') == caption) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    }
    return false;
}
