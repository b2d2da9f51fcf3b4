// Arbitrary bytes as the settings file: a run of the program (read, clamp,
// write) must leave the settings in range, write what it read, and keep
// every line of the file that is not one of its seven keys.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/SettingsFile.h"
#include "fuzz/FuzzCheck.h"
#include "game/GameState.h"
#include "game/Settings.h"
#include "settings/IniFile.h"
#include "settings/IniText.h"
#include "text/Words.h"

namespace {

using gridmoor::Game;

using gridmoor::fuzz::Check;

std::string FuzzFolder() {
    const bool shm = ::access("/dev/shm", W_OK) == 0;  // memory-backed: fsync costs nothing
    std::string pattern =
        (shm ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path())
            .append("gridmoor-fuzz-XXXXXX")
            .string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    static std::string folder;
    folder = pattern;
    std::atexit([] { std::filesystem::remove_all(folder); });
    return folder;
}

std::string ReadAll(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const std::string& name, std::string_view text) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    Check(static_cast<bool>(out.flush()), "the input file can be written");
}

// The settings file's blanks: a CR is one too.
std::string_view Trim(std::string_view text) { return gridmoor::Trim(text, " \t\r"); }

using gridmoor::EqualsNoCase;

constexpr std::string_view Keys[] = {"SizeY",       "SizeX",    "ConnectLength", "PlayerType0",
                                     "PlayerType1", "HintType", "BeginTile"};

// The lines a run may not change, in order, each without its line end: all
// but the OPTIONS headers and the first line of each of the seven keys there.
std::vector<std::string_view> LinesToKeep(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string_view> kept;
    bool inOptions = false;
    bool seen[std::size(Keys)] = {};
    while (!text.empty()) {
        const size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        while (line.ends_with('\r')) line.remove_suffix(1);  // a blank either way
        const std::string_view trimmed = Trim(line);
        const size_t close = trimmed.find(']');
        if (trimmed.starts_with('[') && close != std::string_view::npos) {
            inOptions = EqualsNoCase(Trim(trimmed.substr(1, close - 1)), "OPTIONS");
            if (inOptions) continue;
        } else if (inOptions && !trimmed.starts_with(';') && !trimmed.starts_with('#') &&
                   line.find('=') != std::string_view::npos) {
            const std::string_view key = Trim(line.substr(0, line.find('=')));
            bool dropped = false;
            for (size_t k = 0; k < std::size(Keys) && !dropped; ++k) {
                dropped = !seen[k] && EqualsNoCase(key, Keys[k]);
                seen[k] = seen[k] || dropped;
            }
            if (dropped) continue;
        }
        kept.push_back(line);
    }
    return kept;
}

// The seven keys with the values WriteSettings writes for `s`, in its order.
std::vector<std::pair<std::string_view, int32_t>> SevenValues(const gridmoor::TSettings& s) {
    return {{Keys[0], s.SizeY},         {Keys[1], s.SizeX},         {Keys[2], s.ConnectLength},
            {Keys[3], s.PlayerType[0]}, {Keys[4], s.PlayerType[1]}, {Keys[5], s.HintType},
            {Keys[6], s.BeginTile}};
}

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

void CheckRanges(const gridmoor::TSettings& s) {
    using namespace gridmoor;
    Check(InRange(s.SizeY, MinSizeY, MaxSizeY), "SizeY in range");
    Check(InRange(s.SizeX, MinSizeX, MaxSizeX), "SizeX in range");
    Check(InRange(s.ConnectLength, MinConnectLength, MaxConnectLength), "ConnectLength in range");
    Check(InRange(s.PlayerType[0], MinPlayerType, MaxPlayerType) &&
              InRange(s.PlayerType[1], MinPlayerType, MaxPlayerType),
          "player types in range");
    Check(InRange(s.HintType, MinHintType, MaxHintType), "HintType in range");
    Check(InRange(s.BeginTile, MinBeginTile, MaxBeginTile), "BeginTile in range");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string name = FuzzFolder() + "/gridmoor.INI";
    const std::string_view before(reinterpret_cast<const char*>(data), size);
    WriteAll(name, before);
    gridmoor::TIniFile file(name);

    Game = {};
    gridmoor::ReadSettings(file);
    gridmoor::ClampSettings();
    const gridmoor::TSettings clamped = gridmoor::CurrentSettings();
    CheckRanges(clamped);
    gridmoor::WriteSettings(file);
    const std::string after = ReadAll(name);

    Game = {};
    gridmoor::ReadSettings(file);
    Check(gridmoor::CurrentSettings() == clamped, "the next run reads the values written");
    Check(LinesToKeep(after) == LinesToKeep(before), "lines other than the seven keys are kept");
    Check(after.starts_with("\xEF\xBB\xBF") == before.starts_with("\xEF\xBB\xBF"),
          "a byte order mark is kept");

    // Writing the same values again changes nothing: checked on the text, since a second run
    // of the seven file writes, each a read, a temporary file, two flushes and a rename, would
    // double the time of an input and add no path of its own.
    std::string again = after;
    for (const auto& [key, value] : SevenValues(clamped))
        again = gridmoor::WithIniValue(again, "OPTIONS", key, std::to_string(value));
    Check(again == after, "writing the same values again changes nothing");
    return 0;
}
