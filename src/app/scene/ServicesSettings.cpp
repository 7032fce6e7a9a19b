/*
 * Adds the service controls to panels that already exist and binds them to SaveLoad, UIUpdates and
 * Achievements. The battery saver goes on the settings panel, the sign-in and achievements buttons
 * on the game-services sub-panel, and the two beta panels directly under the root.
 * BuildSettingsPanel must therefore have run first. SaveLoad receives the mark, the status, the
 * sign-in caption and the beta panels.
 */
#include "app/scene/ServicesSettings.h"

#include "achievements/Achievements.h"
#include "app/scene/Drawing.h"
#include "persistence/SaveLoad.h"
#include "simulation/UIUpdates.h"

namespace app {

using platform::ScreenObject;
using platform::Text;

namespace {

void BuildBatterySaver(ServicesSettingsView& v, ScreenObject* settings, SaveLoad& saveLoad, UIUpdates& uiUpdates) {
    // The empty caption leaves room for the parts added below: the tick box spans -280 to -210 and
    // the text -180 to 290 on a button that reaches from -300 to 300.
    v.batterySaverButton = MakeButton(settings, "BatterySaverButton", {0.0f, -340.0f}, {600.0f, 110.0f}, "", kDetail);
    // One control, two switches: the frame rate and the decorative animations.
    v.batterySaverButton->AddListener([s = &saveLoad, u = &uiUpdates] {
        // Neither call is told a new state, and the listener leaves the tick alone.
        s->ChangeFrameRate();
        u->AnimationEnableDisable();
    });
    ScreenObject* box = Box(v.batterySaverButton->owner(), "Box", {-245.0f, 0.0f}, {70.0f, 70.0f}, kWhite);
    v.batterySaverMark = Icon(box, "Mark", {0.0f, 0.0f}, {62.0f, 62.0f}, "emoji:✅")->owner();
    // The tick starts hidden. SaveLoad gets this object as its batterySaverToggle, although it is
    // a plain picture and not a Toggle.
    v.batterySaverMark->SetActive(false);
    Label(v.batterySaverButton->owner(), "Caption", {55.0f, 0.0f}, {470.0f, 110.0f}, "Battery saver (30 fps)", 38.0f,
          Text::Align::Left);
    saveLoad.batterySaverToggle = v.batterySaverMark;
}

void BuildGameServices(ServicesSettingsView& v, ScreenObject* subPanel, SaveLoad& saveLoad, Achievements& achievements) {
    v.authStatus = Label(subPanel, "AuthStatus", {0.0f, 300.0f}, {900.0f, 90.0f}, "Not signed in", 40.0f);
    v.signInButton = MakeButton(subPanel, "SignInButton", {0.0f, 130.0f}, {600.0f, 120.0f}, "", kGreen);
    v.signInButton->AddListener([s = &saveLoad] { s->GooglePlayManualSignIn(); });
    // A separate label instead of the button's own caption, so that SaveLoad can hold its Text and
    // change the wording.
    v.signInButtonText = Label(v.signInButton->owner(), "Caption", {0.0f, 0.0f}, {600.0f, 120.0f}, "Sign In", 44.0f,
                               Text::Align::Center, kWhite);
    v.achievementsButton =
        MakeButton(subPanel, "AchievementsButton", {0.0f, -40.0f}, {600.0f, 120.0f}, "Achievements", kOrange, 44.0f);
    // Starts unusable, in step with the "Not signed in" status above.
    v.achievementsButton->interactable = false;
    v.achievementsButton->AddListener([a = &achievements] { a->ShowAchievements(); });
    saveLoad.authStatus = v.authStatus;
    saveLoad.signInButtonText = v.signInButtonText;
}

void BuildBetaReward(ServicesSettingsView& v, ScreenObject& root, SaveLoad& saveLoad) {
    v.betaRewardPanel = MessagePanel(&root, "BetaRewardPanel", "Thank you for testing Pellbrook! Here are 50 gems.");
    v.betaRewardClaimButton = MessageButton(v.betaRewardPanel, "Claim", "Claim", -150.0f);
    v.betaRewardClaimButton->AddListener([s = &saveLoad] { s->BetaRewardClaim(); });
    v.betaRatePanel = MessagePanel(&root, "BetaRatePanel", "Enjoying Pellbrook? Please rate it on its store page.");
    v.betaReviewButton = MessageButton(v.betaRatePanel, "Rate", "Rate", -100.0f);
    // Rate calls SaveLoad and does not hide the panel here, while Later only hides it.
    v.betaReviewButton->AddListener([s = &saveLoad] { s->BetaReviewFunction(); });
    v.betaRateLaterButton = MessageButton(v.betaRatePanel, "Later", "Later", -200.0f);
    v.betaRateLaterButton->AddListener([p = v.betaRatePanel] { p->SetActive(false); });
    saveLoad.betaRewardPanel = v.betaRewardPanel;
    saveLoad.betaRatePanel = v.betaRatePanel;
}

}  // namespace

ServicesSettingsView BuildServicesSettings(ScreenObject& root, const SettingsPanelView& settings, SaveLoad& saveLoad,
                                           UIUpdates& uiUpdates, Achievements& achievements) {
    ServicesSettingsView v;
    // This adds a control to the settings panel after its sub-panels were made, so it would lie in
    // front of them. KeepSettingsSubPanelsInFront has to run afterwards.
    BuildBatterySaver(v, settings.settings.panel, saveLoad, uiUpdates);
    // Index 4 is the game-services entry of the settings' sub-panels; reordering that table would
    // put these controls on another panel.
    BuildGameServices(v, settings.subPanels[4].panel, saveLoad, achievements);
    BuildBetaReward(v, root, saveLoad);
    return v;
}

}  // namespace app
