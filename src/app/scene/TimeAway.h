#pragma once
// Time away: the welcome-back panel with what the zoo earned meanwhile, and the cheat mark shown
// when the clock went backwards.
#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class GameTime;
class UIManager;

namespace app {

struct TimeAwayView {
    platform::ScreenObject* welcomeBackPanel = nullptr;
    platform::Text* welcomeBackTimeText = nullptr;
    platform::Text* welcomeBackIncomeText = nullptr;
    platform::Text* welcomeBackCapText = nullptr;
    platform::Button* welcomeBackButton = nullptr;
    platform::ScreenObject* cheatNotice = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("welcomeBackPanel", welcomeBackPanel);
        visit("welcomeBackTimeText", welcomeBackTimeText);
        visit("welcomeBackIncomeText", welcomeBackIncomeText);
        visit("welcomeBackCapText", welcomeBackCapText);
        visit("welcomeBackButton", welcomeBackButton);
        visit("cheatNotice", cheatNotice);
    }
};

TimeAwayView BuildTimeAway(platform::ScreenObject& root, GameTime& gameTime, UIManager& uiManager);

}  // namespace app
