// The zoo's cost per frame: one frame of the full scene with all 40 species owned at game speed 16,
// and ten simulated minutes of play reported per frame (null backend, seeded random).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Game.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"
#include "simulation/Visitors.h"
#include "support/GameFixture.h"

namespace {

// All 40 species owned with room and animals to breed, the zoo open, speed 16.
void FullZoo(testing_support::GameFixture& game) {
    platform::Random::SetSource(std::make_shared<platform::SeededRandom>(12345u));
    Stats::speciesOwned = 40;
    Money::cash = 1e30f;
    for (int k = 0; k < 40; ++k) {
        ItemManager& row = game.row(k);
        row.maxCount = 1000000;
        game.SetCount(k, 500);
        row.AnimalPriceUpdate();
    }
    game.PressPlay();
    game.PressOpenZoo();
    game.PressSpeed(16);
    game.Press(game.scene().bottomBar.statsButton);
}

void BM_FullSceneFrame(benchmark::State& state) {
    testing_support::GameFixture game;
    FullZoo(game);
    for (auto _ : state) game.game().Frame(testing_support::GameFixture::kFrame);
    state.SetLabel("40 species, speed 16");
}
BENCHMARK(BM_FullSceneFrame);

void BM_TenMinutesOfPlay(benchmark::State& state) {
    constexpr int kFrames = 10 * 60 * 60;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<testing_support::GameFixture>();
        FullZoo(*game);
        state.ResumeTiming();
        for (int f = 0; f < kFrames; ++f) game->game().Frame(testing_support::GameFixture::kFrame);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    // Reported per frame.
    state.counters["frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrames,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TenMinutesOfPlay)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
