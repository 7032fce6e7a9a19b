#pragma once
// The zoo challenge's panels inside the overlay roots: the start panel with its double-fossils
// confirmation, the start confirmation, the progress panel, the prize list and the badge grid; and
// the top bar's challenge entry in its three forms (start, in progress, complete).
#include <array>
#include <string>

#include "app/scene/Overlays.h"
#include "app/scene/TopBar.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class Challenge;
class Stats;
class UIManager;

namespace app {

struct ChallengePanelsView {
    platform::Button* startEntry = nullptr;
    platform::Button* progressEntry = nullptr;
    platform::Button* completeEntry = nullptr;
    platform::Button* startButton = nullptr;        // the start panel's: opens the confirmation
    platform::Button* doubleFossilsButton = nullptr;
    platform::Button* doubleFossilsYes = nullptr;
    platform::Button* doubleFossilsNo = nullptr;
    platform::Button* prizesButton = nullptr;
    platform::Button* badgesButton = nullptr;
    platform::Button* confirmButton = nullptr;      // the confirmation's: starts the challenge
    platform::Button* endEarlyButton = nullptr;
    platform::Button* claimButton = nullptr;
    platform::Text* prizeList = nullptr;
    // Developer buttons (only with the developer option): offer a challenge; move its times a day back.
    platform::Button* developerOffer = nullptr;
    platform::Button* developerDayBack = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("startEntry", startEntry);
        visit("progressEntry", progressEntry);
        visit("completeEntry", completeEntry);
        visit("startButton", startButton);
        visit("doubleFossilsButton", doubleFossilsButton);
        visit("doubleFossilsYes", doubleFossilsYes);
        visit("doubleFossilsNo", doubleFossilsNo);
        visit("prizesButton", prizesButton);
        visit("badgesButton", badgesButton);
        visit("confirmButton", confirmButton);
        visit("endEarlyButton", endEarlyButton);
        visit("claimButton", claimButton);
        visit("prizeList", prizeList);
        if (developerOffer) visit("developerOffer", developerOffer);
        if (developerDayBack) visit("developerDayBack", developerDayBack);
    }
};

// Fills the five challenge overlays and the top-bar entry, hands the challenge its labels, buttons
// and badge grid, and binds the buttons; with `developer`, the two developer buttons under the top bar.
ChallengePanelsView BuildChallengePanels(const OverlaysView& overlays, const TopBarView& topBar, Challenge& challenge,
                                         Stats& stats, UIManager& uiManager, bool developer);

}  // namespace app
