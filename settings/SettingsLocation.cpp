#include "settings/SettingsLocation.h"

#include "settings/SettingsFile.h"

namespace gridmoor {

namespace {

bool Absolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

}  // namespace

bool SystemWideInstall(const std::string& executablePath) {
    return executablePath.starts_with("/usr/");
}

std::string ConfigFolder(const std::string& configHome, const std::string& home) {
    // A relative XDG_CONFIG_HOME is invalid and ignored.
    if (Absolute(configHome)) return configHome;
    if (Absolute(home)) return home + (home.ends_with('/') ? ".config" : "/.config");
    return {};
}

TSettingsLocation SettingsLocation(const TSettingsPlaces& places) {
    if (!places.OptionFile.empty()) return {places.OptionFile, false};
    if (!places.VariableFile.empty()) return {places.VariableFile, false};
    if (!SystemWideInstall(places.ExecutablePath))
        return {SettingsFileName(places.ExecutablePath), false};
    const std::string folder = ConfigFolder(places.ConfigHome, places.Home);
    // Without any home there is no folder to keep the file in; the write then names the
    // file that could not be written, as for a folder beside the executable.
    if (folder.empty()) return {SettingsFileName(places.ExecutablePath), false};
    return {folder + "/gridmoor/gridmoor.INI", true};
}

}  // namespace gridmoor
