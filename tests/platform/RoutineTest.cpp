// Timed routines on the engine: start-up of a body, wait lengths and their frame cadence, the order
// of due routines, stopping by name, handle, all and from inside, and the run-once guard.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Routine.h"

namespace {

using platform::Engine;
using platform::Routine;
using platform::RoutineHandle;
using platform::Wait;

// Checks how coroutines owned by a component are started, suspended, resumed by Engine::Frame and
// destroyed. The bodies record a frame number or a tag after a wait, and the tests compare these
// with values worked out by hand, so a step one frame early or late shows. A counter held by a
// local in the coroutine tells whether its frame still exists, independently of IsRoutineRunning.
// Time moves only through Frame, with deltas the test chooses, after components are added and
// StartUp has run.
constexpr float kFrame = 1.0f / 60.0f;

// Counts coroutine frames alive, so tests can see a stopped routine destroyed.
struct Alive {
    int* count;
    explicit Alive(int* c) : count(c) { ++*count; }
    ~Alive() { --*count; }
};

// A loop that records the frame of every step, waiting its own `wait` field (the wait current now).
struct Looper : platform::Component {
    Wait wait{0.1f};
    std::vector<std::uint64_t> steps;
    std::vector<std::string>* log = nullptr;
    std::string tag;
    int alive = 0;

    // The frame of the engine this component runs on.
    std::uint64_t FrameNow() const { return engine()->frameCount(); }

    Looper() {
        // Each start by name calls the lambda again and gets a new coroutine, which is how two
        // instances of Loop can run side by side.
        RegisterRoutine("Loop", [this] { return Loop(); });
        RegisterRoutine("Once", [this] { return Once(); });
        RegisterRoutine("Instant", [this] { return Instant(); });
    }
    Routine Loop() {
        Alive a(&alive);
        for (;;) {
            // Reads the field anew on each round, so a change takes effect at the next wait. The
            // loop has no exit: it ends when stopped or when the engine goes.
            co_await wait;
            steps.push_back(FrameNow());
            if (log) log->push_back(tag);
        }
    }
    Routine Once() {
        Alive a(&alive);
        co_await Wait{0.5f};
        steps.push_back(FrameNow());
    }
    Routine Instant() {
        steps.push_back(FrameNow());
        // With no co_await in the body, this is what makes the function a coroutine.
        co_return;
    }
};

// tag is taken by value, so a copy lives in the coroutine frame; a reference would dangle after
// the first wait, once the caller's temporary string is gone. log is a plain pointer and must
// outlive the routine.
Routine Sequence(std::vector<std::string>* log, std::string tag, float first, float second) {
    log->push_back(tag + " begins");
    co_await Wait{first};
    log->push_back(tag + " after first");
    co_await Wait{second};
    log->push_back(tag + " ends");
}

Routine WaitOnce(std::vector<std::string>* log, std::string tag, float seconds) {
    co_await Wait{seconds};
    log->push_back(tag);
}

// Turns frame numbers into distances, beginning at the frame the loop was started in so that the
// first wait is measured too: steps 60, 66, 72 from 0 give 60, 6, 6.
std::vector<std::uint64_t> Gaps(const std::vector<std::uint64_t>& steps, std::uint64_t from) {
    std::vector<std::uint64_t> gaps;
    for (std::uint64_t s : steps) {
        gaps.push_back(s - from);
        from = s;
    }
    return gaps;
}

TEST(Routine, StartingRunsTheBodyToItsFirstWaitBeforeTheStarterReturns) {
    Engine engine;
    auto* c = engine.Add<Looper>(nullptr);
    engine.StartUp();
    std::vector<std::string> log;
    RoutineHandle h = c->StartRoutine(Sequence(&log, "seq", 0.0f, 0.05f));
    log.push_back("starter returns");
    EXPECT_TRUE(h);
    EXPECT_TRUE(c->IsRoutineRunning(h));
    engine.Frame(kFrame);  // a wait of 0 resumes on the next frame
    EXPECT_EQ(log, (std::vector<std::string>{"seq begins", "starter returns", "seq after first"}));
    // The second wait began in frame 1 and lasts 0.05 s, three frames at 60 fps, so it ends in
    // frame 4; that is also the frame Instant records below.
    for (int i = 0; i < 3; ++i) engine.Frame(kFrame);
    EXPECT_EQ(log.back(), "seq ends");
    EXPECT_FALSE(c->IsRoutineRunning(h));

    // A body without a wait runs to its end inside the start and leaves nothing running.
    c->StartRoutine("Instant");
    EXPECT_EQ(c->steps, (std::vector<std::uint64_t>{4}));
    EXPECT_FALSE(c->IsRoutineRunning("Instant"));
}

TEST(Routine, WaitsResumeOnTheirFrameCadenceAtSixtyFps) {
    struct Case {
        float wait;
        int startFrame;  // frames run before the loop starts
        std::uint64_t gap;
    };
    // A wait ends in the first frame that reaches its length: 0.02 s is longer than one frame of
    // 0.0167, so it takes 2. The excess is not carried over: the next wait counts from frame 2
    // (0.033), is due at 0.053 and ends in frame 4. Late starts check that a large clock value
    // does not shift the cadence.
    const Case cases[] = {
        {0.0f, 0, 1},   {kFrame, 0, 1},    {0.02f, 0, 2},   {0.05f, 0, 3},   {0.1f, 0, 6},
        {0.1f, 7, 6},   {0.1f, 50000, 6},  {0.5f, 13, 30},  {1.0f, 0, 60},   {1.0f, 50001, 60},
        {5.0f, 3, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("wait " + std::to_string(c.wait) + " from frame " + std::to_string(c.startFrame));
        Engine engine;
        auto* looper = engine.Add<Looper>(nullptr);
        looper->wait = Wait{c.wait};
        engine.StartUp();
        for (int i = 0; i < c.startFrame; ++i) engine.Frame(kFrame);
        looper->StartRoutine("Loop");
        for (std::uint64_t i = 0; i < 20 * c.gap; ++i) engine.Frame(kFrame);
        ASSERT_EQ(looper->steps.size(), 20u);
        EXPECT_EQ(Gaps(looper->steps, c.startFrame), std::vector<std::uint64_t>(20, c.gap));
    }
}

TEST(Routine, WaitsFollowGameTimeWithAtMostOneStepPerFrame) {
    struct Case {
        const char* why;
        std::vector<float> deltas;
        float wait;
        std::vector<std::uint64_t> steps;  // frames at which the loop stepped
    };
    // First case: the clock reads 0.03, 0.06, 0.11, 0.13, 0.22, so the 0.1 wait ends in frame 3
    // and the next, due at 0.21, in frame 5. Second case: after frame 2 the clock is at 1.0 and
    // the next step is due at 1.01, which frame 3 (1.001) misses and frame 4 (1.021) reaches.
    const Case cases[] = {
        {"uneven frames add up", {0.03f, 0.03f, 0.05f, 0.02f, 0.09f}, 0.1f, {3, 5}},
        {"a long frame is one step", {0.5f, 0.5f, 0.001f, 0.02f}, 0.01f, {1, 2, 4}},
        {"a zero frame does not time a wait", {0.0f, 0.0f, 0.2f}, 0.1f, {3}},
        {"zero wait steps every frame", {0.0f, 0.0f, 0.0f}, 0.0f, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Engine engine;
        auto* looper = engine.Add<Looper>(nullptr);
        looper->wait = Wait{c.wait};
        engine.StartUp();
        looper->StartRoutine("Loop");
        for (float dt : c.deltas) engine.Frame(dt);
        EXPECT_EQ(looper->steps, c.steps);
    }
}

TEST(Routine, AWaitKeepsTheLengthItBeganWith) {
    Engine engine;
    auto* looper = engine.Add<Looper>(nullptr);
    looper->wait = Wait{1.0f};
    engine.StartUp();
    looper->StartRoutine("Loop");
    for (int i = 0; i < 10; ++i) engine.Frame(kFrame);
    looper->wait = Wait{0.1f};  // the running wait stays one second; the next one is short
    // 10 + 62 gives 72 frames: the one-second wait ends in frame 60, then two waits of 6 frames
    // follow.
    for (int i = 0; i < 62; ++i) engine.Frame(kFrame);
    EXPECT_EQ(looper->steps, (std::vector<std::uint64_t>{60, 66, 72}));
}

TEST(Routine, DueRoutinesRunInTheOrderTheyBecameDueThenStartOrder) {
    Engine engine;
    auto* c = engine.Add<Looper>(nullptr);
    engine.StartUp();
    std::vector<std::string> log;
    // All four fall due in frame 3 (t = 0.05): by their due time, equal due times by start order.
    c->StartRoutine(WaitOnce(&log, "A due 0.04", 0.04f));
    c->StartRoutine(WaitOnce(&log, "B due 0.035", 0.035f));
    c->StartRoutine(WaitOnce(&log, "C due 0.04", 0.04f));
    engine.Frame(kFrame);
    // Started after frame 1, so it is due at 0.0167 + 0.02 = 0.0367: last to start, yet ahead of A
    // and C.
    c->StartRoutine(WaitOnce(&log, "D due 0.0367", 0.02f));
    engine.Frame(kFrame);
    EXPECT_TRUE(log.empty());
    engine.Frame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"B due 0.035", "D due 0.0367", "A due 0.04", "C due 0.04"}));
}

TEST(Routine, StoppingByNameHandleAndAll) {
    struct Case {
        const char* why;
        int op;  // 0 by name, 1 by first handle, 2 all, 3 by a name nobody runs
        bool firstRuns, secondRuns, unnamedRuns, otherRuns;
    };
    const Case cases[] = {
        {"by name stops both instances on this component only", 0, false, false, true, true},
        {"by handle stops that one", 1, false, true, true, true},
        {"all stops every routine of this component", 2, false, false, false, true},
        {"an unknown name stops nothing", 3, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Engine engine;
        auto* mine = engine.Add<Looper>(nullptr);
        auto* other = engine.Add<Looper>(nullptr);
        engine.StartUp();
        mine->wait = Wait{0.0f};
        other->wait = Wait{0.0f};
        RoutineHandle first = mine->StartRoutine("Loop");
        RoutineHandle second = mine->StartRoutine("Loop");
        std::vector<std::string> log;
        // Started from a Routine rather than a name, so a stop by name cannot reach it. Its second
        // wait of 100 s keeps it suspended through both frames.
        RoutineHandle unnamed = mine->StartRoutine(Sequence(&log, "unnamed", 0.0f, 100.0f));
        RoutineHandle theirs = other->StartRoutine("Loop");
        EXPECT_EQ(mine->alive, 2);
        engine.Frame(kFrame);
        switch (c.op) {
            case 0: mine->StopRoutine("Loop"); break;
            case 1: mine->StopRoutine(first); break;
            case 2: mine->StopAllRoutines(); break;
            default: mine->StopRoutine("Nobody"); break;
        }
        engine.Frame(kFrame);
        EXPECT_EQ(mine->IsRoutineRunning(first), c.firstRuns);
        EXPECT_EQ(mine->IsRoutineRunning(second), c.secondRuns);
        EXPECT_EQ(mine->IsRoutineRunning(unnamed), c.unnamedRuns);
        EXPECT_EQ(other->IsRoutineRunning(theirs), c.otherRuns);
        EXPECT_EQ(mine->IsRoutineRunning("Loop"), c.firstRuns || c.secondRuns);
        EXPECT_EQ(other->IsRoutineRunning("Loop"), c.otherRuns);
        // Stopped routines are gone: their frames are destroyed and they never step again.
        EXPECT_EQ(mine->alive, int(c.firstRuns) + int(c.secondRuns));
        // Both loops step in the first frame, giving 2, and each survivor steps once more:
        // stopping the first by handle gives 2 + 0 + 1 = 3.
        EXPECT_EQ(mine->steps.size(), 2u + c.firstRuns + c.secondRuns);
        EXPECT_EQ(other->steps.size(), 2u);
    }
}

// A component whose routines stop themselves, or are stopped by code they call.
struct SelfStopper : platform::Component {
    int alive = 0;
    int steps = 0;
    int afterStop = 0;
    RoutineHandle own;
    int mode = 0;
    RoutineHandle victim;

    SelfStopper() { RegisterRoutine("Self", [this] { return Self(); }); }
    void StopEverything() { StopAllRoutines(); }
    Routine Self() {
        Alive a(&alive);
        for (;;) {
            co_await Wait{0.0f};
            ++steps;
            // Lets one ordinary round pass, so the stop falls on a routine that has already been
            // resumed and suspended again.
            if (steps < 2) continue;
            if (mode == 0) StopRoutine("Self");
            if (mode == 1) StopRoutine(own);
            if (mode == 2) StopEverything();
            if (mode == 3) StopRoutine(victim);
            ++afterStop;  // code up to the next wait still runs
        }
    }
};

TEST(Routine, ARoutineStoppedFromInsideEndsSafelyAfterItYields) {
    const char* whys[] = {"by its name", "by its own handle", "by code it calls (all)"};
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(whys[mode]);
        Engine engine;
        auto* c = engine.Add<SelfStopper>(nullptr);
        engine.StartUp();
        c->mode = mode;
        // own is filled in only after the body has run to its first wait; that is early enough,
        // since it is read at the second step.
        c->own = c->StartRoutine("Self");
        for (int i = 0; i < 5; ++i) engine.Frame(kFrame);
        EXPECT_EQ(c->steps, 2);
        EXPECT_EQ(c->afterStop, 1);
        EXPECT_EQ(c->alive, 0);
        EXPECT_FALSE(c->IsRoutineRunning("Self"));
        EXPECT_FALSE(c->IsRoutineRunning(c->own));
    }
}

TEST(Routine, ARoutineStoppedByAnEarlierOneOfTheSameFrameDoesNotRun) {
    Engine engine;
    auto* killer = engine.Add<SelfStopper>(nullptr);
    auto* target = engine.Add<Looper>(nullptr);
    engine.StartUp();
    target->wait = Wait{0.0f};
    killer->mode = 3;
    killer->StartRoutine("Self");  // started first: runs first in each frame
    killer->victim = target->StartRoutine("Loop");
    // In frame 1 the killer only counts, so the loop steps once. Frames 3 and 4 stop the same
    // handle again, with no further effect.
    for (int i = 0; i < 4; ++i) engine.Frame(kFrame);
    EXPECT_EQ(target->steps, (std::vector<std::uint64_t>{1}));  // frame 2 stops it before its step
    EXPECT_EQ(target->alive, 0);
}

// Starts routines in its creation step, before any start step has run.
struct EarlyStarter : platform::Component {
    std::vector<std::string> log;
    void Awake() override {
        StartRoutine(Sequence(&log, "early", 0.05f, 0.0f));
        log.push_back("awake returns");
    }
    void Start() override { log.push_back("start"); }
};

TEST(Routine, ARoutineMayStartBeforeItsComponentStarts) {
    Engine engine;
    auto* c = engine.Add<EarlyStarter>(nullptr);
    engine.StartUp();
    // The 0.05 wait ends in frame 3 and the wait of 0 after it in frame 4, so fewer frames would
    // lose the last entry.
    for (int i = 0; i < 4; ++i) engine.Frame(kFrame);
    EXPECT_EQ(c->log, (std::vector<std::string>{"early begins", "awake returns", "start", "early after first",
                                                "early ends"}));
}

TEST(Routine, StartOnceGuardsALoopAndUnknownNamesWarn) {
    Engine engine;
    auto* c = engine.Add<Looper>(nullptr);
    engine.StartUp();
    EXPECT_TRUE(c->StartRoutineOnce("Once"));
    // Refused because the first is still in its 0.5 s wait; alive staying at 1 shows that no
    // second body was begun.
    EXPECT_FALSE(c->StartRoutineOnce("Once"));
    EXPECT_EQ(c->alive, 1);
    for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
    EXPECT_EQ(c->steps, (std::vector<std::uint64_t>{30}));
    EXPECT_FALSE(c->IsRoutineRunning("Once"));
    EXPECT_TRUE(c->StartRoutineOnce("Once"));  // ended: may run again

    platform::Log::SetEcho(false);
    platform::Log::ClearRecent();
    EXPECT_FALSE(c->StartRoutine("Missing"));
    EXPECT_FALSE(c->StartRoutineOnce("Missing"));
    EXPECT_TRUE(platform::Log::Contains("Routine Missing could not be started: no routine of that name"));
    platform::Log::SetEcho(true);
}

Routine Nested(platform::Component* owner, std::vector<std::string>* log) {
    log->push_back("outer begins");
    owner->StartRoutine(Sequence(log, "inner", 0.0f, 0.0f));
    log->push_back("outer continues");
    co_await platform::NextFrame{};
    log->push_back("outer next frame");
}

TEST(Routine, ARoutineStartedByARoutineRunsAtOnceAndStepsOncePerFrame) {
    Engine engine;
    auto* c = engine.Add<Looper>(nullptr);
    engine.StartUp();
    std::vector<std::string> log;
    c->StartRoutine(Nested(c, &log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer begins", "inner begins", "outer continues"}));
    engine.Frame(kFrame);
    // Both are due in frame 1 and the outer started first, so it goes first although the inner
    // reached its wait earlier. The inner's second wait of 0, begun in this frame, is left for
    // frame 2, so there is no "inner ends" yet.
    EXPECT_EQ(log, (std::vector<std::string>{"outer begins", "inner begins", "outer continues", "outer next frame",
                                             "inner after first"}));
}

// Stops routines of its component when the frame holding it is destroyed.
struct StopOnDestroy {
    platform::Component* owner;
    ~StopOnDestroy() { owner->StopRoutine("Loop"); }
};

Routine Guarded(platform::Component* owner, int* alive) {
    Alive a(alive);
    // Declared after a, so it is destroyed first: the loops are stopped while this coroutine frame
    // is still being taken apart.
    StopOnDestroy guard{owner};
    for (;;) co_await Wait{0.0f};
}

TEST(Routine, DestroyingAStoppedRoutineMayStopOthers) {
    Engine engine;
    auto* c = engine.Add<Looper>(nullptr);
    engine.StartUp();
    c->wait = Wait{0.0f};
    int alive = 0;
    RoutineHandle guarded = c->StartRoutine(Guarded(c, &alive));
    c->StartRoutine("Loop");
    c->StartRoutine("Loop");
    engine.Frame(kFrame);
    // The guard's destructor calls StopRoutine again before this call has returned, so the set of
    // running routines changes in the middle of a stop.
    c->StopRoutine(guarded);  // its guard stops both loops while it is destroyed
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(c->alive, 0);
    EXPECT_FALSE(c->IsRoutineRunning("Loop"));
    EXPECT_EQ(engine.scheduler().RunningCount(), 0u);
    engine.Frame(kFrame);
    EXPECT_EQ(c->steps.size(), 2u);
}

Routine Throws(int* alive) {
    Alive a(alive);
    co_await Wait{0.0f};
    // Thrown after a wait, so it surfaces inside Engine::Frame rather than in StartRoutine;
    // unwinding destroys a, which brings alive back to 0.
    throw std::runtime_error("boom");
}

TEST(Routine, AnExceptionEndsTheRoutineWithAWarningAndTearDownFreesSuspendedOnes) {
    platform::Log::SetEcho(false);
    platform::Log::ClearRecent();
    // Declared outside the block so that it outlives the engine, whose routine holds a pointer to
    // it.
    int alive = 0;
    {
        Engine engine;
        auto* c = engine.Add<Looper>(nullptr);
        engine.StartUp();
        RoutineHandle h = c->StartRoutine(Throws(&alive));
        c->StartRoutine("Loop");
        engine.Frame(kFrame);
        EXPECT_FALSE(c->IsRoutineRunning(h));
        EXPECT_EQ(alive, 0);
        EXPECT_TRUE(platform::Log::Contains("Routine ended by an exception: boom"));
        EXPECT_EQ(c->alive, 1);
    }  // the suspended loop is destroyed with the engine (checked under the sanitizers)
    platform::Log::SetEcho(true);
}

}  // namespace
