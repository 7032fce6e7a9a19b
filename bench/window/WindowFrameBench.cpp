// One frame of the window on the 40-species open zoo, split in its two costs: the game logic of a
// 1/60 s frame (null backend), and the window front end drawing what that frame changed in the
// 1080 x 1920 scene (the swaying animals, the visitors, the fountain) with SDL's software renderer
// onto an offscreen surface, as the window draws. A window frame costs their sum.
#include <benchmark/benchmark.h>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlOffscreen.h"
#include "support/GameFixture.h"
#include "support/OpenZooSetup.h"

namespace {

void BM_WindowFrameLogic(benchmark::State& state) {
    testing_support::GameFixture game;
    if (!testing_support::GrowOpenZoo(game)) {
        state.SkipWithError("the zoo could not be grown");
        return;
    }
    for (auto _ : state) game.Frames(1);
}

void BM_WindowFrameDraw(benchmark::State& state) {
    platform::Log::SetEcho(false);
    platform::sdl::SdlOffscreen picture;
    if (!picture.Open(PELLBROOK_ASSET_DIR, PELLBROOK_SOUND_DIR)) {
        state.SkipWithError("the software renderer could not start");
        return;
    }
    platform::AudioSource::backend = &picture.audio();
    {
        testing_support::GameFixture game;
        if (!testing_support::GrowOpenZoo(game)) {
            state.SkipWithError("the zoo could not be grown");
        } else {
            const platform::ScreenObject& root = game.engine().root();
            picture.Render(root);  // the pictures and glyphs the scene uses are loaded once
            for (auto _ : state) {
                state.PauseTiming();
                game.Frames(1);
                state.ResumeTiming();
                picture.Render(root);
            }
        }
        picture.audio().ForgetSources();
    }
    platform::AudioSource::backend = nullptr;
}

}  // namespace

BENCHMARK(BM_WindowFrameLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowFrameDraw)->Unit(benchmark::kMillisecond);
