#pragma once
// The trading post's contents, inside the panel the bottom bar opens: three trade slots one under
// the other. A slot shows the asked species' picture and name, its owned and asked counts, the
// take-cash and take-gems buttons with their rewards and a cancel button; during a cooldown a
// cover with the time left stands in its place. Slots 2 and 3 carry their unlock offers over them
// (slot 3's area shows once slot 2 is unlocked). The trade-available icon sits on the bottom bar's
// trading-post button.
#include <array>
#include <string>

#include "app/scene/PanelKit.h"
#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class AnimalUpgradeSelector;
class Trader;

namespace app {

struct TradeSlotView {
    platform::ScreenObject* trade = nullptr;  // the slot's trade panel
    platform::ScreenObject* cover = nullptr;  // shown in its place during a cooldown
    platform::Image* picture = nullptr;
    platform::Text* name = nullptr;
    platform::Text* owned = nullptr;
    platform::Text* asked = nullptr;
    platform::Button* cashButton = nullptr;
    platform::Text* cashReward = nullptr;
    platform::Button* gemButton = nullptr;
    platform::Text* gemReward = nullptr;
    platform::Button* cancelButton = nullptr;
    platform::Text* timeRemaining = nullptr;          // on the cover
    AnimalUpgradeSelector* selector = nullptr;        // tells the cancel which slot it is

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("trade", trade);
        visit("cover", cover);
        visit("picture", picture);
        visit("name", name);
        visit("owned", owned);
        visit("asked", asked);
        visit("cashButton", cashButton);
        visit("cashReward", cashReward);
        visit("gemButton", gemButton);
        visit("gemReward", gemReward);
        visit("cancelButton", cancelButton);
        visit("timeRemaining", timeRemaining);
        visit("selector", selector);
    }
};

struct TradingPostPanelView {
    platform::ScreenObject* panel = nullptr;
    std::array<TradeSlotView, 3> slots{};
    platform::ScreenObject* unlock2 = nullptr;
    platform::Button* unlock2Button = nullptr;
    platform::ScreenObject* unlock3 = nullptr;
    platform::Button* unlock3Button = nullptr;
    platform::ScreenObject* iconBlack = nullptr;   // no trade can be fulfilled
    platform::ScreenObject* iconOrange = nullptr;  // one can

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("panel", panel);
        for (std::size_t k = 0; k < slots.size(); ++k)
            slots[k].ForEachReference([&visit, k](const std::string& n, const void* p) {
                visit("slots[" + std::to_string(k) + "]." + n, p);
            });
        visit("unlock2", unlock2);
        visit("unlock2Button", unlock2Button);
        visit("unlock3", unlock3);
        visit("unlock3Button", unlock3Button);
        visit("iconBlack", iconBlack);
        visit("iconOrange", iconOrange);
    }
};

// Fills the trading-post panel that the bottom panels made and hands the trading post its labels,
// buttons, slots and icons.
TradingPostPanelView BuildTradingPostPanel(platform::Engine& engine, const PanelView& panel,
                                           platform::Button& tradingPostButton, Trader& trader);

}  // namespace app
