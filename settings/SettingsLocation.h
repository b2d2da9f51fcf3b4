// Which settings file a run of the program uses, from where the executable
// lies, the command line and the environment. Pure: the caller gathers the values.
#pragma once

#include <string>

namespace gridmoor {

struct TSettingsPlaces {
    std::string ExecutablePath;  // full path of the running executable
    std::string OptionFile;      // --settings FILE, empty when not given
    std::string VariableFile;    // GRIDMOOR_SETTINGS, empty when unset
    std::string ConfigHome;      // XDG_CONFIG_HOME, empty when unset
    std::string Home;            // the user's home folder
};

struct TSettingsLocation {
    std::string FileName;
    bool MakeFolder = false;  // the folder is made at the first write
};

// An executable under /usr belongs to a system-wide install, whose folder its users cannot
// write.
bool SystemWideInstall(const std::string& executablePath);

// The XDG configuration folder: XDG_CONFIG_HOME when it is an absolute path, else
// HOME/.config; empty when neither is known.
std::string ConfigFolder(const std::string& configHome, const std::string& home);

// --settings wins over GRIDMOOR_SETTINGS, which wins over the two rules: a system-wide
// install keeps gridmoor/gridmoor.INI in the configuration folder, every other copy the file
// beside its executable.
TSettingsLocation SettingsLocation(const TSettingsPlaces& places);

}  // namespace gridmoor
