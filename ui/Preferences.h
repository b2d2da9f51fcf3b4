// The window's own preferences, in Qt's settings store: never the settings
// file beside the program, which keeps its seven settings only.
#pragma once

#include <QString>
#include <QVariant>

namespace gridmoor {

QVariant Preference(const QString& key, const QVariant& fallback = {});
void SetPreference(const QString& key, const QVariant& value);
// Forgets every preference under `group`, as if never set.
void ForgetPreferences(const QString& group);

}  // namespace gridmoor
