#pragma once
// What the three gift panels hold: the free gift's amount with its gem layout and claim button, the
// ad gift's heading, amount, gem layout, watch and decline buttons and its two claim buttons (cash
// and gems), and the daily gift's claim button.
#include <string>

#include "app/scene/GiftPanels.h"
#include "platform/Button.h"
#include "platform/Text.h"

class Events;
class UIManager;

namespace app {

struct GiftClaimsView {
    platform::Button* freeGiftClaim = nullptr;
    platform::Button* adWatchYes = nullptr;
    platform::Button* adWatchNo = nullptr;
    platform::Button* adGemClaim = nullptr;
    platform::Button* adCashClaim = nullptr;
    platform::Button* dailyGiftClaim = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("freeGiftClaim", freeGiftClaim);
        visit("adWatchYes", adWatchYes);
        visit("adWatchNo", adWatchNo);
        visit("adGemClaim", adGemClaim);
        visit("adCashClaim", adCashClaim);
        visit("dailyGiftClaim", dailyGiftClaim);
    }
};

GiftClaimsView BuildGiftClaims(const GiftPanelsView& panels, Events& events, UIManager& uiManager);

}  // namespace app
