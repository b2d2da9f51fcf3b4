// The base of the test classes that drive the real game window: the settings
// folder the window reads and writes, the usual ways to start it, and the
// clean-up after every test function.
//
// QTest runs every private slot of a test object as a test function, the
// inherited ones too; this class has none. Its clean-up is a protected slot,
// which QTest calls after each test function of the derived class (a derived
// class with a clean-up of its own calls this one from it), and the starts
// are plain member functions.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "game/Settings.h"
#include "tests/support/WindowTestSupport.h"

namespace gridmoor::test {

class WindowTest : public QObject {
    Q_OBJECT

protected:
    // Each start writes a fresh settings file, forgets the View preferences and
    // the strong level's in Qt's store, and shows the main window; false if the
    // window did not come up.

    // The settings file of `keys`.
    [[nodiscard]] bool StartOnSettings(SettingsKeys keys);
    // A settings file with all seven keys of `settings`.
    [[nodiscard]] bool StartOnSettings(const TSettings& settings);
    // A settings file of `iniText`; none at all when the text is empty.
    [[nodiscard]] bool StartOnSettingsText(const QString& iniText);
    // Both seats human on a board of `rows` by `cols`, lines of `connectLength`.
    [[nodiscard]] bool StartTwoPeople(int rows, int cols, int connectLength);
    // The same with hints by the level `hintType`.
    [[nodiscard]] bool StartTwoPeople(int rows, int cols, int connectLength, int hintType);
    // The settings file of `keys` with the strong level's flag of each seat set
    // in the store as given: a COM2 seat whose flag is set plays the strong level.
    [[nodiscard]] bool StartWithStrongSeats(SettingsKeys keys, bool strong0, bool strong1);

    // The folder of the settings file the window was started on.
    std::unique_ptr<SettingsFolder> settings_;

protected slots:
    // Also after a failed check: the forms go while the folder that their
    // destroy event writes the settings to still exists, then the folder.
    void cleanup();

private:
    bool StartOnFreshFile(const QString& iniText, bool strong0, bool strong1);
};

}  // namespace gridmoor::test
