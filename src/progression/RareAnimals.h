#pragma once
// The rare animals. Until the rare-animal catalogue is built every player owns none: each current
// benefit holds its neutral value (0, or 1 for the factors of indices 10, 11, 12 and 19).
#include <vector>

#include "platform/Component.h"

class Achievements;

class RareAnimals : public platform::Component {
public:
    Achievements* achievements = nullptr;  // the achievement checks this component calls
    static constexpr int kCount = 20;

    int rareAnimalsOwned = 0;
    std::vector<bool> animalUnlockedBool = std::vector<bool>(kCount, false);
    std::vector<float> currentBenefit = NeutralBenefits();
    int totalFossilsSpent = 0;
    int totalFossilsEarned = 0;
    float rareAnimalTradeCashBonus = 0.0f;
    float rareAnimalTradeGemBonus = 0.0f;
    std::vector<float> cashEarnedFromShinigami = std::vector<float>(40, 0.0f);
    float cashEarnedFromShinigamiTotal = 0.0f;
    float currentBenefitRareIAP1 = 0.0f;
    float currentBenefitRareIAP2 = 0.0f;

    static std::vector<float> NeutralBenefits() {
        std::vector<float> b(kCount, 0.0f);
        b[10] = 1.0f;  // enclosure size factor
        b[11] = 1.0f;  // night breeding factor
        b[12] = 1.0f;  // visitor income factor
        b[19] = 1.0f;  // fossils-per-sale factor
        return b;
    }

    // Saved rare-animal state (offers, levels and slots come with the rare animals).
    std::vector<int> pickRareAnimalInt = std::vector<int>(3, 0);
    std::vector<int> level = std::vector<int>(kCount, 0);
    int rareAnimalUpgradesPurchased = 0, rerollCount = 0, maxRareAnimals = 2;
    bool trexUnlocked = false;
    void RareAnimalsInitialization() {}   // TODO(pending): the catalogue's texts, level 1 for unowned entries
    void CalculateRareAnimalBenefits() {} // TODO(pending): each owned rare animal's current benefit
    void RareAnimalsFirstRoll() {}        // TODO(pending): the first offers Unicorn, Mermaid and Shinigami
    void StopWerewolfRoutine() {}         // TODO(pending): stop the night-bonus loop
};
