#include "app/scene/StoryPanels.h"

#include <string>

#include "app/scene/Drawing.h"
#include "interface/Help.h"

namespace app {

using platform::Button;
using platform::ScreenObject;
using platform::Text;
using platform::Vec2;

namespace {

// Where Zoe stands in the help panel (the robot monkey and the cage take her place), and the
// picture above her where the egg and Cthulhu appear.
constexpr Vec2 kFigureAt{-400.0f, -20.0f};
constexpr Vec2 kFigureSize{190.0f, 190.0f};
constexpr Vec2 kNameAt{0.0f, -125.0f};
constexpr Vec2 kCreatureAt{-400.0f, 165.0f};
constexpr Vec2 kCreatureSize{130.0f, 130.0f};
// The story's OK buttons in the large box's button row, left of its own OK.
constexpr Vec2 kStoryOkAt{110.0f, -175.0f};
constexpr Vec2 kStoryOkSize{180.0f, 72.0f};
// The small Cthulhu help panel, above the sacrifice switch and the weight summary.
constexpr Vec2 kCthulhuHelpAt{0.0f, -330.0f};
constexpr Vec2 kCthulhuHelpSize{1000.0f, 380.0f};

constexpr platform::Color kRobot{0.55f, 0.62f, 0.70f, 1.0f};
constexpr platform::Color kCageBar{0.25f, 0.25f, 0.28f, 1.0f};
constexpr platform::Color kDeepGreen{0.04f, 0.35f, 0.0f, 1.0f};

// A figure that takes Zoe's place, with its name under it (over hers).
ScreenObject* Figure(ScreenObject* panel, const std::string& name, const std::string& caption) {
    ScreenObject* figure = panel->AddChild(name);
    figure->SetAnchoredPosition(kFigureAt);
    figure->size = kFigureSize;
    ScreenObject* plate = Box(figure, "NamePlate", kNameAt, {220.0f, 50.0f}, kPanel);
    Label(plate, "Name", {0.0f, 0.0f}, {220.0f, 50.0f}, caption, 34.0f);
    figure->SetActive(false);
    return figure;
}

ScreenObject* Cage(ScreenObject* panel) {
    ScreenObject* cage = Figure(panel, "ZoeCaged", "Zoe");
    Icon(cage, "Face", {0.0f, 0.0f}, kFigureSize, "emoji:😣");
    for (int k = 0; k < 5; ++k)
        Box(cage, "Bar" + std::to_string(k), {-80.0f + 40.0f * static_cast<float>(k), 0.0f}, {8.0f, 200.0f},
            kCageBar);
    Box(cage, "Top", {0.0f, 100.0f}, {200.0f, 10.0f}, kCageBar);
    Box(cage, "Bottom", {0.0f, -100.0f}, {200.0f, 10.0f}, kCageBar);
    return cage;
}

Button* StoryOk(ScreenObject* box, const std::string& name, Help& help, void (Help::*press)()) {
    Button* b = MakeButton(box, name, kStoryOkAt, kStoryOkSize, "OK", kRobot);
    b->AddListener([h = &help, press] { (h->*press)(); });
    b->owner()->SetActive(false);
    return b;
}

ScreenObject* Creature(ScreenObject* panel, const std::string& name, const std::string& emoji) {
    ScreenObject* o = Icon(panel, name, kCreatureAt, kCreatureSize, "emoji:" + emoji)->owner();
    o->SetActive(false);
    return o;
}

void BuildRobotMonkey(StoryPanelsView& v, const HelpPanelView& hp, Help& help) {
    v.roboMonkey = Figure(hp.panel, "RoboMonkey", "RoboMonkey");
    v.roboMonkeyPortrait = Icon(v.roboMonkey, "Portrait", {0.0f, 0.0f}, kFigureSize, help.roboMonkeyGood);
    v.zoeCaged = Cage(hp.panel);
    ScreenObject* box = hp.largeBox.box;
    v.roboMonkeyOK = StoryOk(box, "RoboMonkeyOK", help, &Help::RoboMonkeyOK);
    v.roboMonkeyOK2 = StoryOk(box, "RoboMonkeyOK2", help, &Help::RoboMonkeyOK);
    v.roboMonkeyOK3 = StoryOk(box, "RoboMonkeyOK3", help, &Help::RoboMonkeyOK);
    v.roboMonkeyOK4 = StoryOk(box, "RoboMonkeyOK4", help, &Help::RoboMonkeyOK);
    help.roboMonkey = v.roboMonkey;
    help.roboMonkeyDialogueImage = v.roboMonkeyPortrait;
    help.zoeCaged = v.zoeCaged;
    help.roboMonkeyButtonOK = v.roboMonkeyOK->owner();
    help.roboMonkeyButtonOK2 = v.roboMonkeyOK2->owner();
    help.roboMonkeyButtonOK3 = v.roboMonkeyOK3->owner();
    help.roboMonkeyButtonOK4 = v.roboMonkeyOK4->owner();
}

void BuildCthulhuHelp(StoryPanelsView& v, ScreenObject& root, Help& help) {
    v.cthulhuHelpPanel = Box(&root, "CthulhuHelpPanel", kCthulhuHelpAt, kCthulhuHelpSize, kDeepGreen);
    ScreenObject* page = Box(v.cthulhuHelpPanel, "Page", {0.0f, 0.0f},
                             {kCthulhuHelpSize.x - 16.0f, kCthulhuHelpSize.y - 16.0f}, kDetail);
    Icon(page, "Cthulhu", {-400.0f, 40.0f}, {150.0f, 150.0f}, "emoji:🐙");
    v.cthulhuHelpText = Label(page, "Text", {90.0f, 30.0f}, {780.0f, 290.0f}, "", 32.0f, Text::Align::Left);
    v.cthulhuOK2 = MakeButton(page, "OK", {390.0f, -135.0f}, {160.0f, 70.0f}, "OK", kGreen);
    v.cthulhuOK2->AddListener([h = &help] { h->CthulhuOKButtonCick2(); });
    v.cthulhuOK2->owner()->SetActive(false);
    v.cthulhuHelpPanel->SetActive(false);
    help.cthulhuHelpPanel = v.cthulhuHelpPanel;
    help.cthulhuHelpTextbox = v.cthulhuHelpText;
    help.cthulhuOkButton2 = v.cthulhuOK2->owner();
}

}  // namespace

StoryPanelsView BuildStoryPanels(ScreenObject& root, const HelpPanelView& hp, const CthulhuView& cthulhu, Help& help) {
    StoryPanelsView v;
    BuildRobotMonkey(v, hp, help);
    v.cthulhuEgg = Creature(hp.panel, "CthulhuEgg", "🥚");
    v.cthulhuImage = Creature(hp.panel, "Cthulhu", "🐙");
    v.cthulhuOK = StoryOk(hp.largeBox.box, "CthulhuOK", help, &Help::CthulhuOKButtonClick);
    help.cthulhuEggImage = v.cthulhuEgg;
    help.cthulhuImage = v.cthulhuImage;
    help.cthulhuOKButton = v.cthulhuOK->owner();
    help.cthulhuPanelCloseButton = cthulhu.panel.closeButton ? cthulhu.panel.closeButton->owner() : nullptr;
    BuildCthulhuHelp(v, root, help);
    // The hatched Cthulhu asks for his button, then for the switch: each press leads the
    // introduction on when it waits for that press (and does nothing otherwise). His button stands
    // where the help panel reaches down: it comes in front of the panel, so it can be pressed while
    // he asks for it.
    cthulhu.bottomButton->owner()->SetAsLastSibling();
    cthulhu.bottomButton->AddListener([h = &help] { h->CthulhuOKButtonClick(); });
    cthulhu.sacrificeToggle->AddListener([h = &help] { h->CthulhuOKButtonClick(); });
    return v;
}

}  // namespace app
