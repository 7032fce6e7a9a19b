// The panels' slides, their switch-off routines and the rare-animal burst.
#include <cmath>

#include "interface/UIManager.h"
#include "platform/SceneHelpers.h"
#include "progression/Events.h"

using platform::Show;

// One panel's slide: its animator and root, the parameter, whether sliding in also switches the
// root on, and the routine that switches the root off once the slide-out has had its delay.
struct UIManagerSlide {
    // Pointers to members rather than to objects, so the constants below need no UIManager
    // instance; each is resolved with this->* when a slide runs.
    platform::Animator* UIManager::*animator;
    platform::ScreenObject* UIManager::*root;
    // The animator's bool is true while the panel is hidden. The name differs from panel to panel.
    const char* parameter;
    // When false, SlideIn leaves the root as it finds it, so a root that SwitchOff has turned off
    // stays off until something else shows it.
    bool rootOnWithSlideIn;
    // This name is the key under which the routine is registered, started and stopped, so it has
    // to be unique among the slides.
    const char* switchOff;
    float delay;
};

namespace {

using Slide = UIManagerSlide;
using U = UIManager;

const Slide kImprovement{&U::improvementPanel, &U::improvementPanel1, "PanelIsHidden", false,
                         "DeactivateImprovementPanel", 0.5f};
const Slide kOpenZoo{&U::openZooPanel, &U::openZooPanel1, "PanelIsHidden2", false, "DeactivateOpenZooPanel", 0.5f};
const Slide kSettings{&U::settingsPanel, &U::settingsPanel1, "PanelIsHidden", false, "DeactivateSettingsPanel", 0.5f};
const Slide kBoosts{&U::boostsPanel, &U::boostsPanel1, "PanelIsHidden", false, "DeactivateBoostsPanel", 0.5f};
const Slide kOpenTradingPost{&U::openTradingPostPanel, &U::openTradingPostPanel1, "PanelIsHidden2", false,
                             "DeactivateOpenTradingPostPanel", 0.5f};
const Slide kTradingPost{&U::tradingPostPanel, &U::tradingPostPanel1, "TradingPostIsHidden", false,
                         "DeactivateTradingPostPanel", 0.5f};
const Slide kFreeGift{&U::freeGiftPanel, &U::freeGiftPanel1, "PanelIsHidden2", true, "DeactivateFreeGiftPanel", 0.5f};
const Slide kIdle{&U::idlePanel, &U::idlePanel1, "PanelIsHidden2", false, "DeactivateIdlePanel", 0.5f};
const Slide kWelcome{&U::welcomePanel, &U::welcomePanel1, "slideFromBottomIsHidden", false, "DeactivateWelcomePanel",
                     0.5f};
const Slide kStats{&U::statsPanel, &U::statsPanel1, "PanelIsHidden", false, "DeactivateStatsPanel", 0.5f};
// SwitchOff recognises this slide by its address, so a copy of it would miss the ad-gift step.
const Slide kFreeGiftAd{&U::freeGiftAdPanel, &U::freeGiftAdPanel1, "PanelIsHidden2", false,
                        "DeactivateFreeGiftAdPanel", 0.5f};
const Slide kDailyGift{&U::dailyGiftPanel, &U::dailyGiftPanel1, "PanelIsHidden2", false, "DeactivateDailyGiftPanel",
                       0.5f};
const Slide kHelp{&U::helpPanel, &U::helpPanel1, "HelpIsHidden", true, "DeactivateHelpPanel", 0.5f};
const Slide kAchievement{&U::achievementPanel, &U::achievementPanel1, "PanelIsHidden", true,
                         "DeactivateAchievementPanel", 0.5f};
const Slide kAchievementReward{&U::achievementRewardPanel, &U::achievementRewardPanel1, "PanelIsHidden2", true,
                               "DeactivateAchievementRewardPanel", 0.15f};
const Slide kAnimalDonation{&U::animalDonationPanel, &U::animalDonationPanel1, "PanelIsHidden", true,
                            "DeactivateAnimalDonationPanel", 0.4f};
const Slide kAnimalSummary{&U::animalSummaryPanel, &U::animalSummaryPanel1, "PanelIsHidden", true,
                           "DeactivateAnimalSummaryPanel", 0.4f};
const Slide kPermanentUpgrade{&U::permUpgradePanel, &U::permUpgradePanel1, "PanelIsHidden", true,
                              "DeactivatePermanentUpgradePanel", 0.4f};
const Slide kUpgrade{&U::upgradePanel, &U::upgradePanel1, "isHidden", true, "DeactivateObject", 0.25f};

// Registration walks this list, so a new slide must be added here as well, or its switch-off name
// gets no routine.
const Slide* const kSlides[] = {&kImprovement,  &kOpenZoo,    &kSettings,   &kBoosts,         &kOpenTradingPost,
                                &kTradingPost,  &kFreeGift,   &kIdle,       &kWelcome,        &kStats,
                                &kFreeGiftAd,   &kDailyGift,  &kHelp,       &kAchievement,    &kAchievementReward,
                                &kAnimalDonation, &kAnimalSummary, &kPermanentUpgrade, &kUpgrade};
}  // namespace

// The lambda keeps the pointer s by value. It stays valid because it points to a namespace-scope
// constant, not to the loop's own variable.
void UIManager::RegisterSwitchOffRoutines() {
    for (const Slide* s : kSlides) RegisterRoutine(s->switchOff, [this, s] { return SwitchOff(*s); });
}

void UIManager::SlideIn(const Slide& s) {
    // A pending switch-off of an earlier slide-out must not hide the panel sliding in now.
    StopRoutine(s.switchOff);
    if (s.rootOnWithSlideIn) Show(this->*s.root, true);
    if (platform::Animator* a = this->*s.animator) a->SetBool(s.parameter, false);
}

// The root stays on while the animator plays the slide-out; only the routine started here turns it
// off, after the slide's delay. A SlideIn before then cancels it.
void UIManager::SlideOut(const Slide& s) {
    if (platform::Animator* a = this->*s.animator) a->SetBool(s.parameter, true);
    StartRoutine(s.switchOff);
}

// The coroutine holds s by reference across the wait, so the slide must outlive it. The constants
// above do; a temporary would dangle.
platform::Routine UIManager::SwitchOff(const Slide& s) {
    co_await platform::Wait(s.delay);
    // The ad-gift panel goes back to its watch state once it has slid away.
    if (&s == &kFreeGiftAd) events->freeGiftAdSignChangeBackToNormal();
    Show(this->*s.root, false);
}

// In these pairs False slides a panel in and True slides it out, after the value given to its
// hidden parameter. The number picks the panel.
void UIManager::panelIsHiddenFalse() { SlideIn(kImprovement); }
void UIManager::panelIsHiddenTrue() { SlideOut(kImprovement); }
void UIManager::panelIsHiddenFalse1() { SlideIn(kOpenZoo); }
void UIManager::panelIsHiddenTrue1() { SlideOut(kOpenZoo); }
void UIManager::panelIsHiddenFalse2() { SlideIn(kSettings); }
void UIManager::panelIsHiddenTrue2() { SlideOut(kSettings); }
void UIManager::panelIsHiddenFalse3() { SlideIn(kBoosts); }
void UIManager::panelIsHiddenTrue3() { SlideOut(kBoosts); }
void UIManager::panelIsHiddenFalse4() { SlideIn(kOpenTradingPost); }
void UIManager::panelIsHiddenTrue4() { SlideOut(kOpenTradingPost); }
void UIManager::panelIsHiddenFalse5() { SlideIn(kTradingPost); }
void UIManager::panelIsHiddenTrue5() { SlideOut(kTradingPost); }
void UIManager::panelIsHiddenFalse6() { SlideIn(kFreeGift); }
void UIManager::panelIsHiddenTrue6() { SlideOut(kFreeGift); }

// The idle panel comes in late: the pending switch-off is cancelled at once, but the animator is
// told to show only after IdlePanelShow's wait.
void UIManager::panelIsHiddenFalse7() {
    StopRoutine(kIdle.switchOff);
    StartRoutine("IdlePanelShow");
}

// The delayed show is cancelled first. If the panel were closed 0.2 after opening, the root would
// go off at 0.7 and the show would still clear the hidden parameter at 1.0.
void UIManager::panelIsHiddenTrue7() {
    StopRoutine("IdlePanelShow");
    SlideOut(kIdle);
}

platform::Routine UIManager::IdlePanelShow() {
    co_await platform::Wait(1.0f);
    // Sets the parameter directly instead of through SlideIn, since panelIsHiddenFalse7 has
    // already stopped the switch-off and kIdle leaves its root alone.
    if (idlePanel) idlePanel->SetBool(kIdle.parameter, false);
}

void UIManager::panelIsHiddenFalse8() { SlideIn(kWelcome); }
void UIManager::panelIsHiddenTrue8() { SlideOut(kWelcome); }
void UIManager::panelIsHiddenFalse9() { SlideIn(kStats); }
void UIManager::panelIsHiddenTrue9() { SlideOut(kStats); }
void UIManager::panelIsHiddenFalse10() { SlideIn(kFreeGiftAd); }
void UIManager::panelIsHiddenTrue10() { SlideOut(kFreeGiftAd); }
void UIManager::panelIsHiddenFalse11() { SlideIn(kDailyGift); }
void UIManager::panelIsHiddenTrue11() { SlideOut(kDailyGift); }
void UIManager::panelIsHiddenFalse12() { SlideIn(kHelp); }
void UIManager::panelIsHiddenTrue12() { SlideOut(kHelp); }
void UIManager::panelIsHiddenFalse13() { SlideIn(kAchievement); }
void UIManager::panelIsHiddenTrue13() { SlideOut(kAchievement); }
void UIManager::panelIsHiddenFalse14() { SlideIn(kAchievementReward); }
void UIManager::panelIsHiddenTrue14() { SlideOut(kAchievementReward); }
void UIManager::panelIsHiddenFalse16() { SlideIn(kAnimalDonation); }
void UIManager::panelIsHiddenTrue16() { SlideOut(kAnimalDonation); }
void UIManager::panelIsHiddenFalse17() { SlideIn(kAnimalSummary); }
void UIManager::panelIsHiddenTrue17() { SlideOut(kAnimalSummary); }
void UIManager::panelIsHiddenFalse18() { SlideIn(kPermanentUpgrade); }
void UIManager::panelIsHiddenTrue18() { SlideOut(kPermanentUpgrade); }

void UIManager::IsHiddenFalse() {
    upgradesOpen = true;
    SlideIn(kUpgrade);
}

void UIManager::IsHiddenTrue() {
    upgradesOpen = false;
    SlideOut(kUpgrade);
}

// Stopping first keeps a repeated call from running two loops, which would turn the burst at twice
// the speed.
void UIManager::StartBurstAnimation() {
    StopRoutine("BurstAnimation");
    StartRoutine("BurstAnimation");
}

// The angle is kept in the transform, so the burst stops where it is and a later start carries on
// from there.
void UIManager::StopBurstAnimation() { StopRoutine("BurstAnimation"); }

// Never ends by itself, only through StopRoutine. At one degree per step, a full turn takes 360
// waits of 0.016, about 5.8 in all.
platform::Routine UIManager::BurstAnimation() {
    const platform::Wait step{0.016f};
    for (;;) {
        if (burstTransform) {
            float& z = burstTransform->localEulerAngles.z;
            // Wraps the angle so that it does not grow without end: 359 plus 1 becomes 0.
            z = std::fmod(z + 1.0f, 360.0f);
        }
        // Waits even when there is no transform; inside the if, a null one would leave the loop
        // spinning without ever yielding.
        co_await step;
    }
}
