#pragma once
// The two signs the bottom bar opens before what they sell is bought: the open-zoo sign and the
// trading-post sign, each a small panel with its buy button, and the click-off overlay behind them
// that closes the open one when the player taps beside it.
#include <string>

#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"

class Trader;
class UIManager;

namespace app {

struct OpenZooSignView {
    platform::ScreenObject* sign = nullptr;  // the sign's root; it carries the open-zoo component
    platform::Button* openButton = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("sign", sign);
        visit("openButton", openButton);
    }
};

struct TradingPostSignView {
    platform::ScreenObject* sign = nullptr;
    platform::Button* buyButton = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("sign", sign);
        visit("buyButton", buyButton);
    }
};

struct SignsView {
    platform::Button* clickOff = nullptr;
    OpenZooSignView openZoo;
    TradingPostSignView tradingPost;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("clickOff", clickOff);
        openZoo.ForEachReference([&visit](const std::string& n, const void* p) { visit("openZoo." + n, p); });
        tradingPost.ForEachReference([&visit](const std::string& n, const void* p) { visit("tradingPost." + n, p); });
    }
};

// The open-zoo sign's button is bound to the open-zoo component once the scene has made it.
SignsView BuildSigns(platform::ScreenObject& root, UIManager& uiManager, Trader& trader);

}  // namespace app
