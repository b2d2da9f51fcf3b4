// Reading the seven settings as the main window does at start-up, from a
// settings file of the usual size and from ones whose keys come after 10 and
// 100 million blank lines (10 and 100 MB); and the cost of a blank line to
// the look-up of a key in a text held in memory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include "game/GameState.h"
#include "settings/IniFile.h"
#include "settings/IniText.h"
#include "settings/SettingsFile.h"

namespace gridmoor::bench {
namespace {

const std::string Settings =
    "[OPTIONS]\nSizeY=20\nSizeX=40\nConnectLength=5\nPlayerType0=1\nPlayerType1=2\nHintType="
    "1\nBeginTile=1\n";

std::string WithBlankLines(size_t blankLines) { return std::string(blankLines, '\n') + Settings; }

// The settings files, each written on first use into a folder removed at exit.
class SettingsFiles {
public:
    SettingsFiles() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gridmoor-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
    }
    ~SettingsFiles() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    SettingsFiles(const SettingsFiles&) = delete;
    SettingsFiles& operator=(const SettingsFiles&) = delete;

    const std::string& WithBlankLinesFile(size_t blankLines) {
        auto [place, added] = names_.try_emplace(blankLines);
        if (added) {
            place->second = (folder_ / ("blank-" + std::to_string(blankLines) + ".INI")).string();
            std::ofstream out(place->second, std::ios::binary | std::ios::trunc);
            out << WithBlankLines(blankLines);
            if (!out.flush()) throw std::runtime_error("cannot write " + place->second);
        }
        return place->second;
    }

private:
    std::filesystem::path folder_;
    std::map<size_t, std::string> names_;
};

SettingsFiles& Files() {
    static SettingsFiles files;
    return files;
}

void BM_ReadSettings(benchmark::State& state) {
    const auto blankLines = static_cast<size_t>(state.range(0));
    const TIniFile file(Files().WithBlankLinesFile(blankLines));
    for (auto _ : state) {
        Game = {};
        ReadSettings(file);
        benchmark::DoNotOptimize(Game.BeginTile);
    }
    if (Game.SizeX != 40 || Game.BeginTile != 1) state.SkipWithError("the settings were not read");
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(blankLines + Settings.size()));
}
BENCHMARK(BM_ReadSettings)
    ->ArgName("blank_lines")
    ->Arg(0)
    ->Arg(10'000'000)
    ->Arg(100'000'000)
    ->Unit(benchmark::kMillisecond);

// The last key of the settings after the blank lines, the file already in memory.
void BM_IniValueAfterBlankLines(benchmark::State& state) {
    const auto blankLines = static_cast<size_t>(state.range(0));
    const std::string text = WithBlankLines(blankLines);
    for (auto _ : state) {
        benchmark::DoNotOptimize(IniValue(text, "OPTIONS", "BeginTile"));
    }
    if (IniValue(text, "OPTIONS", "BeginTile") != "1") state.SkipWithError("the key was not found");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(blankLines));
}
BENCHMARK(BM_IniValueAfterBlankLines)
    ->ArgName("blank_lines")
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridmoor::bench
