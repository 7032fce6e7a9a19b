#pragma once
// The bottom bar: the back control and the panel toggles (animal summary, improvements or the
// open-zoo sign, boosts, rare animals, the trading post or its sign, achievements, statistics,
// settings). A toggle's picture is tinted orange while its panel is open.
#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"

class UIManager;
class UIUpdates;

namespace app {

struct BottomBarView {
    platform::ScreenObject* bar = nullptr;
    platform::Button* backButton = nullptr;
    platform::Button* animalSummaryButton = nullptr;
    platform::Button* improvementsButton = nullptr;      // once the zoo is open
    platform::Button* improvementsSignButton = nullptr;  // the open-zoo sign, while the zoo is closed
    platform::Button* boostsButton = nullptr;
    platform::Button* rareAnimalsButton = nullptr;
    platform::Button* tradingPostButton = nullptr;       // once the post is bought
    platform::Button* tradingPostSignButton = nullptr;   // the post's sign, before
    platform::Button* achievementsButton = nullptr;
    platform::Button* statsButton = nullptr;
    platform::Button* settingsButton = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("bar", bar);
        visit("backButton", backButton);
        visit("animalSummaryButton", animalSummaryButton);
        visit("improvementsButton", improvementsButton);
        visit("improvementsSignButton", improvementsSignButton);
        visit("boostsButton", boostsButton);
        visit("rareAnimalsButton", rareAnimalsButton);
        visit("tradingPostButton", tradingPostButton);
        visit("tradingPostSignButton", tradingPostSignButton);
        visit("achievementsButton", achievementsButton);
        visit("statsButton", statsButton);
        visit("settingsButton", settingsButton);
    }
};

// Fills the panel navigation's bottom-bar arrays (in their index order) and its achievement and
// statistics button objects.
BottomBarView BuildBottomBar(platform::ScreenObject& root, UIManager& uiManager, UIUpdates& uiUpdates);

}  // namespace app
