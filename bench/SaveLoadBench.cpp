// A full save (to disk) and a full load of a late-game zoo, what an auto-save costs the frame
// thread, and one catch-up of time away with 40 species.
#include <benchmark/benchmark.h>

#include <string>

#include "persistence/SaveLoad.h"
#include "platform/DateTime.h"
#include "platform/FileWriter.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "simulation/Build.h"
#include "simulation/GameTime.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"
#include "simulation/Visitors.h"
#include "support/GameFixture.h"

using testing_support::GameFixture;

namespace {

// All 40 species with thousands of animals and upgrades, the zoo open with every improvement.
void LateGame(GameFixture& game) {
    // Echoed log lines would be timed along with the calls being measured.
    platform::Log::SetEcho(false);
    Stats::speciesOwned = 40;
    game.scene().stats->animalsUnlockedOnce = 40;
    Money::cash = 3.5e15f;
    Money::science = 1200;
    OpenZoo::zooIsOpen = true;
    Visitors::incomePerSec = 2.5e9f;
    for (int k = 0; k < 40; ++k) {
        ItemManager& row = game.row(k);
        row.encBoostLevel = 20;
        row.brBoostLevel = 30;
        row.drBoostLevel = 25;
        row.spBoostLevel = 15;
        // The counts differ by row, so rows cannot be mixed up unseen: row 0 holds 5000 animals
        // and row 39 holds 5000 + 37 * 39 = 6443.
        row.count = 5000 + 37 * k;
        row.animalsBorn = 1000000 + k;
        row.animalsSold = 500000 + k;
    }
    for (::Build* b : game.scene().improvements.builds) b->count = 12;
    // These run last because the levels and counts above are written straight into the fields.
    game.scene().uiUpdates->EnclosureUpdateAllAnimals();
    game.scene().uiUpdates->BirthRateUpdate();
    game.scene().uiUpdates->DeathRateUpdate();
}

void BM_FullSave(benchmark::State& state) {
    GameFixture game;
    LateGame(game);
    SaveLoad& sl = *game.scene().saveLoad;
    for (auto _ : state) {
        sl.Save();
        // Waiting inside the timed loop makes the figure cover the file work too, and keeps one
        // save from overlapping the next.
        platform::FileWriter::Wait();
    }
}

void BM_FullLoad(benchmark::State& state) {
    GameFixture game;
    LateGame(game);
    SaveLoad& sl = *game.scene().saveLoad;
    sl.Save();
    for (auto _ : state) {
        sl.ChangeSaveLocationToNormal();
        sl.Load();
    }
    if (Stats::speciesOwned != 40) state.SkipWithError("the load lost the zoo");
}

void BM_CatchUp40Species(benchmark::State& state) {
    GameFixture game;
    LateGame(game);
    GameTime& gt = *game.scene().gameTime;
    // Half an hour ago, fixed once before the loop; the time away therefore grows slightly as the
    // benchmark runs and does not fall below 1800 s.
    const std::string away = std::to_string(platform::DateTime::Now().AddSeconds(-1800.0).ToBinary());
    for (auto _ : state) {
        // Stored anew for each pass, so that each catch-up starts from the same moment whatever
        // the previous one left under this key.
        platform::Prefs::SetString("sysString", away);
        gt.IdleCalculations();
    }
    // The limit sits one second under the 1800 s set above, which leaves room for rounding.
    if (gt.secondsSinceClose < 1799.0) state.SkipWithError("no time away");
}

}  // namespace

BENCHMARK(BM_FullSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CatchUp40Species)->Unit(benchmark::kMicrosecond);
