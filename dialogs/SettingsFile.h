// The seven settings of Game in section OPTIONS of the settings file.
#pragma once

#include <string>

namespace gridmoor {

class TIniStore;

// The executable's path with its extension replaced by ".INI" (appended when it has none).
std::string SettingsFileName(const std::string& executablePath);

// Reads the seven keys into the settings block of Game (sizes keep their low 8 bits); no clamping.
void ReadSettings(const TIniStore& file);

// Writes the seven keys from Game; an error stops at the key that failed.
void WriteSettings(TIniStore& file);

}  // namespace gridmoor
