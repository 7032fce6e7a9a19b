#pragma once
// One game: the data folder, log and preferences set up, an engine with the scene built on it, and
// the services (clock, random) it runs with. The window, the headless mode and the tests all run
// the game through this class.
#include <functional>
#include <memory>
#include <string>

#include "app/Scene.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Random.h"

namespace app {

struct GameConfig {
    std::string dataDir;
    SceneOptions scene;
    // Null: the system clock. A frame clock advances with game time.
    std::shared_ptr<platform::FrameClock> frameClock;
    // Null: an unseeded generator.
    std::shared_ptr<platform::RandomSource> random;
    // Tests: every frame begins by waiting for the background writer, so that a write's result
    // reaches the game on exactly the next frame, whatever the disk's speed.
    bool settleWritesEachFrame = false;
};

class Game {
public:
    explicit Game(const GameConfig& config);
    ~Game();

    platform::Engine& engine() { return *engine_; }
    Scene& scene() { return scene_; }

    void StartUp();
    // One frame; a restore of the backup asked for during it builds the scene anew and loads the
    // backup into the fresh scene.
    void Frame(float dt);
    void RestoreBackupIntoFreshScene();

    // Around the rebuild of a backup restore: the window lets go of what points into the old
    // scene (playing sounds, touches) before it goes, and gives the fresh engine its backend
    // before that engine starts up.
    std::function<void()> onSceneTeardown;
    std::function<void(platform::Engine&)> onSceneBuilt;

private:
    // The backup line stands in for the settings panel, whose opening refreshes it: once a start-up
    // has loaded the save, the line tells whether a backup file exists, and the restore button
    // follows.
    void RefreshBackupLine();

    GameConfig config_;
    std::unique_ptr<platform::Engine> engine_;
    Scene scene_;
};

}  // namespace app
