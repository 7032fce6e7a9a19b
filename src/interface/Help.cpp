#include "interface/Help.h"

#include "interface/UIManager.h"
#include "simulation/AnimalUnlock.h"

void Help::WelcomeScreenPlay() {
    welcomeScreenPanel->SetActive(false);
    if (animalUnlock->animalPanel.size() > 1) animalUnlock->animalPanel[1]->SetActive(true);
    for (platform::Button* b : uiManager->bottomPanelButton)
        if (b) b->interactable = true;
    if (uiManager->achievementButtonObject) uiManager->achievementButtonObject->SetActive(true);
    if (uiManager->statsButtonObject) uiManager->statsButtonObject->SetActive(true);
}
