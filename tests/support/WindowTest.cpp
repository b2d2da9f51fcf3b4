/*
 * Starts the game window on settings made for one test and takes it down afterwards. Each start
 * turns its arguments into settings text and ends in StartOnFreshFile, which clears stored
 * preferences, writes the text to a new temporary folder and opens the window on it. The folder
 * stays in settings_ until cleanup, because the window needs it as long as it lives.
 */
#include "tests/support/WindowTest.h"

#include "game/GameState.h"
#include "ui/Preferences.h"

namespace gridmoor::test {

bool WindowTest::StartOnSettings(SettingsKeys keys) {
    return StartOnSettingsText(SettingsText(keys));
}

bool WindowTest::StartOnSettings(const TSettings& settings) {
    return StartOnSettingsText(SettingsFileText(settings));
}

bool WindowTest::StartOnSettingsText(const QString& iniText) {
    return StartOnFreshFile(iniText, false, false);
}

bool WindowTest::StartTwoPeople(int rows, int cols, int connectLength) {
    return StartOnSettings({{"SizeY", rows},
                            {"SizeX", cols},
                            {"ConnectLength", connectLength},
                            {"PlayerType0", ptHuman},
                            {"PlayerType1", ptHuman}});
}

bool WindowTest::StartTwoPeople(int rows, int cols, int connectLength, int hintType) {
    return StartOnSettings({{"SizeY", rows},
                            {"SizeX", cols},
                            {"ConnectLength", connectLength},
                            {"PlayerType0", ptHuman},
                            {"PlayerType1", ptHuman},
                            {"HintType", hintType}});
}

bool WindowTest::StartWithStrongSeats(SettingsKeys keys, bool strong0, bool strong1) {
    return StartOnFreshFile(SettingsText(keys), strong0, strong1);
}

void WindowTest::cleanup() {
    StopWindow();
    settings_.reset();
}

bool WindowTest::StartOnFreshFile(const QString& iniText, bool strong0, bool strong1) {
    ForgetPreferences(QStringLiteral("View"));
    ForgetPreferences(QStringLiteral("Strong"));
    // Set only after the forgetting above, which would otherwise wipe the flags. With strong0 true
    // and strong1 false, seat 1 gets no entry at all.
    if (strong0) SetPreference(QStringLiteral("Strong/Seat0"), true);
    if (strong1) SetPreference(QStringLiteral("Strong/Seat1"), true);
    settings_ = std::make_unique<SettingsFolder>();
    // With empty text, the path below names a file that does not exist yet.
    if (!iniText.isEmpty()) settings_->Write(iniText);
    return StartWindow(settings_->FilePath());
}

}  // namespace gridmoor::test
