// Arbitrary bytes as the settings file: a run of the program (read, clamp,
// write) must leave the settings in range, write what it read, and keep
// every line of the file that is not one of its seven keys; the file and the
// same text in memory must read and be written alike.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "game/GameState.h"
#include "game/Settings.h"
#include "settings/IniFile.h"
#include "settings/IniText.h"
#include "settings/MemoryIni.h"
#include "settings/SettingsFile.h"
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
    // Carriage returns at the end are the padding of a rewrite cut short, which a write drops.
    while (text.ends_with('\r')) text.remove_suffix(1);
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

// The seven values WriteSettings writes for `s`, in the order of Keys.
std::vector<int32_t> SevenValues(const gridmoor::TSettings& s) {
    return {s.SizeY,         s.SizeX,    s.ConnectLength, s.PlayerType[0],
            s.PlayerType[1], s.HintType, s.BeginTile};
}

// Each key's value is the decimal text of the value written, no more: a second writing of the
// same values then replaces each value by itself and changes nothing.
bool HoldsExactly(std::string_view text, const gridmoor::TSettings& s) {
    const auto values = gridmoor::IniValues(text, "OPTIONS", Keys);
    const std::vector<int32_t> written = SevenValues(s);
    for (size_t k = 0; k < std::size(Keys); ++k) {
        if (values[k] != std::to_string(written[k])) return false;
    }
    return true;
}

// The program's run on the real file: it must read the settings read from the same text in
// memory, and leave the text written there. Game then holds the clamped settings.
std::string RunOnTheFile(std::string_view before, const gridmoor::TSettings& read) {
    static const std::string name = FuzzFolder() + "/gridmoor.INI";
    WriteAll(name, before);
    gridmoor::TIniFile file(name);
    Game = {};
    gridmoor::ReadSettings(file);
    Check(gridmoor::CurrentSettings() == read, "the file and its text in memory read alike");
    gridmoor::ClampSettings();
    gridmoor::WriteSettings(file);
    return ReadAll(name);
}

}  // namespace

// The real file, and a second writing of the same values, on one input in this many: the
// write to the file is a whole file replacement (a read, a temporary file, two flushes and a
// rename) that costs more than all the rest of an input and does the same whatever the
// bytes. The first input always takes them, so that a crash file reproduces them.
constexpr unsigned FullRunEvery = 16;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static unsigned inputs = 0;
    const bool fullRun = inputs++ % FullRunEvery == 0;
    const std::string_view before(reinterpret_cast<const char*>(data), size);
    gridmoor::TMemoryIni memory{std::string(before)};

    Game = {};
    gridmoor::ReadSettings(memory);
    const gridmoor::TSettings read = gridmoor::CurrentSettings();
    gridmoor::ClampSettings();
    const gridmoor::TSettings clamped = gridmoor::CurrentSettings();
    CheckRanges(clamped);
    gridmoor::WriteSettings(memory);
    const std::string& after = memory.Text();

    Game = {};
    gridmoor::ReadSettings(memory);
    Check(gridmoor::CurrentSettings() == clamped, "the next run reads the values written");
    Check(HoldsExactly(after, clamped), "each key holds the decimal value written");
    Check(LinesToKeep(after) == LinesToKeep(before), "lines other than the seven keys are kept");
    Check(after.starts_with("\xEF\xBB\xBF") == before.starts_with("\xEF\xBB\xBF"),
          "a byte order mark is kept");

    if (fullRun) {
        const std::string written = after;
        Check(RunOnTheFile(before, read) == written, "the file is written as its text in memory");
        gridmoor::WriteSettings(memory);
        Check(memory.Text() == written, "writing the same values again changes nothing");
    }
    return 0;
}
