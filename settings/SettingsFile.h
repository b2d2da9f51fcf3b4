// The seven settings of Game in section OPTIONS of the settings file.
#pragma once

#include <string>

namespace gridmoor {

class TIniStore;

// The executable's path with its extension replaced by ".INI" (appended when it has none).
std::string SettingsFileName(const std::string& executablePath);

// Reads the seven keys into the settings block of Game (sizes keep their low 8 bits); no clamping.
void ReadSettings(const TIniStore& file);

// Writes the seven keys from Game in one replacement of the file: a kill or an error leaves
// the old settings or the new ones, never some of each.
void WriteSettings(TIniStore& file);

}  // namespace gridmoor
