// The component lifecycle on the engine: start-up order, which components update, enable and
// disable notices after start, pause/resume/quit, and the order of the phases of one frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Routine.h"

namespace {

using platform::Engine;
using platform::ScreenObject;
using Log = std::vector<std::string>;

// About 0.0167 s, longer than the waits of 0.01 s and 0.015 s in the frame order test, so that one
// frame makes both routines due. A shorter frame would break that test.
constexpr float kFrame = 1.0f / 60.0f;

// Writes each notice it gets to a log as "id.Notice". Several recorders can share one log, which
// turns the order of calls between components into something a test can compare. The log is not
// owned: the tests declare it before the engine, so it is destroyed after it.
struct Recorder : platform::Component {
    std::string id;
    Log* log;
    Recorder(std::string i, Log* l) : id(std::move(i)), log(l) {}
    void Awake() override { log->push_back(id + ".Awake"); }
    void OnEnable() override { log->push_back(id + ".OnEnable"); }
    void Start() override { log->push_back(id + ".Start"); }
    void Update() override { log->push_back(id + ".Update"); }
    void OnDisable() override { log->push_back(id + ".OnDisable"); }
    // One callback carries both notices, and the flag decides which name is logged.
    void OnApplicationPause(bool paused) override { log->push_back(id + (paused ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { log->push_back(id + ".Quit"); }
};

TEST(Lifecycle, StartUpRunsEveryStepAcrossTheSceneThenFrames) {
    Log log;
    Engine engine;
    ScreenObject* panel = engine.root().AddChild("Panel");
    // The expected order is that of the Add calls, not of the object tree: C sits on a child of
    // A's panel and still comes after B.
    engine.Add<Recorder>(panel, "A", &log);
    engine.Add<Recorder>(nullptr, "B", &log);
    engine.Add<Recorder>(panel->AddChild("Row"), "C", &log);
    engine.StartUp();
    // A step finishes for every component before the next step begins, so a Start may count on all
    // the others having had their Awake and OnEnable. The resume notice falls between enabling and
    // starting.
    EXPECT_EQ(log, (Log{"A.Awake", "B.Awake", "C.Awake", "A.OnEnable", "B.OnEnable", "C.OnEnable", "A.Resume",
                        "B.Resume", "C.Resume", "A.Start", "B.Start", "C.Start"}));
    log.clear();
    engine.Frame(kFrame);
    engine.Pause();
    engine.Resume();
    engine.Quit();
    EXPECT_EQ(log, (Log{"A.Update", "B.Update", "C.Update", "A.Pause", "B.Pause", "C.Pause", "A.Resume",
                        "B.Resume", "C.Resume", "A.Quit", "B.Quit", "C.Quit"}));
}

TEST(Lifecycle, AStartUpWithoutResumeNoticeRunsEveryOtherStep) {
    Log log;
    Engine engine;
    engine.Add<Recorder>(nullptr, "A", &log);
    engine.Add<Recorder>(nullptr, "B", &log);
    engine.StartUp(false);
    // Only the two resume notices are left out: six entries for two components instead of eight.
    // The engine still counts as started.
    EXPECT_EQ(log, (Log{"A.Awake", "B.Awake", "A.OnEnable", "B.OnEnable", "A.Start", "B.Start"}));
    EXPECT_TRUE(engine.startedUp());
}

// Three classes for the start order; a component of the first adds a plain recorder in its start.
struct First : Recorder {
    using Recorder::Recorder;
    // Set by the test before start-up, so that the new component arrives while the start steps are
    // still running.
    bool addsLate = false;
    void Start() override {
        Recorder::Start();
        if (addsLate) engine()->Add<Recorder>(nullptr, "Late", log);  // its own engine
    }
};
struct Second : Recorder {
    using Recorder::Recorder;
};
struct Third : Recorder {
    using Recorder::Recorder;
};

TEST(Lifecycle, StartStepsFollowTheStartOrderByClass) {
    Log log;
    Engine engine;
    engine.Add<Third>(nullptr, "T1", &log);
    engine.Add<Recorder>(nullptr, "U", &log);
    engine.Add<Second>(nullptr, "S1", &log);
    engine.Add<First>(nullptr, "F1", &log)->addsLate = true;
    engine.Add<Second>(nullptr, "S2", &log);
    engine.Add<Third>(nullptr, "T2", &log);
    // Given before StartUp, which is where the order is used. Classes missing from the list start
    // after the listed ones.
    engine.SetStartOrder({typeid(First), typeid(Second)});
    engine.StartUp();
    // Creation, enable and resume in scene order; starts: First, then Second in scene order, then
    // the unlisted in scene order, then the one added during a start step.
    const Log scene = {"T1", "U", "S1", "F1", "S2", "T2"};
    // Three steps for six components give 18 entries in scene order, followed by the seven starts.
    // F1 is fourth in the scene but starts first; S1 and S2 keep their scene order between them.
    // Late has only a Start here, as the expected log holds none of the earlier steps for it.
    Log expected;
    for (const char* step : {".Awake", ".OnEnable", ".Resume"})
        for (const std::string& id : scene) expected.push_back(id + step);
    for (const char* id : {"F1", "S1", "S2", "T1", "U", "T2", "Late"}) expected.push_back(std::string(id) + ".Start");
    EXPECT_EQ(log, expected);
    log.clear();
    engine.Frame(kFrame);
    engine.Pause();
    // The start order does not carry over to updates or pauses: F1 is fourth again, and Late comes
    // last.
    EXPECT_EQ(log, (Log{"T1.Update", "U.Update", "S1.Update", "F1.Update", "S2.Update", "T2.Update", "Late.Update",
                        "T1.Pause", "U.Pause", "S1.Pause", "F1.Pause", "S2.Pause", "T2.Pause", "Late.Pause"}));
}

TEST(Lifecycle, OnlyEnabledComponentsOnShownObjectsEnableAndUpdate) {
    struct Case {
        const char* why;
        bool enabled, selfActive, parentActive;
        bool updates;
    };
    // One case for each flag on its own, since a single false one is enough to stop updates: the
    // component's, its object's or its parent's.
    const Case cases[] = {
        {"enabled and shown", true, true, true, true},
        {"disabled", false, true, true, false},
        {"own object hidden", true, false, true, false},
        {"parent hidden", true, true, false, false},
        {"disabled and hidden", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Log log;
        Engine engine;
        ScreenObject* parent = engine.root().AddChild("Parent");
        ScreenObject* object = parent->AddChild("Object");
        auto* comp = engine.Add<Recorder>(object, "X", &log);
        // Set before start-up, as scene data is.
        comp->SetEnabled(c.enabled);
        object->SetActive(c.selfActive);
        parent->SetActive(c.parentActive);
        EXPECT_EQ(comp->IsActiveAndEnabled(), c.updates);
        engine.StartUp();
        engine.Frame(kFrame);
        // A component that is disabled or hidden still gets Awake, Resume and Start. Only OnEnable
        // and Update depend on it being shown, so code in Start cannot assume that OnEnable ran
        // before it.
        Log expected{"X.Awake"};
        if (c.updates) expected.push_back("X.OnEnable");
        expected.insert(expected.end(), {"X.Resume", "X.Start"});
        if (c.updates) expected.push_back("X.Update");
        EXPECT_EQ(log, expected);
        log.clear();
        // Pause, resume and quit reach every component, shown or not.
        engine.Pause();
        engine.Quit();
        EXPECT_EQ(log, (Log{"X.Pause", "X.Quit"}));
    }
}

TEST(Lifecycle, SwitchingAfterStartNotifiesOnEveryChangeOfShownState) {
    enum Op { DisableComp, EnableComp, HideParent, ShowParent, HideSelf, ShowSelf };
    struct Case {
        const char* why;
        std::vector<Op> ops;
        Log heard;  // notices after start-up
    };
    // What counts is the combined state, not the single flags. In the "kept apart" case HideSelf
    // gives OnDisable, HideParent changes nothing, ShowSelf changes nothing because the parent is
    // still hidden, and ShowParent gives OnEnable: two notices for four switches.
    const Case cases[] = {
        {"disable then enable", {DisableComp, EnableComp}, {"X.OnDisable", "X.OnEnable"}},
        {"repeated switches are no change", {DisableComp, DisableComp, EnableComp, EnableComp},
         {"X.OnDisable", "X.OnEnable"}},
        {"hiding the parent hides the child", {HideParent, ShowParent}, {"X.OnDisable", "X.OnEnable"}},
        {"own flag is kept apart from the parent's", {HideSelf, HideParent, ShowSelf, ShowParent},
         {"X.OnDisable", "X.OnEnable"}},
        {"hidden child stays quiet while its parent switches", {HideSelf, HideParent, ShowParent},
         {"X.OnDisable"}},
        {"a disabled component hears nothing from its object", {DisableComp, HideSelf, ShowSelf},
         {"X.OnDisable"}},
        {"enabling on a hidden object is not shown", {DisableComp, HideParent, EnableComp, ShowParent},
         {"X.OnDisable", "X.OnEnable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Log log;
        Engine engine;
        ScreenObject* parent = engine.root().AddChild("Parent");
        ScreenObject* object = parent->AddChild("Object");
        auto* comp = engine.Add<Recorder>(object, "X", &log);
        engine.StartUp();
        // Drops the start-up notices, so that the log holds only what the switches cause.
        log.clear();
        for (Op op : c.ops) {
            switch (op) {
                case DisableComp: comp->SetEnabled(false); break;
                case EnableComp: comp->SetEnabled(true); break;
                case HideParent: parent->SetActive(false); break;
                case ShowParent: parent->SetActive(true); break;
                case HideSelf: object->SetActive(false); break;
                case ShowSelf: object->SetActive(true); break;
            }
        }
        EXPECT_EQ(log, c.heard);
        log.clear();
        engine.Frame(kFrame);
        // The frame must agree with the notices: a component whose last notice was OnDisable gets
        // no Update.
        EXPECT_EQ(log, comp->IsActiveAndEnabled() ? Log{"X.Update"} : Log{});
    }
}

TEST(Lifecycle, SwitchesBeforeStartUpAreQuietAndPairUpAfterIt) {
    Log log;
    Engine engine;
    auto* comp = engine.Add<Recorder>(engine.root().AddChild("Object"), "X", &log);
    comp->SetEnabled(false);
    comp->gameObject->SetActive(false);
    // The object ends up shown, so the component's own flag is the only thing keeping it off. Were
    // the object left hidden, enabling the component below would give no notice.
    comp->gameObject->SetActive(true);
    EXPECT_TRUE(log.empty());
    engine.StartUp();
    log.clear();
    comp->SetEnabled(true);
    comp->SetEnabled(false);
    // The component was off during start-up and had no OnEnable then, so its first one comes with
    // the first switch after it.
    EXPECT_EQ(log, (Log{"X.OnEnable", "X.OnDisable"}));
}

// Switches another component in one of its own start-up steps.
struct Switcher : Recorder {
    // Used without a null check during start-up, so it has to be set before StartUp.
    Recorder* target = nullptr;
    // Picks the step that switches the target off: OnEnable when true, Start when false.
    bool inEnable = false;
    Switcher(std::string i, Log* l, bool e) : Recorder(std::move(i), l), inEnable(e) {}
    void OnEnable() override {
        Recorder::OnEnable();
        if (inEnable) target->SetEnabled(false);
    }
    void Start() override {
        Recorder::Start();
        if (!inEnable) target->SetEnabled(false);
    }
};

TEST(Lifecycle, SwitchesDuringStartUpPairUpWithTheEnableStep) {
    struct Case {
        const char* why;
        bool inEnable;
        bool targetFirst;
        Log heard;  // what the target hears
    };
    // The rule is that OnDisable comes only after an OnEnable. In the first case S runs its enable
    // step before T and switches it off, so T's own step is skipped and neither notice is sent. In
    // the second T has already been enabled and hears OnDisable at once, before the resume
    // notices. In the third the switch comes from S's Start, and T still gets its own Start
    // afterwards.
    const Case cases[] = {
        {"switched off before its enable step: quiet", true, false, {"T.Awake", "T.Resume", "T.Start"}},
        {"switched off after its enable step: disabled", true, true,
         {"T.Awake", "T.OnEnable", "T.OnDisable", "T.Resume", "T.Start"}},
        {"switched off by an earlier start step", false, false,
         {"T.Awake", "T.OnEnable", "T.Resume", "T.OnDisable", "T.Start"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Two logs keep the switcher's own notices out of the comparison.
        Log mine, theirs;
        Engine engine;
        Recorder* target = nullptr;
        Switcher* switcher = nullptr;
        if (c.targetFirst) target = engine.Add<Recorder>(nullptr, "T", &theirs);
        switcher = engine.Add<Switcher>(nullptr, "S", &mine, c.inEnable);
        if (!c.targetFirst) target = engine.Add<Recorder>(nullptr, "T", &theirs);
        // Set only now because the target may have been added after the switcher; the order of
        // adding decides whose step runs first.
        switcher->target = target;
        engine.StartUp();
        // This frame must add nothing to the target's log, since in all three cases the target is
        // off by now.
        engine.Frame(kFrame);
        EXPECT_EQ(theirs, c.heard);
        theirs.clear();
        target->SetEnabled(true);
        engine.Frame(kFrame);
        // Switching it on later gives one OnEnable and then updates, without a second Start.
        EXPECT_EQ(theirs, (Log{"T.OnEnable", "T.Update"}));
    }
}

// Records each phase of a frame as it happens.
struct RecordingBackend : platform::Backend {
    Log* log;
    // Has to be set before the first frame, because Render reads it without a check.
    platform::Animator* animator = nullptr;
    explicit RecordingBackend(Log* l) : log(l) {}
    void PollInput() override {
        // Pressing the key here lets the updates prove that input was polled before them: they log
        // "back 1".
        platform::Input::backKeyDown = true;
        log->push_back("input");
    }
    void Render(const ScreenObject& root) override {
        // The comparison is a bool, which to_string prints as 0 or 1, so the log shows whether the
        // tween has moved without depending on how far.
        log->push_back("render " + root.name + " progress " + std::to_string(animator->progress() > 0.0f));
        // The input state is static and outlives the engine, so a key left down here would reach
        // the next frame or the next test.
        platform::Input::Reset();
    }
};

struct PhaseWatcher : platform::Component {
    std::string id;
    Log* log;
    platform::Animator* animator = nullptr;
    PhaseWatcher(std::string i, Log* l) : id(std::move(i)), log(l) {}
    void Update() override {
        log->push_back(id + ".Update back " + std::to_string(platform::Input::backKeyDown) + " progress " +
                       std::to_string(animator->progress() > 0.0f));
    }
    // The tag is taken by value so that the coroutine keeps its own copy. A reference to the
    // caller's temporary string would no longer be valid once the wait is over.
    platform::Routine Step(std::string tag, float wait) {
        co_await platform::Wait{wait};
        log->push_back(tag);
        // The parameter has to be the one named in the controller. Changing it after the wait
        // means that progress can be seen only in phases that follow the routines.
        animator->SetBool("Hidden", true);
    }
};

TEST(Lifecycle, AFrameRunsInputUpdatesDueRoutinesTweensThenRender) {
    Log log;
    Engine engine;
    ScreenObject* panel = engine.root().AddChild("Panel");
    platform::Animator* animator = panel->AddAnimator();
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->parameter = "Hidden";
    animator->SetController(controller);
    RecordingBackend backend(&log);
    backend.animator = animator;
    engine.SetBackend(&backend);
    auto* a = engine.Add<PhaseWatcher>(panel, "A", &log);
    auto* b = engine.Add<PhaseWatcher>(nullptr, "B", &log);
    a->animator = b->animator = animator;
    engine.StartUp();
    // Both waits end within the one frame. B's, due at 0.01 s, is expected before A's at 0.015 s,
    // although A comes before B among the updates.
    b->StartRoutine(b->Step("B routine due first", 0.01f));
    a->StartRoutine(a->Step("A routine", 0.015f));
    engine.Frame(kFrame);
    // Progress is 0 in both updates, the routines then set the parameter, and the render of the
    // same frame already sees it moving. If the tweens ran before the routines, the last entry
    // would say progress 0.
    EXPECT_EQ(log, (Log{"input", "A.Update back 1 progress 0", "B.Update back 1 progress 0",
                        "B routine due first", "A routine", "render Canvas progress 1"}));
    // The backend is declared after the engine and so destroyed before it; taking it out keeps the
    // engine from holding a pointer to a dead object.
    engine.SetBackend(nullptr);
}

// A component with a screen of its own that takes the back key while it shows.
struct OwnScreen : platform::Component {
    std::string id;
    Log* log;
    bool showing = false;
    OwnScreen(std::string i, Log* l) : id(std::move(i)), log(l) {}
    // Returning true uses the key up. The call is logged before the decision, so the log also
    // shows a screen that was asked and declined.
    bool TakeBackKey() override {
        log->push_back(id + ".TakeBackKey " + std::to_string(showing));
        if (!showing) return false;
        // The screen closes itself, so one press closes one screen.
        showing = false;
        return true;
    }
    void Update() override { log->push_back(id + ".Update back " + std::to_string(platform::Input::backKeyDown)); }
};

TEST(Lifecycle, ABackKeyGoesToTheFrontmostOwnScreenBeforeAnyUpdate) {
    struct Case {
        const char* why;
        bool first, second, hidden;
        Log log;
    };
    // S is added last and so lies in front: it is asked first, the reverse of the update order.
    // When both show, S takes the key, F is never asked, and both updates see "back 0". A hidden S
    // is neither asked nor updated, even though its own flag says it is showing.
    const Case cases[] = {
        {"no screen shows", false, false, false,
         {"S.TakeBackKey 0", "F.TakeBackKey 0", "F.Update back 1", "S.Update back 1"}},
        {"the front one shows", true, true, false, {"S.TakeBackKey 1", "F.Update back 0", "S.Update back 0"}},
        {"only the back one shows", true, false, false,
         {"S.TakeBackKey 0", "F.TakeBackKey 1", "F.Update back 0", "S.Update back 0"}},
        {"a hidden one is not asked", false, true, true, {"F.TakeBackKey 0", "F.Update back 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Log log;
        Engine engine;
        ScreenObject* hidden = engine.root().AddChild("Hidden");
        auto* first = engine.Add<OwnScreen>(nullptr, "F", &log);
        auto* second = engine.Add<OwnScreen>(c.hidden ? hidden : nullptr, "S", &log);
        if (c.hidden) hidden->SetActive(false);
        first->showing = c.first;
        second->showing = c.second;
        engine.StartUp();
        // No backend is set in this test, so the key is pressed by hand just before the frame.
        platform::Input::backKeyDown = true;
        engine.Frame(kFrame);
        // With no backend to clear the input after rendering, the test does it. In the cases where
        // nobody took the key, it would otherwise still be down in the second frame.
        platform::Input::Reset();
        EXPECT_EQ(log, c.log);
        log.clear();
        engine.Frame(kFrame);
        EXPECT_EQ(log, c.hidden ? Log{"F.Update back 0"} : (Log{"F.Update back 0", "S.Update back 0"}))
            << "no back key, no one asked";
    }
}

}  // namespace
