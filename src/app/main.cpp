// The game binary: parses the options, then runs the window, the headless mode or a screenshot.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/FixedFrames.h"
#include "app/RunOptions.h"
#include "app/window/WindowRun.h"
#include "platform/Files.h"
#include "platform/NumberText.h"

namespace {

struct Options {
    app::RunOptions run;
    bool headless = false;
    Options() { run.dataDir = platform::DefaultDataFolder(); }
};

int Usage() {
    std::fprintf(stderr,
                 "usage: pellbrook [--data-dir DIR] [--developer] [--seconds N]\n"
                 "       pellbrook --headless --seconds N [--data-dir DIR] [--developer]\n"
                 "       pellbrook --screenshot FILE.png --seconds N [--data-dir DIR] [--developer]\n");
    return 2;
}

bool Parse(int argc, char** argv, Options& options) {
    app::RunOptions& o = options.run;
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
            options.headless = true;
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
    if ((options.headless || !o.screenshot.empty()) && o.seconds < 0) return false;
    return !(options.headless && !o.screenshot.empty());
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    platform::NumberText::ReadLocale();
    Options o;
    if (!Parse(argc, argv, o)) return Usage();
    if (o.headless) return app::RunHeadless(o.run);
    if (!o.run.screenshot.empty()) return app::RunScreenshot(o.run);
    return app::RunWindow(o.run);
}
