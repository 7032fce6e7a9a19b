#pragma once
// The mascot: everything she says goes through one help panel, and so through one lock,
// helpActive. A message waits while the lock is taken (its own retry period, no time limit),
// takes it, waits its lead time, shows its text in the large or the small box (with a face, if it
// has one), slides the panel in, waits its display time, slides the panel out and, after the
// slide-out wait where it has one, restores the idle panel (large frame, normal face, no box) and
// frees the lock. A prompt keeps the lock until it is answered; the help boxes keep it until
// closed. A new game and a zoo sale free it by force (HelpClose).
//
// The timed comments: a clock polls every 10 s and, once the lock is free, comments are on and
// six minutes have passed since the last comment, starts the rules routine, which shows the first
// due row of the comment table (HelpCommentTable.cpp) once per game.
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Image.h"
#include "platform/Routine.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class AnimalUnlock;
class AnimalToolTips;
class UIUpdates;
class RareAnimals;
class Challenge;
class Events;
class ItemManager;
class Build;
class Boosts;
class UIManager;
class Stats;
class BuyMultiplier;
struct HelpCommentRow;

class Help : public platform::Component {
public:
    using Object = platform::ScreenObject*;
    using Label = platform::Text*;
    using Picture = std::string;  // a sprite name

#define CLASS_FIELDS_LIST "interface/HelpFields.inc"
#include "platform/ClassFields.inc"
    // The scene's save-load reset list still calls this name; ResetStatics resets every field.
    static void ResetSavedStatics() { ResetStatics(); }

    // The two boxes of the help panel and the mascot's three faces.
    enum class Box { Large, Small };
    enum class Face { Normal, Happy, Frustrated };

    // ----- Scene references and state, in declaration order -----
    Label helpDisplaySmall = nullptr, helpDisplayLarge = nullptr;  // the small and the large box's texts
    Label textBox1Display = nullptr;                                // the tutorial box's text
    Label welcomeDisplay = nullptr;                                 // the welcome panel's text
    AnimalUnlock* animalUnlock = nullptr;
    AnimalToolTips* animalToolTips = nullptr;
    UIUpdates* uiUpdates = nullptr;
    RareAnimals* rareAnimals = nullptr;
    Challenge* challenge = nullptr;
    Events* events = nullptr;
    Object welcomeTextBox1 = nullptr;                          // the welcome panel's question page
    Object welcomeTextBox2 = nullptr, welcomeFirstButton = nullptr;
    Object gemDisplay = nullptr;                               // the gem counter
    Object prestigeDisplay = nullptr;                          // the fossil counter
    Object buyMultiplier = nullptr, buyMultiplierLarge = nullptr;  // the small and the large bar
    Object bottomPanel = nullptr;                              // the bottom bar
    platform::Button* upgradeButton = nullptr;                 // opens the per-species upgrades
    Object tutorialOKButton1 = nullptr, tutorialOKButton2 = nullptr;
    // Saved tutorial progress.
    bool Tutorial1Complete = false, Tutorial2Complete = false, Tutorial3Complete = false;
    bool tutorialSkipped = false, TutorialCompleted = false;
    Object tutorialYesButton = nullptr;
    Object tutorialButton3 = nullptr, tutorialButton4 = nullptr, tutorialButton5 = nullptr;
    Object helpPanel = nullptr;                                // the help panel's object
    Object textBox1 = nullptr;                                 // the tutorial box
    Object textBox3 = nullptr, textBox9 = nullptr;             // the open-zoo and trading-post help boxes
    Object textBox12 = nullptr, textBox13 = nullptr;           // the large box and the small box
    // The two frames: the large one shows except while a small-box message shows.
    Object largePanel = nullptr, smallPanel = nullptr;
    std::vector<ItemManager*> animal;                          // the 40 species rows
    std::vector<Build*> build;                                 // the 23 improvements
    Object zoeHappy = nullptr, zoeNormal = nullptr, zoeFrustrated = nullptr;
    // The large box's button; not interactable while a prompt or the settings-gift line waits.
    platform::Button* textBox12Button = nullptr;
    Object Goat = nullptr, Llama = nullptr, Goat2 = nullptr, Llama2 = nullptr;  // petting-zoo answers
    platform::Image* pettingZooImage = nullptr;                // found at start on its object
    Object pettingZooImageObject = nullptr;
    Picture pettingZooSheep, pettingZooLlama;
    bool entertainerSheepActive = false;                       // the sheep costume is on (not saved)
    platform::Image* drinkImage = nullptr;                     // found at start on its object
    Object drinkImageObject = nullptr;
    Picture drinkPink, drinkGreen, drinkOrange;
    Object buttonDrinkPink = nullptr, buttonDrinkGreen = nullptr, buttonDrinkOrange = nullptr;
    platform::Image* entertainerImage = nullptr;               // found at start on its object
    Object entertainerImageObject = nullptr;
    Picture entertainerFox, entertainerTiger, entertainerBear, entertainerSheep, entertainerDeer;
    Object buttonFox = nullptr, buttonTiger = nullptr, buttonBear = nullptr;
    Boosts* boosts = nullptr;
    Object buttonCommercialMonkey = nullptr, buttonCommercialToucan = nullptr;
    float dungBeetleSellPrice = 0.0f;                          // the price the dung-beetle hint showed
    std::string dungBeetleCount;                               // the count the intern comments showed
    UIManager* uiManager = nullptr;
    int j = 0;                                                 // index of the improvement-picture loops
    Stats* stats = nullptr;
    // The robot-monkey storyline.
    Object roboMonkey = nullptr, zoeCaged = nullptr;
    Object roboMonkeyButtonOK = nullptr, roboMonkeyButtonOK2 = nullptr, roboMonkeyButtonOK3 = nullptr,
           roboMonkeyButtonOK4 = nullptr;
    bool roboMonkeyBool1 = false, roboMonkeyBool2 = false, roboMonkeyBool3 = false, roboMonkeyBool4 = false,
         roboMonkeyBool5 = false, roboMonkeyBool6 = false, roboMonkeyBool7 = false, roboMonkeyBool8 = false,
         roboMonkeyBool9 = false, roboMonkeyBool10 = false, roboMonkeyBool11 = false, roboMonkeyBool12 = false,
         roboMonkeyBool13 = false;
    bool roboMonkeyPart1 = false, roboMonkeyPart2 = false, roboMonkeyPart2Complete = false, roboMonkeyPart3 = false;
    bool roboMonkeyTimerActive1 = false;
    platform::DateTime roboMonkeyTime1;
    bool roboComment1Shown = false, roboComment2Shown = false, roboComment3Shown = false;
    Picture roboMonkeyGood, roboMonkeyBad;
    platform::Image* roboMonkeyDialogueImage = nullptr;
    // The improvement pictures: 0 to 18 found at start on their objects, 19 scene data.
    std::vector<platform::Image*> improvementImages = std::vector<platform::Image*>(20, nullptr);
    std::vector<Object> improvementImagesObject = std::vector<Object>(19, nullptr);
    std::vector<Picture> originalImprovementSprites;
    Picture banana;
    // The side-game introduction.
    bool cthulhuPostMonkeyApocalypseStarted = false;
    bool cthulhuTutorialFinished = false;
    bool cthulhuBool1 = false, cthulhuBool2 = false, cthulhuBool3 = false, cthulhuBool4 = false, cthulhuBool5 = false,
         cthulhuBool6 = false;
    Object cthulhuImage = nullptr, cthulhuEggImage = nullptr, cthulhuOKButton = nullptr, cthulhuOkButton2 = nullptr,
           cthulhuPanelCloseButton = nullptr, cthulhuHelpPanel = nullptr;
    Label cthulhuHelpTextbox = nullptr;
    bool disableComments = false;                              // the player turned the timed comments off
    BuyMultiplier* buyMultiplierScript = nullptr;
    Object RateYes = nullptr, RateNo = nullptr;                // the rate prompt's buttons
    bool userRated = false;
    bool settingsGiftBool = false;                             // the settings offer the attention gift (not saved)
    Object notificationsCheckMark = nullptr, notificationYesButtonObject = nullptr,
           notificationNoButtonObject = nullptr;
    bool notificationsBool = false;                            // the player wants local notifications
    Object helpArrow1 = nullptr, helpArrow2 = nullptr, helpArrow3 = nullptr;  // the tutorial's arrows

    Help();
    // The improvement pictures the mascot changes, taken from their objects.
    void Start() override;

    // ----- The lock and the help panel (HelpMessages.cpp) -----
    // Frees the lock at once, nothing else (the help boxes' close control).
    void HelpActiveFalse();
    // The forced close of a new game and a zoo sale: starts HelpCloseRoutine.
    void HelpClose();
    platform::Routine HelpCloseRoutine();
    // The settings toggle: flips disableComments.
    void DisableComments();
    // Step 4 of a message: the text in its box (the small box in the small frame), its face.
    void ShowMessage(Box box, Face face, const std::string& text);
    // Step 8: the box hidden, the large frame back after a small-box message, the normal face back.
    void RestoreIdlePanel(Box box, Face face);
    void SlideHelpPanelIn();
    void SlideHelpPanelOut();

    // ----- Timed comments (HelpComments.cpp) -----
    // Starts the comment clock; a running clock is stopped first.
    void HelpCommentTimerStart();
    void HelpCommentTimerStopper();
    platform::Routine HelpCommentTimer();
    // The rules routine; starting it stops a running one first.
    void HelpCommentsStart();
    platform::Routine HelpComments();
    // The first row of the comment table that is due now, or null (HelpCommentTable.cpp).
    const HelpCommentRow* FirstDueComment();

    // ----- The player's choices (HelpChoices.cpp) -----
    // One answer of a prompt: the value stored, the improvement picture it puts up (none for the
    // commercial) and the reply in the large box.
    struct ChoiceReply {
        const char* value;
        Picture Help::*picture;
        const char* text;
    };
    // The sheep costume's end: after 600 s the chosen costume is back.
    platform::Routine EntertainerSheepTimer();

    // The prompts' answers, bound to their buttons: each starts its reply routine by name.
    void StartPickPinkDrink();
    void StartPickGreenDrink();
    void StartOrangeDrink();
    // The first goat tap asks again (the prompt and the lock stay).
    void PettingZooPickGoat1();
    void PettingZooPickGoat2Start();
    void PickLlamaStart();
    // The costume's reply, then the background's entertainer picture.
    void StartPickFox();
    void StartPickTiger();
    void StartPickBear();
    void CommercialChoice1MonkeyStart();
    void CommercialChoice1ToucanStart();

    // The reply routines, started by name ("DrinkPickPink", "EntertainerPickFox", ...).
    platform::Routine DrinkPick(const ChoiceReply& reply);
    platform::Routine EntertainerPick(const ChoiceReply& reply);
    platform::Routine CommercialChoice1(const ChoiceReply& reply);
    platform::Routine PettingZooPickGoat2();
    platform::Routine PettingZooPickLlama();

    // ----- The tutorial (HelpTutorial.cpp) -----
    // The welcome question: the question page with its Yes button, the controls the tutorial
    // hands out later hidden or locked. The caller shows the welcome panel.
    void ResetPanelsDefault();
    // The welcome panel's Yes and No.
    void StartTutorial();
    void StartGameNoTutorial();
    // The button that opens the upgrade panel, while the tutorial waits for it.
    void UpgradeClickedBool();
    // Part 1: the farewell after No; with Yes, 20 dung beetles, then the upgrade panel.
    platform::Routine StartHelp1();
    // A load's resumed selling pages (they take the lock, as the tutorial's own part 1 left it).
    void StartHelp2Start();
    // Part 2: once the upgrade panel is closed, the selling pages.
    platform::Routine StartHelp2();
    void TutorialButton1Function();
    void TutorialButton2Function();
    // The closing message once the second species has four animals; only while the tutorial is on.
    void TutorialEndStart();
    platform::Routine TutorialEnd();
    void TutorialEnd2();
    void TutorialEnd3();
    void TutorialEnd4();
    // A load of a skipped or finished tutorial: the controls it hands out.
    void ActivateNormalFeatures();
    // ----- Other mascot features the zoo already calls -----
    // The fourth species of the first zoo switches local notifications on (HelpRatePrompt.cpp).
    void NotificationMessageStart();
    // The rate prompt at the 10th and the 26th species (HelpRatePrompt.cpp).
    void RateUs1Start();
    // The achievement checker found a species past 20,000 animals: the large buy-multiplier bar
    // takes the small one's place, at x1.
    void ActivateLargeBuyMultiplier();

    // ----- Hints (HelpHints.cpp) -----
    // The hint loop: every 5 s while fewer than 14 species are owned, each hint once; a running
    // loop is stopped first.
    void HelpCheck1Start();
    void HelpCheck1Stop();
    platform::Routine HelpCheck1();
    // The help boxes of opening the zoo and the trading post; they hold the lock until closed.
    void OpenZooHelp();
    void OpenTraderHelp();
    // A press of the buy multiplier before it was ever used: its explanation, once.
    void BuyMultiplierClicked();
    platform::Routine BuyMultiplierClickedFunction();
    // The lines on unlocking the spiders, the frogs and the monkeys.
    void HelpSpiderStart();
    void HelpFrogStart();
    void HelpMonkeyStart();
    platform::Routine HelpSpider();
    platform::Routine HelpFrog();
    platform::Routine HelpMonkey();
    // One of those lines in the small box (HelpHints.cpp).
    struct SpeciesLine;
    platform::Routine SpeciesLineRoutine(const SpeciesLine& line);

    // ----- Other mascot features the zoo already calls -----


    // ----- The rate prompt and the notification switch (HelpRatePrompt.cpp) -----
    // The prompt, once the lock is free: it keeps the lock until one of its buttons is pressed.
    platform::Routine RateUs1();
    void RateYesFunctionStart();
    void RateNoFunctionStart();
    // Yes: the game's store page, and the prompt is not offered again.
    platform::Routine RateYesFunction();
    platform::Routine RateNoFunction();
    // The settings' notification toggle: flips the switch; its check mark follows.
    void NotificationsToggleFunction();
    // The settings' opening: the check mark shows exactly while notifications are on.
    void NotificationsChecker();
    // The improvement pictures from the stored choices (the improvement panel's refresh).
    void DrinkImageChange();        // once the drink is chosen
    void EntertainerImageChange();  // the costume, the sheep while it is on
    void PettingZooImageChange();   // the llama once picked, then the background's petting zoo

    // ----- One-shot remarks (HelpOneShots.cpp) -----
    // Each starts its remark's routine by name ("BathroomComment", ...). The remark tests its
    // trigger once, when it starts, and marks itself shown there, so a second start while the
    // first waits for the lock finds it shown.
    void BathroomCommentStart();
    void BurgerCommentStart();
    void BugExhibitCommentStart();
    void BoostPriceIncreaseCommentStart();
    void EscapeAnimalCommentStart();
    // Only from side-game level 10 on, with the sacrifice switch on.
    void SacrificeHumanCommentStart();
    void UnlockUnicornCommentStart();
    void UnlockHumanCommentStart();
    void UnlockLionCommentStart();
    void UnlockStegCommentStart();
    void SellZooCommentsStart();
    // A remark in the small box, chosen by its routine's name among the remarks of the table
    // (HelpOneShots.cpp): the first whose trigger holds now.
    platform::Routine OneShotComment(const std::string& routine);
    // The first zoo sale's two pages in the large box, then the comment clock from now.
    platform::Routine SellZooComments();

    // ----- The robot-monkey storyline (HelpRobotMonkey.cpp, HelpMonkeyApocalypse.cpp) -----
    void RobotMonkeyStart();
    // The four OK buttons: the step of the lowest dialogue flag set.
    void RoboMonkeyOK();
    void RobotMonkeyTimerFunction1Starter();
    void MonkeyApocalypseCommentsStart();
    void MonkeyApocalypseCommentsStop();
    void MonkeyApocalypseEndStart();
    void MonkeyApocalypseReplaceImprovementIconsWithBananas();
    void MonkeyApocalypseOnLoad();
    // Only during the apocalypse: icons 0 to 18 get their own pictures back.
    void MonkeyApocalypseImprovementPanelReset();
    // A zoo sale or a new game: every routine of the story stopped (the remarks by their own
    // stop), no dialogue step pending, its figures and buttons hidden.
    void RobotMonkeyStoryStop();
    platform::Routine RobotMonkey1();
    void RobotMonkey2();
    void RobotMonkey3();
    void RobotMonkey4();
    platform::Routine RobotMonkey5();
    platform::Routine RobotMonkeyTimeFunction1();
    platform::Routine RobotMonkey6();
    void RobotMonkey7();
    platform::Routine RobotMonkey8();
    void RobotMonkey9();
    void RobotMonkey10();
    platform::Routine RobotMonkey11();
    platform::Routine RobotMonkey12();
    platform::Routine MonkeyApocalypseComments();
    platform::Routine MonkeyApocalypseEnd();
    void MonkeyApocalypseEnd2();
    void MonkeyApocalypseEnd3();
    platform::Routine MonkeyApocalypseEnd4();

    // ----- The side-game introduction (HelpCthulhuIntro.cpp) -----
    void ManualStartCthulhuComments();
    // A zoo sale or a new game before the egg has hatched: the introduction's routines stopped,
    // its step flags cleared and its objects hidden. Once the side-game runs, nothing changes.
    void CthulhuIntroductionStop();
    // The introduction's OK, the Cthulhu panel's close, the Cthulhu button and the sacrifice
    // switch: the step of the lowest of cthulhuBool1 to cthulhuBool5 set.
    void CthulhuOKButtonClick();
    // The small Cthulhu help panel's OK.
    void CthulhuOKButtonCick2();
    platform::Routine Cthulhu1();
    platform::Routine Cthulhu2();
    void Cthulhu3();
    void Cthulhu4();
    platform::Routine Cthulhu5();
    platform::Routine Cthulhu6();
    void Cthulhu7();

private:
    // The tutorial's and the hints' routine names.
    void RegisterTutorialRoutines();
    void RegisterHintRoutines();
    // Gives the buttons 2, 3, 5 and 6 of the bottom bar and shows the achievement and statistics
    // buttons (the tutorial's end, or skipping it).
    void UnlockBottomBar();
    // The open-zoo or trading-post help box over the panel, with the lock.
    void ShowHelpBox(Object box);
    // Set while a hint of the loop holds the lock.
    bool hintShowing = false;
    // The reply routines' names (HelpChoices.cpp).
    void RegisterChoiceRoutines();
    void RegisterRatePromptRoutines();
    // The end of either answer: the idle panel back and the lock free.
    void EndRatePrompt();
    // The remarks', the storyline's and the introduction's routine names.
    void RegisterStoryRoutines();
    void RegisterRobotMonkeyRoutines();
    void RegisterCthulhuRoutines();
    // The dialogue's large box up: close button not usable, Zoe's face hidden.
    void OpenStoryBox();
    // The robot monkey in the panel with one of his portraits.
    void ShowRoboMonkey(const Picture& portrait);
    void SetImprovementIcons(const std::vector<Picture>& pictures);
    // The last step of a reply: the panel out, the large box hidden, the lock free and the
    // comment clock restarted from now.
    void EndReply();
    // The petting zoo's last step, with the animal kept.
    void EndPettingZooReply(bool llama);
    // The answer buttons of every prompt, hidden by the forced close.
    std::vector<Object> PromptAnswerButtons() const;
};
