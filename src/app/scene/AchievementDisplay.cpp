/*
 * Assigns a sprite to the achievement slots, then builds the toast banner and the reward marker.
 * Each widget's pointer goes both into the returned view and into a field of Achievements, which
 * is how the game logic reaches what is drawn here. The image field has to be filled before
 * eventImage is copied from it and GetImages is called. The banner's listener keeps a reference to
 * the Achievements object, so that object must outlive the button.
 */
#include "app/scene/AchievementDisplay.h"

#include <memory>

#include "achievements/Achievements.h"
#include "app/scene/Drawing.h"
#include "platform/Animator.h"
#include "simulation/SpeciesTable.h"

namespace app {

namespace {

// A species' achievements show the species, each goal family its own sign.
void SetSlotPictures(Achievements& a) {
    // The three tiers of a species share one picture, so this makes 40 x 3 = 120 assignments; the
    // slot function alone decides where each lands.
    for (int k = 0; k < 40; ++k)
        for (int t = 0; t < 3; ++t)
            a.achievementSprite[static_cast<std::size_t>(Achievements::SpeciesAchievementSlot(k, t))] =
                kSpeciesTable[static_cast<std::size_t>(k)].picture;
    const char* familySprites[13] = {"emoji:💰", "emoji:🤝", "emoji:🐾", "emoji:⬆️", "emoji:🎡", "emoji:⚡", "emoji:⏳",
                                     "emoji:🥚", "emoji:🏷️", "emoji:🏛️", "emoji:🎟️", "emoji:🦄", "emoji:🦴"};
    // Families are matched to signs by position: family 2 gets the third sign in all seven of its
    // tiers, so reordering the list changes which goals show which sign.
    for (int f = 0; f < 13; ++f)
        for (int t = 0; t < 7; ++t)
            a.achievementSprite[static_cast<std::size_t>(Achievements::FamilyAchievementSlot(f, t))] = familySprites[f];
    a.mysteryAchievementSprite = {"emoji:🤖", "emoji:🌍", "emoji:🪲", "emoji:🏝️"};
    a.unknownAchievementSprite = "emoji:❓";
}

// The banner drops in from above the top of the screen and goes back up; it starts up there.
platform::Animator* ToastSlide(platform::ScreenObject* toast) {
    auto c = std::make_shared<platform::AnimatorController>();
    c->name = "IsHidden";
    c->parameter = "IsHidden";
    // Added to the banner's resting place while hidden: from y 640 it goes to 1340.
    c->hiddenOffset = {0.0f, 700.0f};
    platform::Animator* slide = toast->AddAnimator();
    // The name has to match the controller's parameter above. It is set before the controller is
    // attached, so the controller finds the banner already hidden.
    slide->SetBool("IsHidden", true);
    slide->SetController(c);
    return slide;
}

}  // namespace

AchievementDisplayView BuildAchievementDisplay(platform::ScreenObject& root, const TopBarView& topBar,
                                               Achievements& a) {
    SetSlotPictures(a);
    AchievementDisplayView v;
    v.toast = Box(&root, "AchievementDisplay", {0.0f, 640.0f}, {900.0f, 200.0f}, kPanel);
    a.achievementDisplayPanel = v.toast;
    a.achievementDisplay = ToastSlide(v.toast);
    // Tapping the banner dismisses it.
    v.dismissButton = v.toast->AddButton();
    v.dismissButton->AddListener([&a] { a.AchievementDisplayStopBegin(); });
    v.image = Box(v.toast, "AchievementImage", {-350.0f, 0.0f}, {150.0f, 150.0f}, kWhite);
    a.achievementImage = v.image;
    v.title = Label(v.toast, "Title", {90.0f, 45.0f}, {680.0f, 70.0f}, "", 42.0f);
    a.achievementTitleDisplay = v.title;
    v.description = Label(v.toast, "Description", {90.0f, -35.0f}, {680.0f, 90.0f}, "", 34.0f);
    a.achievementDescriptionDisplay = v.description;
    v.toast->SetActive(false);
    // Copies the pointer, so both fields name the same image object; a later change of
    // achievementImage would not carry over.
    a.eventImage = a.achievementImage;
    a.GetImages();

    // Between the cash and the currencies, clear of the widest figures of both.
    v.rewardIcon =
        Icon(topBar.bar, "AchievementAvailableIcon", {115.0f, 0.0f}, {60.0f, 60.0f}, "emoji:🎁")->owner();
    a.achievementAvailableIcon = v.rewardIcon;
    v.rewardIcon->SetActive(false);
    return v;
}

}  // namespace app
