#pragma once
// The mascot. Its messages, hints and comments come with the mascot; until then the operations the
// zoo calls do nothing yet.
#include "platform/Component.h"
#include "platform/DateTime.h"

class Help : public platform::Component {
public:
    static inline bool helpActive = false;
    static void ResetStatics() { helpActive = false; }

    platform::DateTime nextCommentTime;
    bool notificationsBool = false;

    void HelpSpiderStart() {}             // TODO(pending): the spider comment after species 1 is unlocked
    void TutorialEndStart() {}            // TODO(pending): the tutorial's last step
    void HelpFrogStart() {}               // TODO(pending): the frog comment after species 2 is unlocked
    void HelpCheck1Start() {}             // TODO(pending): the first hint check
    void NotificationMessageStart() {}    // TODO(pending): switch local notifications on with the mascot's message
    void RateUs1Start() {}                // TODO(pending): the rating prompt
    void HelpMonkeyStart() {}             // TODO(pending): the monkey hint
    void UnlockLionCommentStart() {}      // TODO(pending): the lion comment
    void UnlockHumanCommentStart() {}     // TODO(pending): the human comment
    void BuyMultiplierClicked() {}        // TODO(pending): the buy-multiplier hint
    void HelpCommentTimerStart() {}       // TODO(pending): start the timed-comment clock
    void OpenZooHelp() {}                 // TODO(pending): the opening hint of the open zoo
    void ActivateLargeBuyMultiplier() {}  // TODO(pending): swap in the large buy-multiplier bar
};
