#include "app/Game.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace app {

Game::Game(const GameConfig& config) : config_(config) {
    platform::Files::SetDataFolder(config_.dataDir);
    platform::Log::SetFile(platform::Files::PathOf("pellbrook.log"));
    platform::Prefs::Load();
    platform::Clock::Set(config_.frameClock);
    platform::Random::SetSource(config_.random);

    Scene::ResetStatics();
    engine_ = std::make_unique<platform::Engine>();
    engine_->SetFrameClock(config_.frameClock);
    scene_.Build(*engine_, config_.scene);
}

Game::~Game() {
    engine_.reset();
    platform::Log::SetFile("");
}

}  // namespace app
