// The game binary: reads the options, then runs the window, the headless mode or a screenshot.
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "app/FixedFrames.h"
#include "app/RunOptions.h"
#include "app/window/WindowRun.h"
#include "platform/NumberText.h"

namespace {

// Hands back 2, which main returns as the process's exit status, so a script can tell bad options
// from a run that took place.
int Usage(const std::string& error) {
    std::fprintf(stderr,
                 "pellbrook: %s\n"
                 "usage: pellbrook [--data-dir DIR] [--developer] [--seconds N] [--report-first-frame]\n"
                 "       pellbrook --headless --seconds N [--data-dir DIR] [--developer]\n"
                 "       pellbrook --screenshot FILE.png --seconds N [--data-dir DIR] [--developer]\n",
                 error.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    platform::NumberText::ReadLocale();
    // argv + 1 leaves out the program's name, so the parser sees the options alone.
    const app::ParsedRunOptions o = app::ParseRunOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!o.error.empty()) return Usage(o.error);
    // Headless is tested first, so it wins if a screenshot path is set as well; the window is what
    // remains when neither is asked for.
    if (o.headless) return app::RunHeadless(o.run);
    if (!o.run.screenshot.empty()) return app::RunScreenshot(o.run);
    return app::RunWindow(o.run);
}
