#pragma once
// Zoo challenges and their badges. Until challenges run no species has a badge.
#include <vector>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"
#include "platform/TimeSpan.h"

class Achievements;

class Challenge : public platform::Component {
public:
    Achievements* achievements = nullptr;  // the achievement checks this component calls
    bool challengeActiveBool = false;
    bool challengeRewardReady = false;
    bool doubleFossilsBool = false;  // the zoo was just sold for double fossils
    std::vector<int> animalBadges = std::vector<int>(40, 0);
    std::vector<float> animalBadgeBenefit = std::vector<float>(40, 0.0f);
    // Per species the badge marker on the animal summary (scene data; null where the scene has none).
    std::vector<platform::ScreenObject*> animalSummaryBadgeObject = std::vector<platform::ScreenObject*>(40, nullptr);
    std::vector<platform::Text*> animalSummaryBadgeText = std::vector<platform::Text*>(40, nullptr);
    int challengesCompleted = 0;
    int bestChallengeTier = 0;
    platform::DateTime nextChallengeAvailableTime;
    platform::TimeSpan timespanUntilNextChallengeAvailable;

    // Saved challenge state (the challenges come with their own feature).
    platform::DateTime challengeEndTime, lastChallengeStartedTime, lastChallengeFinishedTime;
    float endZooValue = 0.0f;
    void ChallengeFunctionStart() {}    // TODO(pending): the running challenge's loop
    void ChallengeFunctionStop() {}     // TODO(pending): stop the running challenge's loop
    void ZooChallengeCheckerStart() {}  // TODO(pending): the challenge availability loop
    void ZooChallengeCheckerStop() {}   // TODO(pending): stop the challenge availability loop
    // The start panel's double-fossils button (scene data; null where the scene has none).
    platform::Button* doubleFossilsButton = nullptr;
    void AnimalSummaryBadgeUpdate() {}            // TODO(pending): the badge markers on the animal summary
    void ChallengeProgressPanelUpdateStart() {}   // TODO(pending): start the progress panel's refresher
    void ChallengeProgressPanelUpdateStop() {}    // TODO(pending): stop the progress panel's refresher
    void BadgeUIUpdate() {}                       // TODO(pending): fill the badge grid
    void ChallengeSellZooCalc() {}                // TODO(pending): fill the start confirmation with the zoo's value and fossils
};
