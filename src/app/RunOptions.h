#pragma once
// What the game binary was asked to run: the data folder, the developer options, a length in
// seconds and a screenshot file. The window, headless and screenshot runs all start from it.
#include <string>
#include <vector>

#include "app/Game.h"

namespace app {

struct RunOptions {
    std::string dataDir;
    bool developer = false;
    double seconds = -1.0;  // negative: no limit (the window runs until it is closed)
    std::string screenshot;  // the picture the screenshot run writes
    bool reportFirstFrame = false;  // the window logs how long after the launch its first frame showed
};

// The longest run that --seconds accepts: longer than any run anyone waits for, and its count of
// 1/60 s frames stays well inside a 64-bit integer.
inline constexpr double kMaxRunSeconds = 1e9;

// The command line, read: the options, whether the run is headless, and what was wrong with it.
struct ParsedRunOptions {
    RunOptions run;
    bool headless = false;
    std::string error;  // empty: the command line is usable; else one line naming the option and value
};

// Reads the arguments after the program's name. The data folder defaults to DefaultDataFolder();
// --seconds takes a plain decimal number from 0 to kMaxRunSeconds (no "nan", "inf", sign or
// trailing characters); the headless and screenshot runs need --seconds and exclude each other.
ParsedRunOptions ParseRunOptions(const std::vector<std::string>& args);

// The game of a run: its data folder and developer options, the system clock and an unseeded
// generator.
inline GameConfig GameConfigOf(const RunOptions& o) {
    GameConfig config;
    config.dataDir = o.dataDir;
    config.scene.developer = o.developer;
    return config;
}

}  // namespace app
