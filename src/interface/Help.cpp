#include "interface/Help.h"

#include "interface/UIManager.h"
#include "persistence/SaveLoad.h"
#include "platform/SceneHelpers.h"
#include "simulation/AnimalUnlock.h"
#include "simulation/BuyMultiplier.h"

using platform::Interactable;
using platform::Show;

Help::Help() {
    RegisterRoutine("HelpCloseRoutine", [this] { return HelpCloseRoutine(); });
    RegisterRoutine("HelpCommentTimer", [this] { return HelpCommentTimer(); });
    RegisterRoutine("HelpComments", [this] { return HelpComments(); });
    RegisterChoiceRoutines();
    RegisterStoryRoutines();
}

void Help::Start() {
    auto imageOf = [](Object o) { return o ? o->image() : nullptr; };
    entertainerImage = imageOf(entertainerImageObject);
    pettingZooImage = imageOf(pettingZooImageObject);
    drinkImage = imageOf(drinkImageObject);
    for (std::size_t i = 0; i < 19 && i < improvementImagesObject.size() && i < improvementImages.size(); ++i)
        improvementImages[i] = imageOf(improvementImagesObject[i]);
}

void Help::WelcomeScreenPlay() {
    welcomeScreenPanel->SetActive(false);
    Show(animalUnlock->animalPanel, 1, true);
    for (platform::Button* b : uiManager->bottomPanelButton) Interactable(b, true);
    Show(uiManager->achievementButtonObject, true);
    Show(uiManager->statsButtonObject, true);
    Show(buyMultiplier, !SaveLoad::bottomPanelLargeActive);
    Show(buyMultiplierLarge, SaveLoad::bottomPanelLargeActive);
}

void Help::ActivateLargeBuyMultiplier() {
    Show(buyMultiplier, false);
    Show(buyMultiplierLarge, true);
    BuyMultiplier::buyMultiplier = 1;
    if (buyMultiplierScript) {
        buyMultiplierScript->buttonValue = 1;
        buyMultiplierScript->BuyMultiplierButton();
    }
    StartRoutine("LargeBuyMultiplierComment");
}
