#pragma once
// The trading post. Until trades exist none has been cancelled.
#include "platform/DateTime.h"
#include "platform/Component.h"
#include "platform/ScreenObject.h"

class Achievements;

class Trader : public platform::Component {
public:
    Achievements* achievements = nullptr;  // the achievement checks this component calls
    int cancelledTradeCount = 0;

#define CLASS_FIELDS_LIST "progression/TraderFields.inc"
#include "platform/ClassFields.inc"
    // The scene's save-load reset list still calls this name; ResetStatics resets every field.
    static void ResetSavedStatics() { ResetStatics(); }

    // Saved trading-post state (the trades come with the trading post).
    bool tradeActive1 = false, tradeTimerActive1 = false, tradeActive2 = false, tradeTimerActive2 = false,
         tradeActive3 = false, tradeTimerActive3 = false, trade2Unlocked = false, trade3Unlocked = false;
    int randomAnimal1 = 0, randomAnimal2 = 0, randomAnimal3 = 0;
    platform::ScreenObject *tradeBottomButton1 = nullptr, *tradeBottomButton2 = nullptr;
    platform::ScreenObject *tradePanelCover1 = nullptr, *tradePanelCover2 = nullptr, *tradePanelCover3 = nullptr;
    platform::ScreenObject *tradePanel1 = nullptr, *tradePanel2 = nullptr, *tradePanel3 = nullptr;
    platform::ScreenObject *tradeUnlock2 = nullptr, *tradeUnlock3 = nullptr;
    int tradeCount = 0, tradeCount1 = 0, tradeCount2 = 0, tradeCount3 = 0;
    int randomDif1 = 0, randomDif2 = 0, randomDif3 = 0;
    platform::DateTime tradeStartTime1, tradeStartTime2, tradeStartTime3;
    float cashReward1 = 0, cashReward2 = 0, cashReward3 = 0;
    float scienceReward1 = 0, scienceReward2 = 0, scienceReward3 = 0;
    void TraderUIUpdate() {}              // TODO(pending): slot 1's texts
    void TraderUIUpdate2() {}             // TODO(pending): slot 2's texts
    void TraderUIUpdate3() {}             // TODO(pending): slot 3's texts
    void TradeAvailableCheckerStart() {}  // TODO(pending): the trade-available icon loop
    void openTradePost() {}               // TODO(pending): buy the trading post for 50,000 cash
    void UIUpdatesStarter() {}            // TODO(pending): start the open post panel's refreshers
    void UIUpdatesStopper() {}            // TODO(pending): stop the post panel's refreshers
};
