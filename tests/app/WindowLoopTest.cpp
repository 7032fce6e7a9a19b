// The window's frame loop on a scripted window: frames paced to the target rate with real frame
// times, a stall held to a third of a second, the game paused (no frames, no input, the picture
// redrawn only when asked) while the window does not show, and the loop's ends: a close, the
// game's own quit and the length in seconds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/WindowLoop.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "support/GameFixture.h"

using testing_support::GameFixture;

namespace {

// 64 frames a second: every time below is exact in binary.
constexpr int kRate = 64;
constexpr double kPass = 1.0 / kRate;
constexpr double kRenderCost = kPass / 2;

// A window on a scripted clock. Pass k of the loop polls script[k] (past the end: shown, nothing
// happens); drawing a frame costs kRenderCost, sleeping and waiting cost what they ask.
struct ScriptedWindow : platform::Window {
    struct Pass {
        bool shown = true;
        platform::WindowEvents events{};
        double stall = 0.0;  // real time lost inside the poll (a debugger, a slow desktop)
    };
    std::vector<Pass> script;
    double now = 100.0;
    bool shownNow = true;
    std::vector<bool> heldInput;  // what every poll was told
    int renders = 0;
    int waits = 0;

    platform::WindowEvents PollEvents(bool holdInput) override {
        const Pass pass = heldInput.size() < script.size() ? script[heldInput.size()] : Pass{};
        heldInput.push_back(holdInput);
        now += pass.stall;
        shownNow = pass.shown;
        return pass.events;
    }
    bool shown() const override { return shownNow; }
    double Now() const override { return now; }
    void Sleep(double seconds) override { now += seconds; }
    void WaitForEvent(int milliseconds) override {
        ++waits;
        now += milliseconds / 1000.0;
    }
    void Render(const platform::ScreenObject&) override {
        ++renders;
        now += kRenderCost;
    }
};

// Hears what the game's components hear: frame deltas, pauses and resumes; can quit the game.
struct Listener : platform::Component {
    std::vector<float> deltas;
    std::vector<std::string> notices;
    int quitAtFrame = -1;
    void Update() override {
        deltas.push_back(engine()->deltaTime());
        if (static_cast<int>(deltas.size()) == quitAtFrame) platform::System::Quit();
    }
    void OnApplicationPause(bool paused) override { notices.push_back(paused ? "pause" : "resume"); }
};

struct LoopRun {
    GameFixture game;
    ScriptedWindow window;
    Listener* listener = nullptr;

    LoopRun() {
        listener = game.engine().Add<Listener>(nullptr);
        game.engine().SetBackend(&window);
        platform::System::targetFrameRate = kRate;
    }
    ~LoopRun() { game.engine().SetBackend(nullptr); }
    void Run(double seconds) { app::RunWindowLoop(game.game(), window, seconds); }
};

platform::WindowEvents Closed() { return {.closed = true, .exposed = false}; }
platform::WindowEvents Exposed() { return {.closed = false, .exposed = true}; }

TEST(WindowLoop, FramesArePacedAndEndWithTheLengthTheGamesQuitOrAClose) {
    struct Case {
        const char* why;
        double seconds;
        int quitAtFrame;
        int closeAtPass;  // -1: never
        int frames;
        double realTime;  // from the loop's start to its end
    };
    const Case cases[] = {
        // The length is looked at after each frame: the frame at the second's end runs too.
        {"one second of frames", 1.0, -1, -1, 65, 1.0 + kRenderCost},
        {"a length shorter than a frame still runs one", 0.001, -1, -1, 1, kRenderCost},
        {"the game quits at its third frame", -1.0, 3, -1, 3, 2 * kPass + kRenderCost},
        {"closed at the fifth pass: four frames", 10.0, -1, 4, 4, 4 * kPass},
        {"closed before the first frame", -1.0, -1, 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LoopRun run;
        run.listener->quitAtFrame = c.quitAtFrame;
        if (c.closeAtPass >= 0) {
            run.window.script.resize(static_cast<std::size_t>(c.closeAtPass) + 1);
            run.window.script.back().events = Closed();
        }
        const std::uint64_t before = run.game.engine().frameCount();
        run.Run(c.seconds);
        EXPECT_EQ(run.game.engine().frameCount() - before, static_cast<std::uint64_t>(c.frames));
        EXPECT_EQ(run.window.renders, c.frames);
        EXPECT_EQ(run.window.now - 100.0, c.realTime);
        // Every frame reports the real time since the one before; the first, none.
        ASSERT_EQ(run.listener->deltas.size(), static_cast<std::size_t>(c.frames));
        for (std::size_t i = 0; i < run.listener->deltas.size(); ++i)
            EXPECT_EQ(run.listener->deltas[i], i == 0 ? 0.0f : static_cast<float>(kPass)) << "frame " << i;
        EXPECT_EQ(run.window.waits, 0);
        platform::System::quitRequested = false;
    }
}

TEST(WindowLoop, AStallIsReportedAsAThirdOfASecondAtMost) {
    struct Case {
        double stall;
        float reported;
    };
    const Case cases[] = {{0.25, static_cast<float>(0.25 + kPass - kRenderCost)},
                          {2.0, static_cast<float>(1.0 / 3.0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stall);
        LoopRun run;
        run.window.script.resize(4);
        run.window.script[1].stall = c.stall;  // lost in the second frame's poll: the third reports it
        run.window.script[3].events = Closed();
        run.Run(-1.0);
        EXPECT_EQ(run.listener->deltas, (std::vector<float>{0.0f, static_cast<float>(kPass), c.reported}));
    }
}

TEST(WindowLoop, AWindowThatDoesNotShowPausesTheGame) {
    LoopRun run;
    ScriptedWindow::Pass hidden;
    hidden.shown = false;
    ScriptedWindow::Pass hiddenExposed = hidden;
    hiddenExposed.events = Exposed();
    ScriptedWindow::Pass closed;
    closed.events = Closed();
    // Two frames, focus lost (uncovered once while away), back, two frames, closed.
    run.window.script = {{}, {}, hidden, hiddenExposed, hidden, {}, {}, closed};
    run.Run(-1.0);

    EXPECT_EQ(run.listener->notices, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(run.listener->deltas.size(), 4u);
    // The time away never reaches the game: the first frame back reports none of it.
    EXPECT_EQ(run.listener->deltas[2], 0.0f);
    EXPECT_EQ(run.listener->deltas[3], static_cast<float>(kPass));
    EXPECT_EQ(run.window.renders, 4 + 1);  // the frames and the one redraw asked for while away
    EXPECT_EQ(run.window.waits, 3);
    // A paused game hears no input: the polls after the pause and up to the resume hold it.
    EXPECT_EQ(run.window.heldInput,
              (std::vector<bool>{false, false, false, true, true, true, false, false}));
}

TEST(WindowLoop, TheLengthCountsTheTimeAway) {
    LoopRun run;
    ScriptedWindow::Pass hidden;
    hidden.shown = false;
    run.window.script.assign(100, hidden);
    run.Run(0.25);
    EXPECT_EQ(run.listener->deltas.size(), 0u);
    EXPECT_EQ(run.window.waits, 3);  // 0.1 s each
    EXPECT_EQ(run.listener->notices, (std::vector<std::string>{"pause"}));
}

}  // namespace
