#pragma once
// The panels shown over the others at once, without a slide, whose contents come with their own
// features: the species detail with its skin unlock confirmation, not enough gems, the biome
// statues, the rare-animal pick, and the five challenge panels. Each shows its heading and closes
// with its own button.
#include <string>

#include "app/scene/BottomPanels.h"
#include "app/scene/ViewReferences.h"
#include "platform/Text.h"

class AudioUnit;
class UIManager;

namespace app {

struct OverlaysView {
    PanelView animalDetail;
    PanelView speciesUnlock;
    platform::Text* speciesUnlockCostText = nullptr;
    PanelView notEnoughGems;
    PanelView statue;
    PanelView pickRareAnimal;
    PanelView challengeStart;
    PanelView challengeStartAreYouSure;
    PanelView challengeProgress;
    PanelView challengePrizeDetail;
    PanelView challengeBadge;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        auto in = [&visit](const char* view) {
            return [&visit, view](const std::string& n, const void* p) { visit(std::string(view) + "." + n, p); };
        };
        animalDetail.ForEachReference(in("animalDetail"));
        speciesUnlock.ForEachReference(in("speciesUnlock"));
        visit("speciesUnlockCostText", speciesUnlockCostText);
        notEnoughGems.ForEachReference(in("notEnoughGems"));
        statue.ForEachReference(in("statue"));
        pickRareAnimal.ForEachReference(in("pickRareAnimal"));
        challengeStart.ForEachReference(in("challengeStart"));
        challengeStartAreYouSure.ForEachReference(in("challengeStartAreYouSure"));
        challengeProgress.ForEachReference(in("challengeProgress"));
        challengePrizeDetail.ForEachReference(in("challengePrizeDetail"));
        challengeBadge.ForEachReference(in("challengeBadge"));
    }
};

OverlaysView BuildOverlays(platform::ScreenObject& root, UIManager& uiManager, AudioUnit& audioUnit);

}  // namespace app
