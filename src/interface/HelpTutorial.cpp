// The tutorial: the welcome question, the walk through the first 20 dung beetles, the upgrade
// panel and selling, and the closing pages that hand out the remaining controls once the second
// species has four animals. Which buy-multiplier bar shows is decided here too.
#include "interface/Help.h"
#include "interface/UIManager.h"
#include "persistence/SaveLoad.h"
#include "platform/SceneHelpers.h"
#include "simulation/AnimalUnlock.h"
#include "simulation/BuyMultiplier.h"
#include "simulation/ItemManager.h"

using platform::Interactable;
using platform::Show;
using platform::Write;

namespace {

constexpr float kFarewellSeconds = 5.0f;
constexpr float kSummaryOpenWait = 1.0f;
// The same half second serves two waits of part 1: for the beetles and for the click on the
// upgrade button.
constexpr float kCountPoll = 0.5f;
constexpr float kPageSeconds = 8.0f;
constexpr float kUpgradePanelPoll = 1.0f;
constexpr float kAfterUpgradePanel = 3.0f;
constexpr float kEndFirstWait = 15.0f;
constexpr float kEndPoll = 1.0f;
constexpr float kEndLead = 2.0f;
constexpr float kEndMessageSeconds = 5.0f;
// The number also stands in the text of kBuyBeetles, so the two change together, or the page asks
// for a count that does not end it.
constexpr int kBeetlesAsked = 20;
constexpr int kSpidersAsked = 4;

const char* const kQuestion =
    "First I need to know how much experience you have running a zoo. Would you like me to guide you with a brief "
    "tutorial?";
const char* const kFarewell =
    "Silly me, of course you already know what you're doing. You can always check out the help menu in settings.";
const char* const kBuyBeetles = "Lets start by buying 20 Dung Beetles";
const char* const kMating =
    "Now that you have some beetles, their birth rate has increased.\n\nNotice that they're starting to mate";
const char* const kVisitUpgrades =
    "Every second there's a chance that a new animal will be born or die, that's decided by its birth and death rate "
    "percentage.\n\nTo help your odds, I would visit the <color=#ffa500ff> upgrade panel </color>";
const char* const kUpgradePanel =
    "This is the animal upgrade menu. Here you can upgrade individual animals. \n\nBuy a few birth rate upgrades, "
    "watch as the birth rate percentage rises";
const char* const kSelling =
    "Now you can sell your beetles for cash. Be careful not to sell too many or the birth rate will drop "
    "significantly. \n\nThe trick is to balance the birth rate with the amount you're willing to sell";
const char* const kSellPrice =
    "It helps to increase the sell price of your animals once they're populating fast enough on their own. "
    "\n\nContinue selling beetles and upgrading them until you're comfortable building a new enclosure for spiders";
const char* const kOtherControls =
    "It looks like you've got the hang of things. I'll go ahead and add the other controls for you to play with";
const char* const kIdleTime =
    "When you close the game, your animals will continue to populate. But only for 2 hours.\n\nOnce we open the zoo "
    "we can find a way to increase the max idle time";
const char* const kMainGoal =
    "As you continue to build your zoo, I'll explain things here and there. For now, your main goal should be to "
    "increase the zoo's income until you can open the zoo to visitors";

}  // namespace

// StartRoutine is given these names as strings: a name changed here has to change in its
// StartRoutine calls too, as where StartHelp1 hands over to StartHelp2.
void Help::RegisterTutorialRoutines() {
    RegisterRoutine("StartHelp1", [this] { return StartHelp1(); });
    RegisterRoutine("StartHelp2", [this] { return StartHelp2(); });
    RegisterRoutine("TutorialEnd", [this] { return TutorialEnd(); });
}

void Help::ResetPanelsDefault() {
    // A welcome panel that slid out in an earlier game stands ready to be shown again.
    if (uiManager) uiManager->panelIsHiddenFalse8();
    Write(welcomeDisplay, kQuestion);
    Interactable(upgradeButton, false);
    Show(gemDisplay, false);
    Show(buyMultiplier, false);
    Show(buyMultiplierLarge, false);
    Show(welcomeTextBox2, false);
    Show(welcomeTextBox1, true);
    Show(welcomeFirstButton, false);
    Show(tutorialOKButton1, false);
    Show(tutorialYesButton, true);
    // A new game in the middle of the tutorial leaves none of its pointers behind.
    for (Object arrow : {helpArrow1, helpArrow2, helpArrow3}) Show(arrow, false);
}

void Help::StartTutorial() {
    // Set before the routine starts, since StartHelp1 reads it to choose between the walk and the
    // farewell.
    tutorialEnable = true;
    StartRoutine("StartHelp1");
    tutorialDecisionClicked = true;
}

void Help::StartGameNoTutorial() {
    tutorialEnable = false;
    StartRoutine("StartHelp1");
    Show(gemDisplay, true);
    if (SaveLoad::bottomPanelLargeActive)
        Show(buyMultiplierLarge, true);
    else
        Show(buyMultiplier, true);
    Interactable(upgradeButton, true);
    tutorialDecisionClicked = true;
    // All parts count as done, so that a load neither asks the welcome question again nor locks
    // the bottom bar; tutorialSkipped makes ResumeTutorial hand out the normal controls.
    TutorialCompleted = Tutorial1Complete = Tutorial2Complete = Tutorial3Complete = tutorialSkipped = true;
    UnlockBottomBar();
}

// StartHelp1 polls this flag every half second. A click made while the mating page is still up
// counts too: the later wait then ends at its first look.
void Help::UpgradeClickedBool() { upgradeClicked = true; }

// Undoes MascotSave::LockTutorialControls, which names the same four buttons and two objects; a
// control added to one belongs in the other.
void Help::UnlockBottomBar() {
    if (uiManager) {
        // An index past the end is passed over: with six buttons, 2, 3 and 5 are freed and 6 is
        // skipped.
        for (int k : {2, 3, 5, 6})
            if (k < static_cast<int>(uiManager->bottomPanelButton.size()))
                Interactable(uiManager->bottomPanelButton[static_cast<std::size_t>(k)], true);
        Show(uiManager->achievementButtonObject, true);
        Show(uiManager->statsButtonObject, true);
    }
}

// Part 1, run for both answers to the welcome question. Its pages move on by time or by what the
// player does, and the walk ends by starting StartHelp2, which does not take the lock itself.
platform::Routine Help::StartHelp1() {
    if (!tutorialEnable) {
        Write(welcomeDisplay, kFarewell);
        co_await platform::Wait(kFarewellSeconds);
        uiManager->panelIsHiddenTrue8();
        co_return;
    }
    uiManager->panelIsHiddenTrue8();
    uiManager->AnimalSummaryOpen();
    co_await platform::Wait(kSummaryOpenWait);

    SlideHelpPanelIn();
    helpActive = true;  // taken whether free or not
    Show(textBox1, true);
    Write(textBox1Display, kBuyBeetles);
    // The count is looked at before the first wait: 20 or more beetles pass at once, while 19 wait
    // half a second and are counted again.
    Show(helpArrow1, true);
    while (animal[0]->count < kBeetlesAsked) co_await platform::Wait(kCountPoll);

    Show(helpArrow1, false);
    Write(textBox1Display, kMating);
    Interactable(upgradeButton, true);
    co_await platform::Wait(kPageSeconds);

    Show(helpArrow2, true);
    Write(textBox1Display, kVisitUpgrades);
    while (!upgradeClicked) co_await platform::Wait(kCountPoll);

    Show(helpArrow2, false);
    Show(helpArrow3, true);
    // From here on a load resumes at the selling page; before it, a load goes back to the welcome
    // question, as no step within part 1 is saved.
    Tutorial1Complete = true;
    // The last sibling is drawn on top, so the open upgrade menu does not cover the help panel.
    if (helpPanel) helpPanel->SetAsLastSibling();
    Write(textBox1Display, kUpgradePanel);
    co_await platform::Wait(kPageSeconds);

    // The lock stays taken: the selling pages go on with it.
    SlideHelpPanelOut();
    Tutorial2Complete = true;
    Show(textBox1, false);
    StartRoutine("StartHelp2");
}

void Help::StartHelp2Start() {
    // A resumed selling page holds the lock as the tutorial's own part 1 does, so that no other
    // message takes the panel from it.
    helpActive = true;
    StartRoutine("StartHelp2");
}

// Part 2 waits for the upgrade panel to close, looking once a second, then 3 more seconds, so the
// page can come about 4 seconds after closing. It ends with its OK button on screen;
// TutorialButton1Function and TutorialButton2Function go on from there.
platform::Routine Help::StartHelp2() {
    while (UIManager::upgradesOpen) co_await platform::Wait(kUpgradePanelPoll);
    co_await platform::Wait(kAfterUpgradePanel);
    Show(textBox1, true);
    SlideHelpPanelIn();
    Show(tutorialOKButton1, true);
    Write(textBox1Display, kSelling);
}

void Help::TutorialButton1Function() {
    Show(tutorialOKButton1, false);
    Show(tutorialOKButton2, true);
    Write(textBox1Display, kSellPrice);
}

void Help::TutorialButton2Function() {
    Show(tutorialOKButton2, false);
    if (animalUnlock) Show(animalUnlock->animalPanel, 1, true);
    SlideHelpPanelOut();
    Tutorial3Complete = true;
    // Frees the lock held since part 1; TutorialEnd waits for as long as it is taken.
    helpActive = false;
    Show(textBox1, false);
}

void Help::TutorialEndStart() {
    if (tutorialEnable) StartRoutine("TutorialEnd");
}

platform::Routine Help::TutorialEnd() {
    // Both conditions are checked together once a second: three spiders, or four while another
    // message holds the panel, keep the routine waiting.
    co_await platform::Wait(kEndFirstWait);
    while (helpActive || animal[1]->count < kSpidersAsked) co_await platform::Wait(kEndPoll);
    // Taken with no co_await since the check, so no other routine can take the panel in between.
    helpActive = true;
    co_await platform::Wait(kEndLead);

    SlideHelpPanelIn();
    Show(textBox1, true);
    Write(textBox1Display, kOtherControls);
    co_await platform::Wait(kEndMessageSeconds);

    // The lock stays taken until the last closing page.
    Show(gemDisplay, true);
    Show(buyMultiplier, true);
    Show(tutorialButton3, true);
    UnlockBottomBar();
}

// The closing pages each hide the button of the page before and show the next: 3, then 4, then 5.
// The lock is given up in TutorialEnd4.
void Help::TutorialEnd2() {
    Show(tutorialButton3, false);
    Show(tutorialButton4, true);
    Write(textBox1Display, kIdleTime);
}

void Help::TutorialEnd3() {
    Show(tutorialButton4, false);
    Show(tutorialButton5, true);
    Write(textBox1Display, kMainGoal);
}

void Help::TutorialEnd4() {
    Show(tutorialButton5, false);
    Show(textBox1, false);
    SlideHelpPanelOut();
    helpActive = false;
    // tutorialEnable stays true, but with these set ResumeTutorial starts no part again and goes
    // straight to the normal controls.
    TutorialCompleted = Tutorial1Complete = Tutorial2Complete = Tutorial3Complete = true;
}

// Leaves the four bottom-bar buttons as they are, unlike UnlockBottomBar, and picks one multiplier
// bar by the panel size.
void Help::ActivateNormalFeatures() {
    Show(gemDisplay, true);
    Interactable(upgradeButton, true);
    if (uiManager) {
        Show(uiManager->achievementButtonObject, true);
        Show(uiManager->statsButtonObject, true);
    }
    Show(buyMultiplier, !SaveLoad::bottomPanelLargeActive);
    Show(buyMultiplierLarge, SaveLoad::bottomPanelLargeActive);
}

void Help::ActivateLargeBuyMultiplier() {
    Show(buyMultiplier, false);
    Show(buyMultiplierLarge, true);
    BuyMultiplier::buyMultiplier = 1;
    if (buyMultiplierScript) {
        buyMultiplierScript->buttonValue = 1;
        buyMultiplierScript->BuyMultiplierButton();
    }
    StartRoutine("LargeBuyMultiplierComment");
}
