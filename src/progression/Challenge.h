#pragma once
// Zoo challenges and their badges. A challenge is a 24-hour race: starting it sells the zoo, and at
// its end the zoo value picks one of 20 reward tiers paying fossils and badges. Each badge goes to a
// random species ever unlocked and speeds up its breeding by 20% for good. After the second sale a
// new challenge comes 72 hours after the last reward was claimed; the first comes after the first
// sale once the zoo is worth 100 million.
//
// States: waiting (the availability check shows the top-bar start entry), running (until the 24
// hours pass or the player ends early), reward ready (until the claim; the tier is fixed by the end
// zoo value).
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Image.h"
#include "platform/Routine.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"
#include "platform/TimeSpan.h"

class Achievements;
class AudioUnit;
class Boosts;
class Money;
class RareAnimals;
class SaveLoad;
class Stats;
class UIManager;

class Challenge : public platform::Component {
public:
    SaveLoad* saveLoad = nullptr;
    Stats* stats = nullptr;
    RareAnimals* rareAnimals = nullptr;
    Money* money = nullptr;
    Boosts* boosts = nullptr;
    Achievements* achievements = nullptr;
    AudioUnit* audioUnit = nullptr;
    UIManager* uiManager = nullptr;
    platform::DateTime challengeEndTime;
    bool challengeActiveBool = false;
    bool challengeRewardReady = false;
    int badgeRewardCount = 0, fossilRewardCount = 0;
    std::vector<int> animalBadges = std::vector<int>(40, 0);
    // The breeding bonus per species, 0.2 a badge, written by the breeding interval.
    std::vector<float> animalBadgeBenefit = std::vector<float>(40, 0.0f);
    // The badge grid: per species its count label, the label's holder and its picture.
    std::vector<platform::Text*> badgePanelBadgeNumberText = std::vector<platform::Text*>(40, nullptr);
    std::vector<platform::ScreenObject*> badgePanelBadgeNumberObject =
        std::vector<platform::ScreenObject*>(40, nullptr);
    std::vector<platform::Image*> badgePanelAnimalImage = std::vector<platform::Image*>(40, nullptr);
    std::vector<int> badgeNumberShown = std::vector<int>(40, 0);  // counts shown during the award
    std::vector<platform::Image*> badgeSquareImage = std::vector<platform::Image*>(40, nullptr);
    platform::Color badgeSquareInactiveColor{0.75f, 0.75f, 0.75f, 1.0f};
    platform::Color badgeSquareActiveColor{0.36f, 0.68f, 0.33f, 1.0f};
    platform::Color badgeSquareHighlightColor{1.0f, 0.85f, 0.2f, 1.0f};
    platform::TimeSpan challengeTimeRemaining;
    platform::Text *progressTimeRemainingText = nullptr, *progressCurrentZooValueText = nullptr;
    std::string currentTierZooValueString, nextTierZooValueString;
    platform::Text *currentTierZooValueText = nullptr, *nextTierZooValueText = nullptr, *currentTierFossils = nullptr,
                   *nextTierFossils = nullptr, *currentTierBadges = nullptr, *nextTierBadges = nullptr;
    int nextTierFossilsReward = 0, nextTierBadgeReward = 0;
    int currentChallengeTier = 0;
    platform::ScreenObject *endChallengeEarlyButtonObject = nullptr, *challengeRewardClaimButtonObject = nullptr;
    platform::Text *baseFossilRewardText = nullptr, *zooValueForSellZooText = nullptr, *trexBonusText = nullptr,
                   *totalFossilRewardText = nullptr;
    // The top-bar entry in its three forms.
    platform::ScreenObject *challengeStartUpperButtonObject = nullptr, *challengeProgressUpperButtonObject = nullptr,
                           *challengeCompleteUpperButtonObject = nullptr;
    std::vector<int> badgePickInt = std::vector<int>(10, 0);  // the species of each badge of the last award
    platform::ScreenObject *badgePanelDescriptionTextObject = nullptr, *badgePanelRewardTextObject = nullptr;
    platform::Text* badgePanelRewardText = nullptr;
    // Per species the badge marker on the animal summary (scene data; null where the scene has none).
    std::vector<platform::ScreenObject*> animalSummaryBadgeObject = std::vector<platform::ScreenObject*>(40, nullptr);
    std::vector<platform::Text*> animalSummaryBadgeText = std::vector<platform::Text*>(40, nullptr);
    int challengesCompleted = 0;
    int bestChallengeTier = 0;
    platform::DateTime lastChallengeStartedTime, lastChallengeFinishedTime;
    platform::DateTime nextChallengeAvailableTime;  // last claim + 72 h
    platform::TimeSpan timespanUntilNextChallengeAvailable;
    float endZooValue = 0.0f;
    float zooValueTemp = 0.0f;  // the value of the last tier computation
    // The start panel's double-fossils option (interactable from 60 gems).
    platform::Button* doubleFossilsButton = nullptr;
    platform::ScreenObject* doubleFossilsPanel = nullptr;
    platform::Text* doubleFossilsAmountText = nullptr;
    bool doubleFossilsBool = false;  // the zoo was just sold for double fossils; not saved
    int day = 0;                     // not used
    platform::Wait timer{1.0f};
    platform::Wait timer2{5.0f};  // rebuilt at every step of the availability check

    Challenge();

    // Starting (Challenge.cpp).
    void StartChallenge();
    void DoubleFossilsFalse() { doubleFossilsBool = false; }
    void DoubleFossilsPanelOpen();
    void ChallengeSellZooCalc();
    void ActivateChallengeButton();
    void MoveForward24Hours();

    // Running, ending and the tier (Challenge.cpp).
    void ChallengeFunctionStart();
    void ChallengeFunctionStop();
    platform::Routine ChallengeFunction();
    void ChallengeEnd();
    void CalculateChallengeReward();

    // Availability (Challenge.cpp).
    void ZooChallengeCheckerStart();
    void ZooChallengeCheckerStop();
    platform::Routine ZooChallengeCheckerFunction();

    // The progress panel (ChallengePanels.cpp).
    void ChallengeProgressPanelUpdateStart();
    void ChallengeProgressPanelUpdateStop();
    platform::Routine ChallengeProgressPanelUpdateFunction();

    // Claiming and the badges (ChallengeBadges.cpp).
    void RewardCollect();
    platform::Routine BadgeAssign();
    void BadgesPick();
    void BadgeUIUpdate();
    void AnimalSummaryBadgeUpdate();
};
