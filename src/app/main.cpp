// The game binary: parses the options, then runs the window, the headless mode or a screenshot.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Game.h"
#include "platform/Files.h"
#include "platform/NumberText.h"
#include "platform/System.h"

namespace {

struct Options {
    std::string dataDir = platform::DefaultDataFolder();
    bool headless = false;
    double seconds = -1.0;
    std::string screenshot;
    bool developer = false;
};

int Usage() {
    std::fprintf(stderr,
                 "usage: pellbrook [--data-dir DIR] [--developer] [--seconds N]\n"
                 "       pellbrook --headless --seconds N [--data-dir DIR] [--developer]\n"
                 "       pellbrook --screenshot FILE.png --seconds N [--data-dir DIR] [--developer]\n");
    return 2;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--seconds") {
            if (!value(v)) return false;
            char* end = nullptr;
            o.seconds = std::strtod(v.c_str(), &end);
            if (!end || *end || o.seconds < 0) return false;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a == "--developer") {
            o.developer = true;
        } else {
            return false;
        }
    }
    if ((o.headless || !o.screenshot.empty()) && o.seconds < 0) return false;
    return !(o.headless && !o.screenshot.empty());
}

int RunHeadless(const Options& o) {
    app::GameConfig config;
    config.dataDir = o.dataDir;
    config.scene.developer = o.developer;
    // The headless clock starts at the real time and advances with the simulated frames.
    config.frameClock = std::make_shared<platform::FrameClock>(platform::DateTime::UtcNow());
    app::Game game(config);
    game.StartUp();
    const float dt = 1.0f / 60.0f;
    const long frames = static_cast<long>(o.seconds * 60.0 + 0.5);
    for (long f = 0; f < frames && !platform::System::quitRequested; ++f) game.Frame(dt);
    game.engine().Quit();
    return 0;
}

}  // namespace

// The SDL front end (src/platform/sdl): the game window, or with a screenshot file one picture
// after N seconds of fixed frames. In the window, --seconds N closes it (the quit path) after N
// real seconds.
int RunWindow(const std::string& dataDir, bool developer, const std::string& screenshot, double seconds);

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    platform::NumberText::ReadLocale();
    Options o;
    if (!Parse(argc, argv, o)) return Usage();
    if (o.headless) return RunHeadless(o);
    return RunWindow(o.dataDir, o.developer, o.screenshot, o.seconds);
}
