#pragma once
// The sliding panels the game shows by itself, whose contents come with their own features: the
// free gift, the ad gift, the daily gift, the achievement reward and the animal donation. Each
// shows its heading; its close button slides it away.
#include <string>

#include "app/scene/BottomPanels.h"
#include "app/scene/ViewReferences.h"

class UIManager;

namespace app {

struct GiftPanelsView {
    PanelView freeGift;
    PanelView freeGiftAd;
    PanelView dailyGift;
    PanelView achievementReward;
    PanelView animalDonation;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        auto in = [&visit](const char* view) {
            return [&visit, view](const std::string& n, const void* p) { visit(std::string(view) + "." + n, p); };
        };
        freeGift.ForEachReference(in("freeGift"));
        freeGiftAd.ForEachReference(in("freeGiftAd"));
        dailyGift.ForEachReference(in("dailyGift"));
        achievementReward.ForEachReference(in("achievementReward"));
        animalDonation.ForEachReference(in("animalDonation"));
    }
};

GiftPanelsView BuildGiftPanels(platform::ScreenObject& root, UIManager& uiManager);

}  // namespace app
