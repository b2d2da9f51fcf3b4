/*
 * Keeps one text in the status bar's message area, shown without a timeout and readable back.
 */
#include "platform/StatusLine.h"

#include <QStatusBar>

namespace gridmoor {

void SetSimpleText(QStatusBar* statusBar, const QString& text) {
    statusBar->showMessage(text);
    statusBar->repaint();
}

QString SimpleText(const QStatusBar* statusBar) { return statusBar->currentMessage(); }

}  // namespace gridmoor
