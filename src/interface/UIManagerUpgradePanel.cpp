// The per-species upgrade panel's slides: it opens over whatever is open, and its root switches
// off once its slide-out has had time to finish.
#include "interface/AudioUnit.h"
#include "interface/UIManager.h"
#include "platform/Routine.h"
#include "simulation/UpgradeManager2.h"

namespace {

constexpr float kUpgradePanelSwitchOff = 0.25f;

platform::Routine SwitchOffAfter(platform::ScreenObject* root, float seconds) {
    co_await platform::Wait{seconds};
    if (root) root->SetActive(false);
}

}  // namespace

void UIManager::IsHiddenFalse() {
    upgradesOpen = true;
    StopRoutine("DeactivateObject");
    if (upgradePanel1) upgradePanel1->SetActive(true);
    if (upgradePanel) upgradePanel->SetBool("isHidden", false);
}

void UIManager::IsHiddenTrue() {
    upgradesOpen = false;
    if (upgradePanel) upgradePanel->SetBool("isHidden", true);
    StartRoutine("DeactivateObject", SwitchOffAfter(upgradePanel1, kUpgradePanelSwitchOff));
}

void UIManager::UpgradeManagerClose() {
    IsHiddenTrue();
    upgradeManager2->UpdateUpgradePanelStop();
    audioUnit->playClip2();
}
