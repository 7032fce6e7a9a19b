// The monkey apocalypse: the bananas on improvement icons 0 to 18, the robot monkey's three
// remarks while it lasts, its end once the chip (improvement 21) is built, which hands over to
// the side-game's introduction, and the story's return to its start at a zoo sale or a new game.
#include <array>
#include <string>

#include "interface/Help.h"
#include "platform/SceneHelpers.h"
#include "simulation/Stats.h"

using platform::Interactable;
using platform::Show;
using platform::Write;

namespace {

constexpr float kLockPoll = 2.0f;
constexpr float kFirstLook = 8.0f;
constexpr float kLookPause = 30.0f;   // then 8 s more: a look every 38 s
constexpr float kRemarkLead = 1.0f;
constexpr float kEndLead = 3.0f;
constexpr float kSlideOutWait = 1.0f;
constexpr int kBananaIcons = 19;

struct ApocalypseRemark {
    bool Help::*shown;
    bool Help::*after;  // the remark that must have come first; null: none
    double minutes;     // after the apocalypse began
    float seconds;
    const char* text;
};

constexpr std::array<ApocalypseRemark, 3> kApocalypseRemarks = {{
    {&Help::roboComment1Shown, nullptr, 5.0, 8.0f,
     "Our zoo is running at near maximum efficiency. The more money we pull from these humans, the more bananas I "
     "can obtain!"},
    {&Help::roboComment2Shown, &Help::roboComment1Shown, 15.0, 9.0f,
     "I bet you if I put humans in an exhibit, they would be the most popular attraction at the zoo. \n\nThey would "
     "have to appear to be in their natural habitat though, so I should give them a reclining chair and a large "
     "slurpy"},
    {&Help::roboComment3Shown, &Help::roboComment2Shown, 30.0, 8.0f,
     "I have almost finished furnishing the new human exhibit. I should install a TV too, what show is popular for "
     "humans? \n\nOh, I'll just put on Who Wants to Be A Billionaire"},
}};

bool Due(const ApocalypseRemark& r, const Help& help) {
    return platform::DateTime::Now() > help.roboMonkeyTime1.AddMinutes(r.minutes) && !(help.*r.shown) &&
           (!r.after || help.*r.after);
}

}  // namespace

void Help::MonkeyApocalypseCommentsStart() { StartRoutine("MonkeyApocalypseComments"); }
void Help::MonkeyApocalypseCommentsStop() { StopRoutine("MonkeyApocalypseComments"); }
void Help::MonkeyApocalypseEndStart() { StartRoutine("MonkeyApocalypseEnd"); }

void Help::SetImprovementIcons(const std::vector<Picture>& pictures) {
    for (std::size_t k = 0; k < kBananaIcons && k < improvementImages.size() && k < pictures.size(); ++k)
        if (improvementImages[k]) improvementImages[k]->sprite = pictures[k];
}

void Help::MonkeyApocalypseReplaceImprovementIconsWithBananas() {
    SetImprovementIcons(std::vector<Picture>(kBananaIcons, banana));
}

void Help::MonkeyApocalypseOnLoad() { MonkeyApocalypseReplaceImprovementIconsWithBananas(); }

void Help::MonkeyApocalypseImprovementPanelReset() {
    if (monkeyApocalypse) SetImprovementIcons(originalImprovementSprites);
}

// Whatever act the story was in, nothing of it goes on in the next zoo: no step waits for the
// lock or the clock, no OK button leads anywhere, and neither the robot monkey nor the cage stays.
// Caged, Zoe already sees bananas before the apocalypse begins: they go too.
void Help::RobotMonkeyStoryStop() {
    if (roboMonkeyBool10) SetImprovementIcons(originalImprovementSprites);
    for (const char* name : {"RobotMonkey1", "RobotMonkey5", "RobotMonkeyTimeFunction1", "RobotMonkey6", "RobotMonkey8",
                             "RobotMonkey11", "RobotMonkey12", "MonkeyApocalypseEnd", "MonkeyApocalypseEnd4"})
        StopRoutine(name);
    for (bool* step : {&roboMonkeyBool1, &roboMonkeyBool2, &roboMonkeyBool3, &roboMonkeyBool4, &roboMonkeyBool5,
                       &roboMonkeyBool6, &roboMonkeyBool7, &roboMonkeyBool8, &roboMonkeyBool9, &roboMonkeyBool10,
                       &roboMonkeyBool11, &roboMonkeyBool12, &roboMonkeyBool13})
        *step = false;
    for (Object o : {roboMonkey, zoeCaged, roboMonkeyButtonOK, roboMonkeyButtonOK2, roboMonkeyButtonOK3,
                     roboMonkeyButtonOK4})
        Show(o, false);
}

// ----- The robot monkey's remarks; they do not ask the comments switch -----

platform::Routine Help::MonkeyApocalypseComments() {
    co_await platform::Wait(kFirstLook);
    for (;;) {
        for (const ApocalypseRemark& r : kApocalypseRemarks) {
            if (!Due(r, *this)) continue;
            while (helpActive) co_await platform::Wait(kLockPoll);
            helpActive = true;
            co_await platform::Wait(kRemarkLead);
            ShowRoboMonkey(roboMonkeyBad);
            Show(zoeNormal, false);
            Show(textBox12, true);
            SlideHelpPanelIn();
            this->*r.shown = true;
            Write(helpDisplayLarge, r.text);
            co_await platform::Wait(r.seconds);
            SlideHelpPanelOut();
            co_await platform::Wait(kSlideOutWait);
            Show(roboMonkey, false);
            Show(zoeNormal, true);
            Show(textBox12, false);
            helpActive = false;
        }
        if (roboComment1Shown && roboComment2Shown && roboComment3Shown) co_return;
        co_await platform::Wait(kLookPause);
        co_await platform::Wait(kFirstLook);
    }
}

// ----- Act 3: the chip -----

platform::Routine Help::MonkeyApocalypseEnd() {
    roboMonkeyPart3 = true;
    while (helpActive) co_await platform::Wait(kLockPoll);
    helpActive = true;
    co_await platform::Wait(kEndLead);

    OpenStoryBox();
    roboMonkeyBool11 = true;
    SlideHelpPanelIn();
    ShowRoboMonkey(roboMonkeyBad);
    Show(roboMonkeyButtonOK4, true);
    Write(helpDisplayLarge,
          "You say this chip will upgrade RoboMonkey 4000 to RoboMonkey 5000?? Excellent! \n\nPerhaps this will give "
          "me the power to create my own bananas!");
}

void Help::MonkeyApocalypseEnd2() {
    roboMonkeyBool11 = false;
    roboMonkeyBool12 = true;
    Show(roboMonkeyButtonOK4, false);
    Show(roboMonkeyButtonOK, true);
    if (roboMonkeyDialogueImage) roboMonkeyDialogueImage->sprite = roboMonkeyGood;
    Write(helpDisplayLarge,
          "YES, I feel the surge of power! Soon I will craft my very own banan.... AGHHHHHHhhhhhhh. \n\nOoooh ooooh "
          "ahhh ahhh!");
}

void Help::MonkeyApocalypseEnd3() {
    roboMonkeyBool12 = false;
    roboMonkeyBool13 = true;
    Show(roboMonkey, false);
    Show(zoeHappy, true);
    Write(helpDisplayLarge,
          "I'm glad that's over with. Thanks for freeing me. \n\nI will be putting RoboMonkey 1000 on janitor duty "
          "now that he appears loyal. Just glad this didn't turn out to be a full monkey apocalypse");
}

// The remarks not yet shown still come at their times after the end.
platform::Routine Help::MonkeyApocalypseEnd4() {
    roboMonkeyBool13 = false;
    SlideHelpPanelOut();
    Show(roboMonkeyButtonOK, false);
    co_await platform::Wait(kSlideOutWait);

    Interactable(textBox12Button, true);
    Show(zoeHappy, false);
    Show(zoeNormal, true);
    helpActive = false;
    Show(textBox12, false);
    roboMonkeyPart3 = false;
    monkeyApocalypse = false;
    HelpCommentTimerStopper();
    HelpCommentTimerStart();
    StopRoutine("RobotMonkeyTimeFunction1");
    if (stats && !stats->cthulhuActive) StartRoutine("Cthulhu1");
    SetImprovementIcons(originalImprovementSprites);
}
