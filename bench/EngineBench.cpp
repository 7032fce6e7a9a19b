// Cost of one engine frame on the null backend: a scene of screen objects carrying widgets, and
// components running timed loops with mixed waits (as the game's loops do).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Routine.h"
#include "platform/Text.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct LoopOwner : platform::Component {
    long steps = 0;
    platform::Routine Loop(float seconds) {
        for (;;) {
            if (seconds < 0.0f) {
                co_await platform::NextFrame{};
            } else {
                co_await platform::Wait{seconds};
            }
            ++steps;
        }
    }
    void Update() override {}
};

struct Scene {
    platform::Engine engine;
    std::vector<LoopOwner*> owners;
};

// `objects` screen objects in panels of 100 (a text and a picture on every other one, an animator on
// each panel) and `routines` loops spread over 50 components.
std::unique_ptr<Scene> Build(int objects, int routines) {
    auto scene = std::make_unique<Scene>();
    platform::Engine& engine = scene->engine;
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->parameter = "PanelIsHidden";
    int made = 1;  // the root
    for (int p = 0; made < objects; ++p) {
        platform::ScreenObject* panel = engine.root().AddChild("Panel" + std::to_string(p));
        panel->AddAnimator()->SetController(controller);
        ++made;
        for (int i = 0; i < 99 && made < objects; ++i, ++made) {
            platform::ScreenObject* o = panel->AddChild("Row" + std::to_string(i));
            if (i % 2 == 0) {
                o->AddText()->text = "<color=#ffcc00>$ 1,234</color>";
                o->AddImage()->sprite = "row";
            }
        }
    }
    for (int c = 0; c < 50; ++c) {
        platform::ScreenObject* carrier = engine.root().children()[c % engine.root().children().size()].get();
        scene->owners.push_back(engine.Add<LoopOwner>(carrier));
    }
    engine.StartUp();
    // Mixed waits: every frame, short UI loops, the 0.1 s income tick, slower game loops.
    const float waits[] = {-1.0f, 0.0f, 0.1f, 0.1f, 0.5f, 1.0f, 1.0f, 5.0f, 40.0f, 0.25f};
    for (int r = 0; r < routines; ++r) {
        LoopOwner* owner = scene->owners[r % scene->owners.size()];
        owner->StartRoutine(owner->Loop(waits[r % 10]));
        if (r % 7 == 0) engine.Frame(kFrame);  // loops begin at different times
    }
    return scene;
}

void BM_EngineFrame(benchmark::State& state) {
    const int routines = static_cast<int>(state.range(0));
    const int objects = static_cast<int>(state.range(1));
    auto scene = Build(objects, routines);
    if (scene->engine.root().CountInTree() != static_cast<std::size_t>(objects)) {
        state.SkipWithError("scene has the wrong size");
        return;
    }
    long before = 0;
    for (LoopOwner* o : scene->owners) before += o->steps;
    for (auto _ : state) {
        scene->engine.Frame(kFrame);
    }
    long after = 0;
    for (LoopOwner* o : scene->owners) after += o->steps;
    state.SetItemsProcessed(state.iterations());  // frames
    state.counters["routines"] = static_cast<double>(scene->engine.scheduler().RunningCount());
    state.counters["tweens"] = static_cast<double>(scene->engine.tweens().Count());
    state.counters["steps_per_frame"] =
        benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_EngineFrame)->Args({200, 2000})->Args({2000, 2000})->Unit(benchmark::kMicrosecond);

platform::Routine Tooltip() { co_await platform::Wait{3.0f}; }

// Starting and stopping by name, as panel and mascot routines do many times a minute.
void BM_StartStopByName(benchmark::State& state) {
    auto scene = Build(2000, 200);
    LoopOwner* owner = scene->owners.front();
    for (auto _ : state) {
        owner->StartRoutine("Tip", Tooltip());
        benchmark::DoNotOptimize(owner->IsRoutineRunning("Tip"));
        owner->StopRoutine("Tip");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StartStopByName)->Unit(benchmark::kMicrosecond);

}  // namespace
