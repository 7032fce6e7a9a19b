#pragma once
// The mascot. Its messages, hints and comments come with the mascot; until then the operations the
// zoo calls do nothing yet.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Image.h"
#include "platform/ScreenObject.h"

class AnimalUnlock;
class BuyMultiplier;
class UIManager;

class Help : public platform::Component {
public:
#define CLASS_FIELDS_LIST "interface/HelpFields.inc"
#include "platform/ClassFields.inc"
    // The scene's save-load reset list still calls this name; ResetStatics resets every field.
    static void ResetSavedStatics() { ResetStatics(); }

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
    void OpenTraderHelp() {}              // TODO(pending): the trading post's help box at its first purchase
    // The achievement checker found a species past 20,000 animals: the large buy-multiplier bar
    // takes the small one's place, at x1.
    void ActivateLargeBuyMultiplier();
    void LargeBuyMultiplierCommentStart() {}  // TODO(pending): the comment on the larger multiplier bar
    platform::ScreenObject* buyMultiplier = nullptr;       // the small buy-multiplier bar
    platform::ScreenObject* buyMultiplierLarge = nullptr;  // the large one
    BuyMultiplier* buyMultiplierScript = nullptr;

    // Saved mascot state: player choices, the tutorial, the storylines.
    bool disableComments = false;
    bool Tutorial1Complete = false, Tutorial2Complete = false, Tutorial3Complete = false;
    bool tutorialSkipped = false, TutorialCompleted = false, upgradeClicked = false;
    bool userRated = false;
    bool roboMonkeyPart1 = false, roboMonkeyPart2 = false, roboMonkeyPart2Complete = false, roboMonkeyPart3 = false;
    platform::DateTime roboMonkeyTime1;
    bool roboMonkeyTimerActive1 = false;
    bool roboComment1Shown = false, roboComment2Shown = false, roboComment3Shown = false;
    bool cthulhuPostMonkeyApocalypseStarted = false;
    platform::ScreenObject* prestigeDisplay = nullptr;
    platform::ScreenObject* helpArrow3 = nullptr;  // the tutorial's arrow to the birth-rate upgrade
    platform::ScreenObject* textBox12 = nullptr;  // the help panel's large and small text boxes
    platform::ScreenObject* textBox13 = nullptr;
    void SellZooCommentsStart() {}                 // TODO(pending): the comments after the first zoo sales

    // The new game's welcome panel and what its play button hands out.
    platform::ScreenObject* welcomeScreenPanel = nullptr;
    AnimalUnlock* animalUnlock = nullptr;
    UIManager* uiManager = nullptr;
    // The welcome panel's play button, standing in for the tutorial's question until the tutorial
    // lands: the panel goes, and the player gets the next species' row and the controls the
    // tutorial would give (the buy-multiplier bar the zoo has earned among them).
    void WelcomeScreenPlay();

    void HelpCommentTimerStopper() {}              // TODO(pending): stop the timed-comment clock
    void HelpCheck1Stop() {}                       // TODO(pending): stop the first hint check
    void ResetPanelsDefault() {}                   // TODO(pending): the help panel's opening look
    void HelpClose() {}                            // TODO(pending): close the help panel
    void StartHelp2Start() {}                      // TODO(pending): the tutorial's second step
    void ActivateNormalFeatures() {}               // TODO(pending): the bottom bar after the tutorial
    void RobotMonkeyStart() {}                     // TODO(pending): the robot-monkey storyline's first act
    void RobotMonkeyTimerFunction1Starter() {}     // TODO(pending): the robot-monkey storyline's timer
    void MonkeyApocalypseCommentsStart() {}        // TODO(pending): the apocalypse comments
    void MonkeyApocalypseCommentsStop() {}         // TODO(pending): stop the apocalypse comments
    void MonkeyApocalypseEndStart() {}             // TODO(pending): the apocalypse's end
    void MonkeyApocalypseImprovementPanelReset() {}  // TODO(pending): the improvement icons' own pictures back
    void ManualStartCthulhuComments() {}           // TODO(pending): the side-game introduction

    // The attention gift a timed comment arms: the settings button offers gems instead (not saved).
    bool settingsGiftBool = false;
    void NotificationsChecker() {}   // TODO(pending): the settings' notification toggle follows notificationsBool
    void CthulhuOKButtonClick() {}   // TODO(pending): advance a pending Cthulhu introduction message
    // The improvements panel's icons (scene data): their images in improvement order, their own
    // pictures, the banana of the apocalypse and the robot monkey's two faces.
    std::vector<platform::Image*> improvementImages;
    std::vector<std::string> originalImprovementSprites;
    std::string banana, roboMonkeyGood, roboMonkeyBad;
    void BathroomCommentStart() {}    // TODO(pending): the bathrooms' comment at 5, 25 and 100 bought
    void BurgerCommentStart() {}      // TODO(pending): the burger stand's comment at the first one bought
    void BugExhibitCommentStart() {}  // TODO(pending): the bug exhibit's comments at 1, 25 and 100 bought
    void DrinkImageChange() {}        // TODO(pending): the drink stall's icon from the chosen drink
    void EntertainerImageChange() {}  // TODO(pending): the entertainer's icon from the chosen costume
    void PettingZooImageChange() {}   // TODO(pending): the petting zoo's icon once the llama is picked
    // TODO(pending): icons 0 to 18 show the banana during the apocalypse
    void MonkeyApocalypseReplaceImprovementIconsWithBananas() {}
};
