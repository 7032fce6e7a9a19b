/*
 * Builds a headless game on a fixed clock, a scripted random source and a data folder, then drives
 * it by pressing the buttons a player would. The constructor resets process-wide platform state
 * before the game is made, and the destructor detaches the clock and random source once it is
 * gone. Time moves through Frame calls, and helpers chain presses that stop at the first failure.
 * The set-up helpers write game state directly and then run the game's own recalculations.
 */
#include "support/GameFixture.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "interface/Help.h"
#include "persistence/SaveLoad.h"
#include "platform/Analytics.h"
#include "platform/Input.h"
#include "platform/Attribution.h"
#include "platform/LocalNotifications.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "interface/UIManager.h"
#include "progression/Boosts.h"
#include "progression/RareAnimals.h"
#include "progression/Species.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"

namespace testing_support {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // mkdtemp replaces the six X characters in place, so it needs a writable, null-terminated copy
    // of the template.
    std::string tmpl = (fs::temp_directory_path() / "pellbrook-test-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    char* made = ::mkdtemp(buf.data());
    path_ = made ? made : tmpl;
}

TempFolder::~TempFolder() {
    // With the error code, a failed removal is ignored; an exception leaving a destructor would
    // end the test program.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string PathOfLength(const std::string& base, std::size_t length) {
    // Each pass adds a slash and at most 200 letters, keeping every component short. From a
    // 10-character base to length 300, the first pass reaches 211 and the second adds a slash and
    // 88 letters. A base already long enough comes back unchanged.
    std::string path = base;
    while (path.size() < length) path += "/" + std::string(std::min<std::size_t>(200, length - path.size() - 1), 'd');
    return path;
}

platform::DateTime GameFixture::StartLocal() {
    // The Local kind keeps the wall-clock time the same in every zone: at UTC+2 the constructor's
    // conversion gives 08:00 UTC.
    return platform::DateTime(2026, 3, 2, 10, 0, 0, platform::DateTimeKind::Local);
}

GameFixture::GameFixture(FixtureOptions options) {
    // These settings are static and outlive a fixture, so each one starts by clearing what an
    // earlier test left.
    platform::Log::SetEcho(false);
    platform::Log::ClearRecent();
    platform::Input::Reset();
    platform::System::quitRequested = false;
    platform::System::openedUrls.clear();
    // Links are recorded; no browser opens during the tests.
    platform::System::urlOpener = "true";
    // Tests never hand notifications to the desktop session.
    platform::LocalNotifications::allowDesktop = false;
    platform::Attribution::calls.clear();
    // Only a folder made here belongs to the fixture. A folder passed in outlives it, so a second
    // fixture can load what the first saved.
    if (options.dataDir.empty()) {
        temp_ = std::make_unique<TempFolder>();
        dataDir_ = temp_->path();
    } else {
        dataDir_ = options.dataDir;
    }
    clock_ = std::make_shared<platform::FrameClock>(StartLocal().ToUniversalTime());
    random_ = std::make_shared<platform::ScriptedRandom>();
    app::GameConfig config;
    config.dataDir = dataDir_;
    config.scene.developer = options.developer;
    config.frameClock = clock_;
    config.random = random_;
    config.settleWritesEachFrame = true;
    game_ = std::make_unique<app::Game>(config);
    if (options.startUp) StartUp();
}

GameFixture::~GameFixture() {
    // The game is destroyed first, while its clock and random source are still installed; temp_
    // goes later, with the members, so the folder outlasts the game.
    game_.reset();
    platform::Clock::Set(nullptr);
    platform::Random::SetSource(nullptr);
}

void GameFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) game_->Frame(kFrame);
}

void GameFixture::Advance(double seconds) {
    // The small slack absorbs rounding in the summed frame times: 5 seconds should take 300
    // frames, and a sum a hair short of 5 would otherwise run one more.
    const double target = engine().time() + seconds - 1e-9;
    while (engine().time() < target) game_->Frame(kFrame);
}

bool GameFixture::Press(platform::Button* button) { return button && button->Press(); }
bool GameFixture::Press(platform::Toggle* toggle) { return toggle && toggle->Press(); }

void GameFixture::PressBack() {
    // The flag is static and stays set until cleared, so leaving it down would show the key to
    // later frames too.
    platform::Input::backKeyDown = true;
    Frames(1);
    platform::Input::backKeyDown = false;
}

bool GameFixture::PressOpenZoo() {
    if (!UIManager::improvementsSignOpen && !Press(scene().bottomBar.improvementsSignButton)) return false;
    return Press(scene().signs.openZoo.openButton);
}

bool GameFixture::PressBuyTradingPost() {
    if (!UIManager::traderSignOpen && !Press(scene().bottomBar.tradingPostSignButton)) return false;
    return Press(scene().signs.tradingPost.buyButton);
}

bool GameFixture::OpenSellZooPanel() {
    if (!UIManager::permanentUpgradesOpen && !Press(scene().bottomBar.rareAnimalsButton)) return false;
    return Press(scene().rareAnimalsPanel.sellZooButton);
}

// An index outside the rows throws, including a negative one, which the cast turns into a huge
// value.
ItemManager& GameFixture::row(int k) { return *scene().rows.at(static_cast<std::size_t>(k)).item; }

bool GameFixture::PressMultiplier(int value) {
    const app::MultiplierBarView& bars = scene().multiplierBar;
    // A value may be on both bars. A failed press doesn't end the search, so when the small bar's
    // button refuses, the large bar's is tried.
    for (std::size_t k = 0; k < bars.small.buttons.size(); ++k)
        if (app::MultiplierBarView::kMultipliers[k] == value && Press(bars.small.buttons[k])) return true;
    for (std::size_t k = 0; k < bars.large.buttons.size(); ++k)
        if (app::MultiplierBarView::kMultipliers[k] == value && Press(bars.large.buttons[k])) return true;
    return false;
}

void GameFixture::UseLargeMultiplierBar() {
    SaveLoad::bottomPanelLargeActive = true;
    scene().help->ActivateLargeBuyMultiplier();
}

bool GameFixture::PressSpeed(int value) {
    for (std::size_t k = 0; k < app::SpeedBarView::kSpeeds.size(); ++k)
        if (app::SpeedBarView::kSpeeds[k] == value) return Press(scene().speedBar.buttons[k]);
    return false;
}

void GameFixture::SetCount(int k, int count) {
    // The count is written directly, so no cash is spent; the birth and death rates are then
    // recomputed from it.
    row(k).count = count;
    scene().uiUpdates->i = k;
    scene().uiUpdates->BirthRateUpdateSingleAnimal();
    scene().uiUpdates->DeathRateUpdateSingleAnimal();
}

bool GameFixture::GrowZoo(int n) {
    if (!PressPlay()) return false;
    Money::cash = 1e12f;
    Help& help = *scene().help;
    // The lock is noted after the welcome answer and put back at the end, so the unlocks leave it
    // as they found it.
    const bool lockBefore = Help::helpActive;
    for (int k = 1; k < n; ++k) {
        SetCount(k - 1, 50);
        // Cash is topped up to twice the price only when it is lower, so it is never reduced here.
        Money::cash = std::max(Money::cash, 2.0f * row(k).unlockPrice);
        if (!PressUnlock(k)) return false;
    }
    // The mascot's lines on the spiders, frogs and monkeys are not part of the zoo set up here:
    // they have taken the lock at most, and shown nothing yet.
    for (const char* line : {"HelpSpider", "HelpFrog", "HelpMonkey"}) help.StopRoutine(line);
    Help::helpActive = lockBefore;
    return Stats::speciesOwned == n;
}

bool GameFixture::SellZoo() {
    return OpenSellZooPanel() && Press(scene().stats->sellZooButton) &&
           Press(scene().sellZoo.confirmButton);
}

void GameFixture::ClearLastingBonuses() {
    RareAnimals& rare = *scene().rareAnimals;
    // The flags are cleared before the recalculations that read them, and prices are updated last,
    // once the bonuses they depend on are gone.
    std::fill(rare.animalUnlockedBool.begin(), rare.animalUnlockedBool.end(), false);
    rare.RareAnimalsOwnedCalc();
    rare.CalculateRareAnimalBenefits();
    Species& species = *scene().species;
    for (auto& tiers : species.speciesUnlocked) tiers = {false, false, false, false};
    std::fill(species.animalSpeciesInt.begin(), species.animalSpeciesInt.end(), 0);
    species.CalculateAllSpeciesBonuses();
    species.CalculateTotalSpeciesUnlocked();
    Boosts::matingBoost = 0.0f;
    Boosts::matingBoostActive = false;
    scene().boosts->MatingSpeedCalc();
    scene().uiUpdates->AnimalPricesUpdate();
}

std::vector<std::string> GameFixture::AnalyticsLines() const { return platform::Analytics::ReadLines(); }

int GameFixture::AnalyticsLinesWith(const std::string& part) const {
    // Counts lines, not occurrences: a line holding the text twice adds one, and an empty text
    // matches every line.
    int n = 0;
    for (const std::string& line : AnalyticsLines())
        if (line.find(part) != std::string::npos) ++n;
    return n;
}

}  // namespace testing_support
