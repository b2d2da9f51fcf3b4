// The status bar in simple mode: one text along the bottom of the window.
#pragma once

#include <QString>

class QStatusBar;

namespace gridmoor {

// Shows `text` and paints it at once, so it is seen even when a long
// computation follows before the event loop runs again.
void SetSimpleText(QStatusBar* statusBar, const QString& text);

QString SimpleText(const QStatusBar* statusBar);

}  // namespace gridmoor
