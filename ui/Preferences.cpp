/*
 * Reads, writes and removes preferences through a short-lived QSettings object made for each call,
 * all on the same store.
 */
#include "ui/Preferences.h"

#include <QSettings>

namespace gridmoor {

namespace {

QSettings Store() { return QSettings(QStringLiteral("gridmoor"), QStringLiteral("gridmoor")); }

}  // namespace

QVariant Preference(const QString& key, const QVariant& fallback) {
    return Store().value(key, fallback);
}

void SetPreference(const QString& key, const QVariant& value) { Store().setValue(key, value); }

// QSettings takes an empty group as every key.
void ForgetPreferences(const QString& group) { Store().remove(group); }

}  // namespace gridmoor
