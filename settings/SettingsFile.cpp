/*
 * Carries settings between Game and an INI store: reading supplies defaults and passes the values
 * to StoreSettings, writing takes them straight from Game.
 */
#include "settings/SettingsFile.h"

#include "game/GameState.h"
#include "game/Settings.h"
#include "settings/IniStore.h"

namespace gridmoor {

namespace {

constexpr const char* Section = "OPTIONS";

}  // namespace

std::string SettingsFileName(const std::string& executablePath) {
    const size_t nameStart = executablePath.rfind('/') + 1;  // npos + 1 == 0
    const size_t dot = executablePath.rfind('.');
    // A dot before the file name belongs to a folder: "/opt/app.d/game" has its dot at 8 and its
    // name at 11, so ".INI" is appended.
    if (dot == std::string::npos || dot < nameStart) return executablePath + ".INI";
    return executablePath.substr(0, dot) + ".INI";
}

void ReadSettings(const TIniStore& file) {
    // One reading of the file for all seven keys, in the order of TSettings.
    static constexpr TIniInteger Keys[] = {
        {"SizeY", 32},           {"SizeX", 32},
        {"ConnectLength", 6},    {"PlayerType0", ptHuman},
        {"PlayerType1", ptCOM2}, {"HintType", htCOM2},
        {"BeginTile", btCross},
    };
    const std::vector<int32_t> values = file.ReadIntegers(Section, Keys);
    // Each index is a position in Keys, so the two must change together.
    StoreSettings({values[0], values[1], values[2], {values[3], values[4]}, values[5], values[6]});
}

void WriteSettings(TIniStore& file) {
    // These names must match those in ReadSettings, or a saved value is not found again.
    const TIniSetting settings[] = {
        {"SizeY", Game.SizeY},
        {"SizeX", Game.SizeX},
        {"ConnectLength", Game.ConnectLength},
        {"PlayerType0", Game.PlayerType[0]},
        {"PlayerType1", Game.PlayerType[1]},
        {"HintType", Game.HintType},
        {"BeginTile", Game.BeginTile},
    };
    file.WriteIntegers(Section, settings);
}

}  // namespace gridmoor
