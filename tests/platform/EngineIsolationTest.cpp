// Engines side by side: each owns its tree, its components, their routines, the tweens of its
// widgets and its game time, so a frame of one moves nothing in another, and one can go while the
// other runs on.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Routine.h"

namespace {

using platform::Engine;
using platform::ScreenObject;

constexpr float kFrame = 1.0f / 60.0f;

// Two loops that count their steps: one every 0.1 s of game time, one every frame.
struct Ticker : platform::Component {
    int tenths = 0;
    int frames = 0;
    Ticker() {
        RegisterRoutine("Tenths", [this] { return Tenths(); });
        RegisterRoutine("Frames", [this] { return Frames(); });
    }
    platform::Routine Tenths() {
        for (;;) {
            co_await platform::Wait{0.1f};
            ++tenths;
        }
    }
    platform::Routine Frames() {
        for (;;) {
            co_await platform::NextFrame{};
            ++frames;
        }
    }
};

std::shared_ptr<platform::AnimatorController> PanelSlide() {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->parameter = "PanelIsHidden";
    controller->duration = 0.15f;  // 9 frames
    return controller;
}

// One engine's scene: a panel with an animator, a picture on it and a component carried by it.
struct World {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    Ticker* ticker = nullptr;
    platform::Animator* animator = nullptr;
    platform::Image* image = nullptr;

    World() {
        ScreenObject* panel = engine->root().AddChild("Panel");
        animator = panel->AddAnimator();
        animator->SetController(PanelSlide());
        image = panel->AddChild("Picture")->AddImage();
        ticker = engine->Add<Ticker>(panel);
        engine->StartUp();
    }
    // Both loops, the slide out and a fade over one second.
    void SetGoing() {
        ticker->StartRoutine("Tenths");
        ticker->StartRoutine("Frames");
        animator->SetBool("PanelIsHidden", true);
        image->SetAlpha(1.0f);
        image->CrossFadeAlpha(0.0f, 1.0f);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(kFrame);
    }
};

// Everything a frame can move in one engine.
struct Snapshot {
    std::uint64_t frame;
    double time;
    int tenths, frames;
    std::size_t routines, tweens;
    float progress, alpha;
    bool fading;
    bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& s, std::ostream* os) {
    *os << "frame " << s.frame << " time " << s.time << " tenths " << s.tenths << " frames " << s.frames
        << " routines " << s.routines << " tweens " << s.tweens << " progress " << s.progress << " alpha "
        << s.alpha << " fading " << s.fading;
}

Snapshot Take(World& w) {
    return {w.engine->frameCount(),          w.engine->time(),        w.ticker->tenths,
            w.ticker->frames,                w.engine->scheduler().RunningCount(),
            w.engine->tweens().Count(),      w.animator->progress(),  w.image->alpha(),
            w.image->fading()};
}

TEST(EngineIsolation, ObjectsAndComponentsKnowTheEngineThatMadeThem) {
    Engine engine;
    Engine other;
    ScreenObject* deep = engine.root().AddChild("A")->AddChild("B");
    EXPECT_EQ(engine.root().engine(), &engine);
    EXPECT_EQ(deep->engine(), &engine);
    EXPECT_EQ(other.root().AddChild("C")->engine(), &other);
    EXPECT_EQ(engine.Add<Ticker>(deep)->engine(), &engine);
    EXPECT_EQ(engine.Add<Ticker>(nullptr)->engine(), &engine);

    // Apart from any engine: a tree whose tweens never move and a component that starts nothing.
    ScreenObject apart("Apart");
    EXPECT_EQ(apart.engine(), nullptr);
    EXPECT_EQ(apart.AddChild("Child")->engine(), nullptr);
    platform::Animator* still = apart.AddAnimator();
    still->SetController(PanelSlide());
    still->SetBool("PanelIsHidden", true);
    platform::Image* picture = apart.AddChild("Picture")->AddImage();
    picture->SetAlpha(1.0f);
    picture->CrossFadeAlpha(0.0f, 0.1f);
    Ticker unadded;
    EXPECT_EQ(unadded.engine(), nullptr);
    EXPECT_FALSE(unadded.StartRoutine("Tenths"));
    EXPECT_FALSE(unadded.IsRoutineRunning("Tenths"));

    engine.StartUp();
    for (int i = 0; i < 20; ++i) engine.Frame(kFrame);
    EXPECT_EQ(still->progress(), 0.0f);
    EXPECT_EQ(picture->alpha(), 1.0f);
    EXPECT_EQ(engine.tweens().Count(), 0u);
    EXPECT_EQ(engine.scheduler().RunningCount(), 0u);
}

TEST(EngineIsolation, AFrameOfOneEngineMovesNothingInTheOther) {
    struct Case {
        const char* why;
        bool newerRuns;
    };
    for (const Case& c : {Case{"the older engine runs", false}, Case{"the newer engine runs", true}}) {
        SCOPED_TRACE(c.why);
        World older, newer;
        // Started while both engines live: each component's routines go to its own engine.
        older.SetGoing();
        newer.SetGoing();
        World& runs = c.newerRuns ? newer : older;
        World& waits = c.newerRuns ? older : newer;
        const Snapshot fresh{0, 0.0, 0, 0, 2, 2, 0.0f, 1.0f, true};
        EXPECT_EQ(Take(runs), fresh);
        EXPECT_EQ(Take(waits), fresh);

        runs.Frames(9);
        EXPECT_EQ(Take(waits), fresh);
        const Snapshot moved = Take(runs);
        EXPECT_EQ(moved.frame, 9u);
        EXPECT_NEAR(moved.time, 9.0 * kFrame, 1e-9);
        EXPECT_EQ(moved.tenths, 1);
        EXPECT_EQ(moved.frames, 9);
        EXPECT_EQ(moved.progress, 1.0f);
        EXPECT_NEAR(moved.alpha, 1.0f - 9.0f / 60.0f, 1e-5f);
        EXPECT_TRUE(moved.fading);

        // The other one runs the same frames from where it stood.
        waits.Frames(9);
        EXPECT_EQ(Take(waits), moved);
        EXPECT_EQ(Take(runs), moved);
    }
}

TEST(EngineIsolation, DestroyingOneEngineLeavesTheOtherWorking) {
    struct Case {
        const char* why;
        bool newerGoes;
    };
    for (const Case& c : {Case{"the older engine goes", false}, Case{"the newer engine goes", true}}) {
        SCOPED_TRACE(c.why);
        World older, newer;
        older.SetGoing();
        newer.SetGoing();
        older.Frames(3);
        newer.Frames(3);
        World& kept = c.newerGoes ? older : newer;
        // Gone mid-slide and mid-fade, with both loops running.
        (c.newerGoes ? newer : older).engine.reset();

        kept.Frames(57);
        EXPECT_EQ(Take(kept), (Snapshot{60, Take(kept).time, 10, 60, 2, 1, 1.0f, 0.0f, false}));
        EXPECT_NEAR(kept.engine->time(), 1.0, 1e-6);

        kept.ticker->StopRoutine("Tenths");
        EXPECT_EQ(kept.engine->scheduler().RunningCount(), 1u);
        EXPECT_TRUE(kept.ticker->StartRoutineOnce("Tenths"));
        kept.animator->SetBool("PanelIsHidden", false);
        kept.image->CrossFadeAlpha(1.0f, 0.1f);
        kept.Frames(9);
        EXPECT_EQ(Take(kept), (Snapshot{69, Take(kept).time, 11, 69, 2, 1, 0.0f, 1.0f, false}));
    }
}

}  // namespace
