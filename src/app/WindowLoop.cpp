#include "app/WindowLoop.h"

#include <algorithm>

#include "platform/System.h"

namespace app {

namespace {
// A frame never reports more than this much time, as game engines cap it.
constexpr double kMaxFrameTime = 1.0 / 3.0;
// How long a paused loop waits for the window's next event.
constexpr int kPausedWaitMilliseconds = 100;
}  // namespace

void RunWindowLoop(Game& game, platform::Window& window, double seconds) {
    bool paused = false;
    const double began = window.Now();
    double last = began;
    auto timeUp = [&] { return seconds >= 0.0 && window.Now() - began >= seconds; };
    for (;;) {
        const double frameStart = window.Now();
        const platform::WindowEvents events = window.PollEvents(paused);
        if (events.closed) break;

        const bool shouldPause = !window.shown();
        if (shouldPause != paused) {
            paused = shouldPause;
            if (paused) {
                game.engine().Pause();
            } else {
                game.engine().Resume();
            }
        }
        if (paused) {
            // No frames run in the background; the last picture is kept on screen.
            if (events.exposed) window.Render(game.engine().root());
            window.WaitForEvent(kPausedWaitMilliseconds);
            last = window.Now();
            if (timeUp()) break;
            continue;
        }

        const double dt = std::min(frameStart - last, kMaxFrameTime);
        last = frameStart;
        game.Frame(static_cast<float>(dt));
        if (platform::System::quitRequested) break;
        if (timeUp()) break;

        const int fps = platform::System::targetFrameRate > 0 ? platform::System::targetFrameRate : 60;
        const double remaining = 1.0 / fps - (window.Now() - frameStart);
        if (remaining > 0.0) window.Sleep(remaining);
    }
}

}  // namespace app
