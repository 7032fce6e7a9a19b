// The frame thread's share of an auto-save: the save call the auto-save loop makes every 40 s, on
// a 40-species open zoo, with its files in a folder on the disk (whatever the call still does
// before it returns is what a frame waits for; the background writer's work is left out of the
// timing, as it is idle between two auto-saves 40 s apart). "worst_ms" is the slowest single call.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "persistence/SaveLoad.h"
// The measuring script also builds this file into older revisions, from before saves had a
// background writer: there the save call does all the file work itself.
#if __has_include("platform/FileWriter.h")
#include "platform/FileWriter.h"
#define PELLBROOK_BACKGROUND_WRITER 1
#endif
#include "support/GameFixture.h"
#include "support/OpenZooSetup.h"

namespace {

void BM_AutoSaveFrameThread(benchmark::State& state) {
    testing_support::GameFixture game;  // quiet: the fixture turns the log's echo off
    if (!testing_support::GrowOpenZoo(game)) {
        state.SkipWithError("the zoo could not be grown");
        return;
    }
    SaveLoad& sl = *game.scene().saveLoad;
    sl.ChangeSaveLocationToNormal();
    sl.Save();
    sl.saveSuccessfullBool = false;
    double worst = 0.0;
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        sl.Save();
        worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
#ifdef PELLBROOK_BACKGROUND_WRITER
        state.PauseTiming();
        platform::FileWriter::Wait();
        state.ResumeTiming();
#endif
    }
    state.counters["worst_ms"] = worst;
    if (!sl.saveSuccessfullBool) state.SkipWithError("the save failed");
}

}  // namespace

BENCHMARK(BM_AutoSaveFrameThread)->Unit(benchmark::kMicrosecond);
