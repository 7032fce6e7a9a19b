#include "app/Game.h"

#include "platform/DataFolder.h"
#include "platform/FileWriter.h"
#include "platform/Files.h"
#include "platform/GameServices.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Settings.h"
#include "platform/LocalNotifications.h"
#include "persistence/SaveLoad.h"
#include "simulation/GameTime.h"
#include "simulation/Stats.h"

namespace app {

Game::Game(const GameConfig& config) : config_(config) {
    platform::Files::SetDataFolder(config_.dataDir);
    platform::Settings::Load(PELLBROOK_ASSET_DIR, config_.dataDir);
    platform::Log::SetFile(platform::Files::PathOf("pellbrook.log"));
    platform::CheckDataFolder();
    platform::Prefs::Load();
    platform::Clock::Set(config_.frameClock);
    platform::Random::SetSource(config_.random);

    platform::LocalNotifications::Shutdown();
    platform::GameServices::Shutdown();
    platform::GameServices::registrationFile = PELLBROOK_ASSET_DIR "/gameservices.json";
    Scene::ResetStatics();
    engine_ = std::make_unique<platform::Engine>();
    engine_->SetFrameClock(config_.frameClock);
    scene_.Build(*engine_, config_.scene);
}

void Game::StartUp() {
    engine_->StartUp();
    RefreshBackupLine();
}

void Game::RefreshBackupLine() { scene_.saveLoad->LoadBackupSaveDateDisplay(); }

void Game::Frame(float dt) {
    // The outside services' results reach the game on its own thread, before the frame's input.
    platform::GameServices::DeliverResults();
    // So do the background writer's failures.
    if (config_.settleWritesEachFrame) platform::FileWriter::Wait();
    platform::FileWriter::DeliverResults();
    engine_->Frame(dt);
    if (SaveLoad::restoreBackupRequested) RestoreBackupIntoFreshScene();
}

void Game::RestoreBackupIntoFreshScene() {
    SaveLoad::restoreBackupRequested = false;
    // Results asked for by the scene that goes reach it before it goes; the fresh scene reads the
    // files once every write handed over is done.
    platform::GameServices::DeliverResults();
    platform::FileWriter::Settle();
    // The catch-up runs inside the restore only when no resume was handled since the last pause.
    const bool idleGameTime = GameTime::idleGameTime;
    // The load checks the trade achievements before it restores the trade count: against the
    // count the running game held.
    const int tradeCount = Stats::tradeCount;
    const SaveLoad::LaunchState launch = scene_.saveLoad->launchState();
    const bool dataFolderNoticeShown = scene_.dataFolderNotice.panel->activeSelf();
    const double elapsed = engine_->time();
    if (onSceneTeardown) onSceneTeardown();
    engine_.reset();
    // The fresh engine's game time starts at 0 again: the frame clock keeps the time it had.
    if (config_.frameClock) config_.frameClock->Jump(elapsed);
    Scene::ResetStatics();
    GameTime::idleGameTime = idleGameTime;
    Stats::tradeCount = tradeCount;
    scene_ = Scene();
    engine_ = std::make_unique<platform::Engine>();
    engine_->SetFrameClock(config_.frameClock);
    scene_.Build(*engine_, config_.scene);
    scene_.saveLoad->restoreBackupAtStartUp = true;
    scene_.saveLoad->TakeLaunchState(launch);
    // The start-up's notice, once: a player who closed it does not see it again.
    scene_.dataFolderNotice.panel->SetActive(dataFolderNoticeShown);
    if (onSceneBuilt) onSceneBuilt(*engine_);
    // The game keeps running through the restore: no resume notice, so the only catch-up is the
    // one the load itself runs when no resume was handled since the last pause.
    engine_->StartUp(false);
    RefreshBackupLine();
}

Game::~Game() {
    engine_.reset();
    // No result may reach a scene that is gone.
    platform::GameServices::Shutdown();
    platform::Log::SetFile("");
}

}  // namespace app
