// A full rendering of the largest board, 64 by 32 cells, with the window
// shown so that every rendering also reaches the (offscreen) screen.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "game/GameState.h"
#include "game/Moves.h"
#include "platform/Application.h"
#include "ui/Program.h"
#include "ui/Unit1.h"

namespace {

using namespace gridmoor;

// Crosses and circles on every third cell, a hint and the pressed cell.
void FillBoard() {
    for (int32_t r = 0; r < Game.SizeY; ++r) {
        for (int32_t c = (r % 3); c < Game.SizeX && Game.MoveCount < 600; c += 3) {
            PlaceTile(r, c);
            if (Game.Outcome != goPlaying) TakeBack();
        }
    }
    Game.HintShown = true;
    Game.HintCell = {1, 1};
    Game.MouseDown = true;
    Game.MouseX = 16 * 10 + 3;
    Game.MouseY = 16 * 5 + 3;
}

void BM_MakeBMPExecute64x32(benchmark::State& state) {
    for (auto _ : state) {
        Form1->MakeBMPExecute(nullptr);
    }
    state.counters["tiles"] = benchmark::Counter(double(Game.SizeX) * Game.SizeY,
                                                 benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MakeBMPExecute64x32)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString settings = dir.filePath("bench.INI");
    qputenv("GRIDMOOR_SETTINGS", settings.toLocal8Bit());
    QFile file(settings);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write("[OPTIONS]\nSizeY=32\nSizeX=64\nPlayerType0=0\nPlayerType1=0\n");
    file.close();

    Application.SetTitle("Gridmoor");
    CreateForms();
    Form1->show();
    QCoreApplication::processEvents();
    FillBoard();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Application.DestroyForms();
    return 0;
}
