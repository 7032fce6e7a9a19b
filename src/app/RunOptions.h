#pragma once
// What the game binary was asked to run: the data folder, the developer options, a length in
// seconds and a screenshot file. The window, headless and screenshot runs all start from it.
#include <string>

#include "app/Game.h"

namespace app {

struct RunOptions {
    std::string dataDir;
    bool developer = false;
    double seconds = -1.0;  // negative: no limit (the window runs until it is closed)
    std::string screenshot;  // the picture the screenshot run writes
};

// The game of a run: its data folder and developer options, the system clock and an unseeded
// generator.
inline GameConfig GameConfigOf(const RunOptions& o) {
    GameConfig config;
    config.dataDir = o.dataDir;
    config.scene.developer = o.developer;
    return config;
}

}  // namespace app
