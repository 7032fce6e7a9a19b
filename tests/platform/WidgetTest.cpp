// Screen objects and widgets: active flags, the tree, rich text, image fades, buttons, toggles,
// sliders, scroll views and animators, driven through engine frames where time matters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/ScrollRect.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"

namespace {

using platform::Color;
using platform::Engine;
using platform::ScreenObject;

constexpr float kFrame = 1.0f / 60.0f;

// Steps the engine n times by the same sixtieth of a second. A count of zero runs nothing, which
// the one-frame cases below rely on when they ask for one frame less than the full count.
void Frames(Engine& engine, int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
}

TEST(ScreenObject, OwnActiveFlagIsKeptApartFromTheParents) {
    ScreenObject root("Root");
    ScreenObject* a = root.AddChild("A");
    ScreenObject* b = a->AddChild("B");
    struct Step {
        ScreenObject* target;
        bool on;
        bool aSelf, aShown, bSelf, bShown;
    };
    // The steps build on each other, so their order matters. Hiding A leaves B's own flag on but B
    // unshown. B is then switched off itself, so bringing A back does not show it. The two root
    // steps hide and show both without touching either own flag.
    const Step steps[] = {
        {a, false, false, false, true, false},
        {b, false, false, false, false, false},
        {a, true, true, true, false, false},
        {b, true, true, true, true, true},
        {&root, false, true, false, true, false},
        {&root, true, true, true, true, true},
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("step " + std::to_string(i++));
        s.target->SetActive(s.on);
        EXPECT_EQ(a->activeSelf(), s.aSelf);
        EXPECT_EQ(a->ActiveInHierarchy(), s.aShown);
        EXPECT_EQ(b->activeSelf(), s.bSelf);
        EXPECT_EQ(b->ActiveInHierarchy(), s.bShown);
    }
}

TEST(ScreenObject, FindWalksNamedPathsAndLastSiblingComesToTheFront) {
    ScreenObject root("Root");
    ScreenObject* panel = root.AddChild("Panel");
    ScreenObject* row = panel->AddChild("Row");
    ScreenObject* label = row->AddChild("Label");
    ScreenObject* other = root.AddChild("Other");
    struct Case {
        const char* path;
        ScreenObject* found;
    };
    // Each part of a path names a direct child of the object reached so far. "Row" fails because
    // it is a grandchild of the root, and "Panel/Label" because it leaves out a level. An empty
    // part, alone or after a trailing slash, finds nothing rather than the object itself.
    const Case cases[] = {
        {"Panel", panel}, {"Panel/Row", row}, {"Panel/Row/Label", label}, {"Other", other},
        {"Row", nullptr}, {"Panel/Label", nullptr}, {"", nullptr},        {"Panel/", nullptr},
        {"Panel/Row/Label/Deeper", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(root.Find(c.path), c.found);
    }
    EXPECT_EQ(label->parent(), row);
    // The root counts too: Root, Panel, Row, Label and Other.
    EXPECT_EQ(root.CountInTree(), 5u);

    ScreenObject* third = root.AddChild("Third");
    EXPECT_EQ(panel->SiblingIndex(), 0);
    panel->SetAsLastSibling();
    // The children are kept in sibling order, so moving Panel from the front to the end shifts the
    // others forward: Other goes from 1 to 0 and Third from 2 to 1.
    std::vector<std::string> order;
    for (const auto& c : root.children()) order.push_back(c->name);
    EXPECT_EQ(order, (std::vector<std::string>{"Other", "Third", "Panel"}));
    EXPECT_EQ(panel->SiblingIndex(), 2);
    EXPECT_EQ(third->SiblingIndex(), 1);
    EXPECT_EQ(root.Find("Panel/Row/Label"), label);  // moving keeps the subtree
    root.SetAsLastSibling();                          // no parent: nothing to do
    EXPECT_EQ(root.SiblingIndex(), 0);
}

TEST(Text, RichTextSplitsIntoColouredRuns) {
    const Color base{0.1f, 0.2f, 0.3f, 1.0f};
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // Written as the division of the byte 0x80 by 255, because the colours are compared exactly
    // and a rounded 0.5 would not match.
    const Color halfGreen{0.0f, 1.0f, 0.0f, 128 / 255.0f};
    struct Case {
        const char* text;
        std::vector<platform::Text::Run> runs;
    };
    // Tags nest, and a closing tag goes back to the colour outside it, so z is red again after y.
    // Six digits leave the alpha at 1, eight set it, in either letter case. A tag with four
    // digits, a wrong digit or no closing bracket stays in the text as written, together with its
    // closing tag, and so does a closing tag that nothing opened. An empty coloured span gives no
    // run at all.
    const Case cases[] = {
        {"plain", {{"plain", base}}},
        {"a <color=#ff0000>red</color> b", {{"a ", base}, {"red", red}, {" b", base}}},
        {"<color=#00FF0080>half</color>", {{"half", halfGreen}}},
        {"<color=#ff0000>x<color=#00ff0080>y</color>z</color>", {{"x", red}, {"y", halfGreen}, {"z", red}}},
        {"<color=#ff00>short</color>", {{"<color=#ff00>short</color>", base}}},
        {"<color=#gg0000>bad</color>", {{"<color=#gg0000>bad</color>", base}}},
        {"<color=#ff0000 unclosed", {{"<color=#ff0000 unclosed", base}}},
        {"</color>stray", {{"</color>stray", base}}},
        {"<color=#ff0000></color>", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto runs = platform::Text::ParseRichText(c.text, base);
        // Must stop the test on a mismatch, since the loop below uses the same index for both
        // lists.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text);
            EXPECT_EQ(runs[i].color, c.runs[i].color);
        }
    }
    ScreenObject o("Label");
    platform::Text* t = o.AddText();
    t->text = "$ <color=#ff0000>150</color> cash";
    // Plain drops the tags but keeps the text between them, while the text field itself still
    // holds the tags.
    EXPECT_EQ(t->Plain(), "$ 150 cash");
    EXPECT_EQ(o.AddText(), t);  // at most one of each widget
}

TEST(Image, CrossFadeIsLinearOverGameTimeAndASetCancelsIt) {
    Engine engine;
    platform::Image* image = engine.root().AddChild("Picture")->AddImage();
    engine.StartUp();
    image->SetAlpha(1.0f);
    image->CrossFadeAlpha(0.0f, 0.5f);
    EXPECT_EQ(image->alpha(), 1.0f);  // moves with frames, not at once
    struct Point {
        int frames;  // frames since the fade began
        float alpha;
        bool fading;
    };
    // Half a second is 30 frames, so the alpha is 1 - frames / 30: 0.8 after 6, 0.5 after 15 and
    // 1/30 after 29. The fade is over on frame 30 itself, and the point at 40 shows that nothing
    // moves afterwards.
    const Point points[] = {{6, 0.8f, true}, {15, 0.5f, true}, {29, 1.0f / 30.0f, true}, {30, 0.0f, false},
                            {40, 0.0f, false}};
    int done = 0;
    for (const Point& p : points) {
        SCOPED_TRACE(p.frames);
        // The points count from the start of the fade, so only the difference is run: from 6 to 15
        // that is 9 frames.
        Frames(engine, p.frames - done);
        done = p.frames;
        EXPECT_NEAR(image->alpha(), p.alpha, 1e-5f);
        EXPECT_EQ(image->fading(), p.fading);
    }
    // Exact, unlike the near check in the loop: a finished fade lands on its target with no
    // rounding left over.
    EXPECT_EQ(image->alpha(), 0.0f);
    EXPECT_FALSE(image->fading());

    // A game-time fade follows uneven frames too.
    image->CrossFadeAlpha(1.0f, 1.0f);
    // Over a one-second fade from 0 to 1 the alpha equals the time passed: 0.25, then 0.25 + 0.5 =
    // 0.75, then 1.
    engine.Frame(0.25f);
    EXPECT_NEAR(image->alpha(), 0.25f, 1e-6f);
    engine.Frame(0.5f);
    EXPECT_NEAR(image->alpha(), 0.75f, 1e-6f);
    engine.Frame(0.25f);
    EXPECT_EQ(image->alpha(), 1.0f);
    EXPECT_FALSE(image->fading());

    struct Cancel {
        const char* why;
        bool useColor;
    };
    // Both ways of setting the alpha have to drop the running fade. It is interrupted after 6 of
    // its 30 frames, and the 40 frames that follow go well past its planned end, so a fade still
    // alive would pull the alpha from 0.3 to 0.
    for (const Cancel& c : {Cancel{"set alpha", false}, Cancel{"set colour", true}}) {
        SCOPED_TRACE(c.why);
        image->SetAlpha(1.0f);
        image->CrossFadeAlpha(0.0f, 0.5f);
        Frames(engine, 6);
        if (c.useColor) image->SetColor({0.5f, 0.5f, 0.5f, 0.3f});
        else image->SetAlpha(0.3f);
        EXPECT_FALSE(image->fading());
        Frames(engine, 40);
        EXPECT_EQ(image->alpha(), 0.3f);
    }
    image->CrossFadeAlpha(0.9f, 0.0f);  // no duration: at once
    EXPECT_EQ(image->alpha(), 0.9f);
    EXPECT_FALSE(image->fading());
}

TEST(Image, AFadeEndsOnTheFrameItsDurationIsReached) {
    struct Case {
        float duration;
        int frames;  // at 60 fps
    };
    // The frame count is the duration times 60, so 0.3 gives 18. Values such as 0.1 and 0.3 have
    // no exact float form, and adding up sixtieths rounds at every step, so a plain comparison of
    // the sum with the duration could end a frame late.
    const Case cases[] = {{0.1f, 6}, {0.2f, 12}, {0.25f, 15}, {0.3f, 18}, {1.0f, 60}, {2.0f, 120}, {kFrame, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("duration " + std::to_string(c.duration));
        Engine engine;
        platform::Image* image = engine.root().AddChild("Picture")->AddImage();
        engine.StartUp();
        image->SetAlpha(0.0f);
        image->CrossFadeAlpha(1.0f, c.duration);
        // Stops one frame short of the end. For a duration of one frame this runs none, so the
        // checks below then show that starting the fade does not finish it.
        Frames(engine, c.frames - 1);
        EXPECT_TRUE(image->fading());
        EXPECT_LT(image->alpha(), 1.0f);
        engine.Frame(kFrame);
        EXPECT_FALSE(image->fading());
        EXPECT_EQ(image->alpha(), 1.0f);
    }
}

TEST(Button, RunsHandlersInOrderOnlyWhenInteractableAndShown) {
    ScreenObject root("Root");
    ScreenObject* panel = root.AddChild("Panel");
    ScreenObject* object = panel->AddChild("Buy");
    platform::Button* button = object->AddButton();
    std::vector<std::string> heard;
    button->AddListener([&] { heard.push_back("first"); });
    // This handler adds to the list while that list is being run. The press must survive the list
    // growing under it and leave the newcomer out, so the first press hears two entries and not
    // three.
    button->AddListener([&] {
        heard.push_back("second");
        button->AddListener([&] { heard.push_back("added"); });  // runs from the next press on
    });
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));

    struct Case {
        const char* why;
        bool interactable, selfActive, parentActive, pressed;
    };
    // Each of the first three cases takes away one condition and keeps the other two, so a refusal
    // can come only from that one. All three are set anew every time, so no case leans on the one
    // before.
    const Case cases[] = {
        {"not interactable", false, true, true, false},
        {"own object hidden", true, false, true, false},
        {"parent hidden", true, true, false, false},
        {"shown and interactable", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        heard.clear();
        button->interactable = c.interactable;
        object->SetActive(c.selfActive);
        panel->SetActive(c.parentActive);
        EXPECT_EQ(button->Press(), c.pressed);
        EXPECT_EQ(heard.empty(), !c.pressed);
    }
    // A single "added" shows that the refused presses ran no handler. Only the first press had
    // registered one by then, and the one registered during this last press waits for the next.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "added"}));
}

TEST(Toggle, NotifiesOnChangesAndPressFlipsWhenItMay) {
    ScreenObject object("Music");
    platform::Toggle* toggle = object.AddToggle();
    std::vector<bool> heard;
    toggle->AddListener([&](bool on) { heard.push_back(on); });
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);  // no change
    // Turns it off unheard, so the press that follows flips it from off to on and reports true.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(toggle->Press());
    EXPECT_TRUE(toggle->isOn());
    toggle->interactable = false;
    EXPECT_FALSE(toggle->Press());
    toggle->interactable = true;
    object.SetActive(false);
    EXPECT_FALSE(toggle->Press());
    EXPECT_TRUE(toggle->isOn());
    // The two entries come from the first SetIsOn and the one accepted press. The repeated set,
    // the silent set and both refused presses add nothing.
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
}

TEST(Slider, ClampsRoundsAndNotifiesOnChange) {
    struct Case {
        float min, max;
        bool whole;
        float set, value;
        bool notified;
    };
    // A new slider stands at 0, so the cases that end there count as no change: -1 is clamped to 0
    // and -0.4 rounds to it. Whole numbers round a half to the even neighbour, so 2.5 gives 2 but
    // 3.5 gives 4.
    const Case cases[] = {
        {0.0f, 1.0f, false, 0.25f, 0.25f, true}, {0.0f, 1.0f, false, 2.0f, 1.0f, true},
        {0.0f, 1.0f, false, -1.0f, 0.0f, false}, {0.0f, 10.0f, true, 3.4f, 3.0f, true},
        {0.0f, 10.0f, true, 2.5f, 2.0f, true},   {0.0f, 10.0f, true, 3.5f, 4.0f, true},
        {0.0f, 10.0f, true, 12.7f, 10.0f, true}, {-5.0f, 5.0f, true, -0.4f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.set));
        ScreenObject object("Volume");
        platform::Slider* slider = object.AddSlider();
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.whole;
        std::vector<float> heard;
        slider->AddListener([&](float v) { heard.push_back(v); });
        slider->SetValue(c.set);
        EXPECT_EQ(slider->value(), c.value);
        // Listeners get the value as stored, not as asked for: setting 12.7 reports 10.
        EXPECT_EQ(heard, c.notified ? std::vector<float>{c.value} : std::vector<float>{});
    }
}

TEST(ScrollRect, OffsetStaysWithinTheContentsOverflow) {
    ScreenObject view("View");
    view.size = {1080.0f, 800.0f};
    platform::ScrollRect* scroll = view.AddScrollRect();
    EXPECT_EQ(scroll->MaxOffset(), 0.0f);  // no content
    scroll->ScrollBy(50.0f);
    EXPECT_EQ(scroll->offset(), 0.0f);
    ScreenObject* content = view.AddChild("Content");
    content->size = {1080.0f, 2000.0f};
    scroll->content = content;
    struct Step {
        float by;
        bool enabled;
        float offset;
    };
    // The steps share one offset, whose range is 0 to 2000 - 800 = 1200. So 300 + 1000 stops at
    // 1200 and -2000 then stops at 0. While disabled, ScrollBy(500) is ignored; the same call
    // moves it once enabled.
    const Step steps[] = {{300.0f, true, 300.0f},   {1000.0f, true, 1200.0f}, {-2000.0f, true, 0.0f},
                          {500.0f, false, 0.0f},    {500.0f, true, 500.0f}};
    for (const Step& s : steps) {
        scroll->enabled = s.enabled;
        scroll->ScrollBy(s.by);
        EXPECT_EQ(scroll->offset(), s.offset);
    }
    content->size = {1080.0f, 600.0f};  // content smaller than the view: no overflow
    EXPECT_EQ(scroll->MaxOffset(), 0.0f);
    scroll->SetOffset(10.0f);
    EXPECT_EQ(scroll->offset(), 0.0f);
}

TEST(ScrollRect, AContentSizedToItsShownChildrenScrollsToItsLastShownRow) {
    ScreenObject view("View");
    view.size = {1080.0f, 800.0f};
    platform::ScrollRect* scroll = view.AddScrollRect();
    ScreenObject* content = view.AddChild("Content");
    content->size = {1080.0f, 2000.0f};  // room for ten rows of 200, each 180 high
    scroll->content = content;
    scroll->sizeToShownChildren = true;
    std::vector<ScreenObject*> rows;
    for (int k = 0; k < 10; ++k) {
        ScreenObject* row = content->AddChild("Row" + std::to_string(k));
        row->size = {1000.0f, 180.0f};
        // With y counted upward from the content's centre, the content's top is at 1000 and row
        // k's lower edge at 810 - 200k. The first n rows therefore take up 200n - 10: 1990 for
        // ten, 1190 for six, 390 for two.
        row->SetAnchoredPosition({0.0f, 900.0f - 200.0f * static_cast<float>(k)});
        rows.push_back(row);
    }
    struct Step {
        const char* why;
        int shown;          // rows 0 to shown - 1 shown
        float scrollTo;     // asked offset, then read back
        float height, offset;
    };
    // A scrollTo of -1 asks for no offset, so such a step shows what the rows alone did to it. The
    // limit is the height less the view's 800: 5000 is cut to 1190, and six rows cut that to 390.
    // Two rows fit the view and force 0, which stays when all ten return.
    const Step steps[] = {
        {"all ten rows", 10, 5000.0f, 1990.0f, 1190.0f},
        {"rows hidden below the view", 6, -1.0f, 1190.0f, 390.0f},  // the offset follows
        {"fewer rows than the view holds", 2, -1.0f, 390.0f, 0.0f},
        {"the rows back: the old offset is gone", 10, -1.0f, 1990.0f, 0.0f},
        {"scrolled again", 10, 700.0f, 1990.0f, 700.0f},
        {"no rows", 0, -1.0f, 0.0f, 0.0f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.why);
        for (int k = 0; k < 10; ++k) rows[k]->SetActive(k < s.shown);
        if (s.scrollTo >= 0.0f) scroll->SetOffset(s.scrollTo);
        EXPECT_EQ(scroll->ContentHeight(), s.height);
        EXPECT_EQ(scroll->offset(), s.offset);
    }
    // A row shown apart from the others still counts (the panel after the last row).
    rows[9]->SetActive(true);
    EXPECT_EQ(scroll->ContentHeight(), 1990.0f);
}

TEST(Animator, BoolParametersDriveTheTweenWithinItsTime) {
    struct Case {
        float duration;
        int framesToArrive;  // at 60 fps
    };
    // Arrival is on the first frame at or past the duration: 0.12 s is 7.2 frames, so the eighth.
    // No duration still takes one frame. Half a second arrives on the ninth, just like 0.15 s, so
    // a longer duration is cut short.
    const Case cases[] = {{0.12f, 8}, {0.15f, 9}, {0.1f, 6}, {0.0f, 1}, {0.5f, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE("duration " + std::to_string(c.duration));
        Engine engine;
        platform::Animator* animator = engine.root().AddChild("Panel")->AddAnimator();
        auto controller = std::make_shared<platform::AnimatorController>();
        controller->parameter = "PanelIsHidden";
        controller->duration = c.duration;
        animator->SetController(controller);
        engine.StartUp();
        // A parameter nobody has set reads as false, and so does a name that the controller does
        // not use.
        EXPECT_FALSE(animator->GetBool("PanelIsHidden"));
        EXPECT_FALSE(animator->GetBool("Unknown"));
        // There and back, so the way to 0 must take as many frames as the way to 1.
        for (float target : {1.0f, 0.0f}) {
            animator->SetBool("PanelIsHidden", target == 1.0f);
            Frames(engine, c.framesToArrive - 1);
            // For the zero duration no frame has run yet, so this also shows that SetBool alone
            // does not move the progress.
            EXPECT_NE(animator->progress(), target);
            engine.Frame(kFrame);
            EXPECT_EQ(animator->progress(), target);
        }
    }
}

TEST(Animator, SwappingTheControllerSettlesAndDisabledHoldsStill) {
    Engine engine;
    platform::Animator* animator = engine.root().AddChild("Panel")->AddAnimator();
    auto slide = std::make_shared<platform::AnimatorController>();
    slide->parameter = "PanelIsHidden";
    auto fade = std::make_shared<platform::AnimatorController>();
    fade->parameter = "Faded";
    fade->kind = platform::AnimatorController::Kind::Fade;
    animator->SetController(slide);
    engine.StartUp();
    animator->SetBool("PanelIsHidden", true);
    animator->SetBool("Faded", false);
    // Three frames leave the slide part way, so that disabling the animator has a movement to
    // freeze.
    Frames(engine, 3);
    float mid = animator->progress();
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 1.0f);
    animator->enabled = false;
    Frames(engine, 20);
    EXPECT_EQ(animator->progress(), mid);
    animator->enabled = true;
    animator->SetController(fade);  // jumps to where the new controller's parameter points
    EXPECT_EQ(animator->controller(), fade.get());
    EXPECT_EQ(animator->progress(), 0.0f);
    // PanelIsHidden was set before the swap and still counts: parameters stay with the animator
    // when its controller changes, so going back jumps straight to 1 without a frame.
    animator->SetController(slide);
    EXPECT_EQ(animator->progress(), 1.0f);
    // Without a controller there is no parameter to follow, so the progress drops to 0 and later
    // frames leave it there.
    animator->SetController(nullptr);
    EXPECT_EQ(animator->progress(), 0.0f);
    Frames(engine, 2);
    EXPECT_EQ(animator->progress(), 0.0f);
}

}  // namespace
