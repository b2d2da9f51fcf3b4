/*
 * Carries the game's options between the global Game and an INI file named after the executable.
 * ReadSettings and WriteSettings use the same section and keys, so a key renamed in one must be
 * renamed in the other, or the saved value is no longer found.
 */
#include "dialogs/SettingsFile.h"

#include "game/GameState.h"
#include "platform/IniFile.h"

namespace gridmoor {

namespace {

constexpr const char* Section = "OPTIONS";

}  // namespace

std::string SettingsFileName(const std::string& executablePath) {
    const size_t nameStart = executablePath.rfind('/') + 1;  // npos + 1 == 0
    const size_t dot = executablePath.rfind('.');
    // A dot before the file name belongs to a folder: /opt/a.b/game becomes /opt/a.b/game.INI,
    // while /opt/game.exe becomes /opt/game.INI.
    if (dot == std::string::npos || dot < nameStart) return executablePath + ".INI";
    return executablePath.substr(0, dot) + ".INI";
}

void ReadSettings(const TIniFile& file) {
    // The cast wraps modulo 256, so 288 in the file gives 32.
    Game.SizeY = static_cast<uint8_t>(file.ReadInteger(Section, "SizeY", 32));
    Game.SizeX = static_cast<uint8_t>(file.ReadInteger(Section, "SizeX", 32));
    Game.ConnectLength = file.ReadInteger(Section, "ConnectLength", 6);
    Game.PlayerType[0] = file.ReadInteger(Section, "PlayerType0", ptHuman);
    Game.PlayerType[1] = file.ReadInteger(Section, "PlayerType1", ptCOM2);
    Game.HintType = file.ReadInteger(Section, "HintType", htCOM2);
    Game.BeginTile = file.ReadInteger(Section, "BeginTile", btCross);
}

void WriteSettings(TIniFile& file) {
    file.WriteInteger(Section, "SizeY", Game.SizeY);
    file.WriteInteger(Section, "SizeX", Game.SizeX);
    file.WriteInteger(Section, "ConnectLength", Game.ConnectLength);
    file.WriteInteger(Section, "PlayerType0", Game.PlayerType[0]);
    file.WriteInteger(Section, "PlayerType1", Game.PlayerType[1]);
    file.WriteInteger(Section, "HintType", Game.HintType);
    file.WriteInteger(Section, "BeginTile", Game.BeginTile);
}

}  // namespace gridmoor
