/*
 * Builds the help character's panel: two frames, three faces, and several text boxes that share
 * the space beside her. The boxes, prompt answers and tutorial buttons start hidden, and many
 * occupy the same spot, so whoever shows a message must pick a matching frame, face, box and
 * buttons and hide the previous ones. Clicks on answers and tutorial buttons go to Help; closing
 * goes to UIManager, and for the two help boxes to Help as well. Help and UIManager must outlive
 * the panel, because the listeners keep pointers to them.
 */
#include "app/scene/HelpPanel.h"

#include "app/scene/Drawing.h"
#include "app/scene/PanelKit.h"
#include "interface/Help.h"
#include "interface/UIManager.h"

namespace app {

using platform::Button;
using platform::ScreenObject;
using platform::Text;
using platform::Vec2;

namespace {

// Where the panel stands when shown: above the bottom bar, over the zoo list.
constexpr Vec2 kPanelAt{0.0f, -390.0f};
constexpr Vec2 kHelpPanelSize{1080.0f, 500.0f};
// The frames (a dark rim round a light page) and where Zoe stands in both.
constexpr Vec2 kLargeFrameSize{1040.0f, 480.0f};
// The small frame spans x -520 to 220 and y -240 to 80, so the face, at x -495 to -305 and y -115
// to 75, fits in it as well as in the large one.
constexpr Vec2 kSmallFrameAt{-150.0f, -80.0f};
constexpr Vec2 kSmallFrameSize{740.0f, 320.0f};
constexpr Vec2 kFaceAt{-400.0f, -20.0f};
constexpr Vec2 kFaceSize{190.0f, 190.0f};
// The large box (also the tutorial and help boxes' place) beside her, and the small one.
constexpr Vec2 kLargeBoxAt{110.0f, 0.0f};
// At x = 110 this box runs from -280 to 500: clear of the face, which ends at -305, and inside the
// large frame's page, which ends at 512.
constexpr Vec2 kLargeBoxSize{780.0f, 440.0f};
constexpr Vec2 kSmallBoxAt{-40.0f, -80.0f};
constexpr Vec2 kSmallBoxSize{500.0f, 290.0f};
// Inside the large box: the text above, the button row below.
constexpr Vec2 kLargeTextAt{0.0f, 45.0f};
// The text ends at y = -120 and the 72 high buttons begin at -139, so a full text does not run
// under them.
constexpr Vec2 kLargeTextSize{740.0f, 330.0f};
constexpr float kButtonRow = -175.0f;
constexpr Vec2 kOkAt{305.0f, kButtonRow};
constexpr Vec2 kOkSize{140.0f, 72.0f};
constexpr Vec2 kAnswerSize{180.0f, 72.0f};
// Answers 180 wide at these centres leave gaps of 20. The last ends at x = 200, before the OK
// button's left edge at 235, so three answers and OK fit in one row.
constexpr float kAnswerSlots[3] = {-290.0f, -90.0f, 110.0f};

constexpr platform::Color kRim{0.22f, 0.35f, 0.22f, 1.0f};
constexpr platform::Color kPinkDrink{0.93f, 0.42f, 0.62f, 1.0f};
constexpr platform::Color kGreenDrink{0.45f, 0.72f, 0.25f, 1.0f};
constexpr platform::Color kOrangeDrink{0.96f, 0.58f, 0.16f, 1.0f};
constexpr platform::Color kAnswer{0.30f, 0.50f, 0.70f, 1.0f};

ScreenObject* Frame(ScreenObject* panel, const std::string& name, Vec2 at, Vec2 size) {
    ScreenObject* frame = Box(panel, name, at, size, kRim);
    // Taking 16 off both dimensions leaves 8 of the dark rim visible on each side.
    Box(frame, "Page", {0.0f, 0.0f}, {size.x - 16.0f, size.y - 16.0f}, kPanel);
    return frame;
}

ScreenObject* Face(ScreenObject* panel, const std::string& name, const std::string& emoji) {
    return Icon(panel, name, kFaceAt, kFaceSize, "emoji:" + emoji)->owner();
}

// A box with its text; hidden until a message shows it.
HelpBoxView TextBox(ScreenObject* panel, const std::string& name, Vec2 at, Vec2 size, Vec2 textAt, Vec2 textSize,
                    float fontSize, const std::string& text = "") {
    // The text is a child of the box, so hiding the box hides its text and buttons too.
    HelpBoxView v;
    v.box = Box(panel, name, at, size, kDetail);
    v.text = Label(v.box, "Text", textAt, textSize, text, fontSize, Text::Align::Left);
    v.box->SetActive(false);
    return v;
}

HelpBoxView LargeBox(ScreenObject* panel, const std::string& name, const std::string& text = "") {
    return TextBox(panel, name, kLargeBoxAt, kLargeBoxSize, kLargeTextAt, kLargeTextSize, 36.0f, text);
}

// No listener is attached here; the caller decides what closing means for its box.
Button* OkButton(ScreenObject* box) { return MakeButton(box, "OK", kOkAt, kOkSize, "OK", kGreen); }

// An answer of a prompt, in its slot of the large box's button row; hidden until the prompt asks.
Button* Answer(ScreenObject* box, const std::string& name, int slot, const std::string& caption,
               platform::Color color, Help& help, void (Help::*answer)()) {
    // The slot must be 0, 1 or 2, as the index is not checked.
    Button* b = MakeButton(box, name, {kAnswerSlots[slot], kButtonRow}, kAnswerSize, caption, color);
    b->AddListener([h = &help, answer] { (h->*answer)(); });
    b->owner()->SetActive(false);
    return b;
}

// A help box the player closes: the box goes, the panel slides away and the lock is free.
Button* HelpBoxClose(const HelpBoxView& v, Help& help, UIManager& ui) {
    Button* b = OkButton(v.box);
    // The box pointer is copied out of the view, because the view is a local of the builder and is
    // gone by the time of a click.
    b->AddListener([box = v.box, h = &help, u = &ui] {
        box->SetActive(false);
        u->panelIsHiddenTrue12();
        h->HelpActiveFalse();
    });
    return b;
}

// An OK button of the tutorial box, hidden until its page shows.
Button* TutorialOk(const HelpPanelView& v, const std::string& name, Help& help, void (Help::*page)()) {
    // The tutorial's OK buttons are stacked at one place, so a page must hide the previous button
    // before it shows its own.
    Button* b = MakeButton(v.tutorialBox.box, name, kOkAt, kOkSize, "OK", kGreen);
    b->AddListener([h = &help, page] { (h->*page)(); });
    b->owner()->SetActive(false);
    return b;
}

void AddTutorialButtons(HelpPanelView& v, Help& help) {
    v.tutorialOK1 = TutorialOk(v, "TutorialOKButton1", help, &Help::TutorialButton1Function);
    v.tutorialOK2 = TutorialOk(v, "TutorialOKButton2", help, &Help::TutorialButton2Function);
    // From here the object names run one ahead of the methods: TutorialButton3 runs TutorialEnd2,
    // and TutorialButton5 runs TutorialEnd4.
    v.tutorialEnd2 = TutorialOk(v, "TutorialButton3", help, &Help::TutorialEnd2);
    v.tutorialEnd3 = TutorialOk(v, "TutorialButton4", help, &Help::TutorialEnd3);
    v.tutorialEnd4 = TutorialOk(v, "TutorialButton5", help, &Help::TutorialEnd4);
}

void AddAnswers(HelpPanelView& v, Help& help) {
    ScreenObject* box = v.largeBox.box;
    // Buttons of different prompts reuse the slots: Goat, Goat2, Pink, Fox and Monkey all stand in
    // slot 0. Just one prompt's answers can be showing at a time, or they cover each other.
    v.goat = Answer(box, "Goat", 0, "Goat", kAnswer, help, &Help::PettingZooPickGoat1);
    v.llama = Answer(box, "Llama", 1, "Llama", kAnswer, help, &Help::PickLlamaStart);
    v.goat2 = Answer(box, "Goat2", 0, "Goat", kAnswer, help, &Help::PettingZooPickGoat2Start);
    // The second llama button runs the same method as the first, while the two goat buttons lead
    // to different ones.
    v.llama2 = Answer(box, "Llama2", 1, "Llama", kAnswer, help, &Help::PickLlamaStart);
    v.drinkPink = Answer(box, "DrinkPink", 0, "Pink", kPinkDrink, help, &Help::StartPickPinkDrink);
    v.drinkGreen = Answer(box, "DrinkGreen", 1, "Green", kGreenDrink, help, &Help::StartPickGreenDrink);
    v.drinkOrange = Answer(box, "DrinkOrange", 2, "Orange", kOrangeDrink, help, &Help::StartOrangeDrink);
    v.fox = Answer(box, "Fox", 0, "Fox", kAnswer, help, &Help::StartPickFox);
    v.tiger = Answer(box, "Tiger", 1, "Tiger", kAnswer, help, &Help::StartPickTiger);
    v.bear = Answer(box, "Bear", 2, "Bear", kAnswer, help, &Help::StartPickBear);
    v.commercialMonkey = Answer(box, "CommercialMonkey", 0, "Monkey", kAnswer, help,
                                &Help::CommercialChoice1MonkeyStart);
    v.commercialToucan = Answer(box, "CommercialToucan", 1, "Toucan", kAnswer, help,
                                &Help::CommercialChoice1ToucanStart);
}

}  // namespace

HelpPanelView BuildHelpPanel(ScreenObject& root, Help& help, UIManager& ui) {
    HelpPanelView v;
    v.panel = root.AddChild("HelpPanel");
    v.panel->SetAnchoredPosition(kPanelAt);
    v.panel->size = kHelpPanelSize;
    // Messages slide it in by showing its root: it stands hidden until then.
    v.animator = AddPanelAnimator(v.panel, "HelpIsHidden", true);
    // The frames come before the faces and boxes so that those are drawn on top of them.
    v.largeFrame = Frame(v.panel, "LargePanel", {0.0f, 0.0f}, kLargeFrameSize);
    v.smallFrame = Frame(v.panel, "SmallPanel", kSmallFrameAt, kSmallFrameSize);
    // The panel starts with the large frame and the normal face; the alternatives stay hidden
    // until a message needs them.
    v.smallFrame->SetActive(false);
    v.faceNormal = Face(v.panel, "ZoeNormal", "🙂");
    v.faceHappy = Face(v.panel, "ZoeHappy", "😄");
    v.faceFrustrated = Face(v.panel, "ZoeFrustrated", "😤");
    v.faceHappy->SetActive(false);
    v.faceFrustrated->SetActive(false);
    // The name is centred 125 below the face's centre, which puts its top edge 5 under the
    // picture.
    Label(v.panel, "Name", {kFaceAt.x, kFaceAt.y - 125.0f}, {200.0f, 50.0f}, "Zoe", 34.0f);

    v.largeBox = LargeBox(v.panel, "TextBox12");
    v.largeBoxButton = OkButton(v.largeBox.box);
    // This OK slides the panel out and does nothing else; unlike the help boxes' OK, it neither
    // hides its box nor calls Help.
    v.largeBoxButton->AddListener([u = &ui] { u->panelIsHiddenTrue12(); });
    // The answers are children of the large box, so that box has to exist first.
    AddAnswers(v, help);
    // The small box gets no button, so its text fills it up to a margin of 15 on each side.
    v.smallBox = TextBox(v.panel, "TextBox13", kSmallBoxAt, kSmallBoxSize, {0.0f, 0.0f},
                         {kSmallBoxSize.x - 30.0f, kSmallBoxSize.y - 30.0f}, 32.0f);
    // The tutorial box starts without text, whereas the two help boxes below have fixed texts.
    v.tutorialBox = LargeBox(v.panel, "TextBox1");
    AddTutorialButtons(v, help);
    v.openZooBox = LargeBox(v.panel, "TextBox3",
                            "Our zoo is open! Visitors pay to come in, and the more improvements and exhibits we "
                            "build, the more of them come and the more each one spends.\n\nThe improvements are in "
                            "the lower left.");
    v.openZooBoxClose = HelpBoxClose(v.openZooBox, help, ui);
    v.tradingPostBox = LargeBox(v.panel, "TextBox9",
                                "Welcome to the trading post! Traders ask for batches of our animals and pay in cash "
                                "and gems.\n\nEach finished trade makes room for a new offer after a short wait.");
    v.tradingPostBoxClose = HelpBoxClose(v.tradingPostBox, help, ui);
    v.panel->SetActive(false);
    return v;
}

}  // namespace app
