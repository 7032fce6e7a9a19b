// The drawn zoo behind the panels: each species' pictures by population, the rare animals, the
// scenery of the bought improvements, the petting zoo, the entertainer, the gate, the tap targets,
// the skins of the animations, the glide while the animal summary is open and the battery saver.
#include <algorithm>

#include "interface/Help.h"
#include "interface/UIManager.h"
#include "platform/SceneHelpers.h"
#include "progression/Events.h"
#include "progression/RareAnimals.h"
#include "progression/Species.h"
#include "simulation/Build.h"
#include "simulation/ItemManager.h"
#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"

using platform::Show;

namespace {

constexpr int kSpecies = 40;
constexpr int kBlock = 5;
// Population from which each of a species' three pictures shows.
constexpr int kSizeFrom[3] = {1, 100, 1000};
// The improvement each scenery object stands for, in the order of UIUpdates::BGScenery.
constexpr int kSceneryImprovement[13] = {0, 1, 2, 4, 5, 7, 10, 11, 13, 14, 16, 17, 19};
constexpr int kEntertainer = 4;
constexpr int kPettingZoo = 7;
// The glide's two places, and where along the summary's list the second takes over: its first
// twenty rows (species 0 to 19, drawn on the zoo's first half) keep the first.
constexpr platform::Vec2 kFirstHalf{691.0f, 1150.0f};
constexpr platform::Vec2 kSecondHalf{-530.0f, 1135.0f};
constexpr float kSummaryRow = 420.0f;
constexpr float kSecondHalfFrom = kSummaryRow * 20.0f;

// The end of the species range: the first `alwaysBlocks` blocks of five, then one more block for
// each further multiple of five that `owned` reaches.
int ShownEnd(int owned, int alwaysBlocks) {
    int end = alwaysBlocks * kBlock;
    for (int threshold = end; threshold < kSpecies; threshold += kBlock)
        if (owned >= threshold) end = threshold + kBlock;
    return end;
}

int ImprovementCount(const std::vector<Build*>& build, int k) {
    return k < static_cast<int>(build.size()) && build[static_cast<std::size_t>(k)]
               ? build[static_cast<std::size_t>(k)]->count
               : 0;
}

}  // namespace

void UIUpdates::ShowBySize(int s) {
    const int n = animal[static_cast<std::size_t>(s)]->count;
    for (int e = 0; e < 3; ++e) Show(animalImage[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)], n >= kSizeFrom[e]);
}

platform::Routine UIUpdates::ZooBGMethod() {
    for (;;) {
        const int end = std::min(ShownEnd(Stats::speciesOwned, 1), static_cast<int>(animal.size()));
        for (j = 0; j < end; ++j) ShowBySize(j);
        for (int k = 0; k < RareAnimals::kCount; ++k)
            if (rareAnimals->animalUnlockedBool[static_cast<std::size_t>(k)]) Show(rareAnimalBGImage, k, true);
        co_await timer0;
    }
}

void UIUpdates::ZooBGClearAnimals() {
    const int end = ShownEnd(Stats::speciesOwned, 2);
    for (j = 0; j < end; ++j)
        for (platform::ScreenObject* picture : animalImage[static_cast<std::size_t>(j)]) Show(picture, false);
}

void UIUpdates::AnimalBGButtonsFunction() {
    for (j = 0; j < Stats::speciesOwned && j < kSpecies; ++j) Show(animalBGButtonObject, j, true);
}

void UIUpdates::RareAnimalBGFunction() {
    for (int k = 0; k < RareAnimals::kCount; ++k)
        Show(rareAnimalBGImage, k, rareAnimals->animalUnlockedBool[static_cast<std::size_t>(k)]);
}

void UIUpdates::BGZooImagesCheck() {
    const std::vector<platform::ScreenObject*> scenery = BGScenery();
    for (std::size_t k = 0; k < scenery.size(); ++k) {
        if (ImprovementCount(build, kSceneryImprovement[k]) < 1) return;
        Show(scenery[k], true);
    }
}

void UIUpdates::ChangeBGPettingZooImage() {
    if (!pettingZooImage) return;
    if (Help::comment4Shown) {
        pettingZooImage->sprite = Help::llamaPicked ? help->pettingZooLlama : help->pettingZooSheep;
    } else if (help->originalImprovementSprites.size() > kPettingZoo) {
        pettingZooImage->sprite = help->originalImprovementSprites[kPettingZoo];
    }
}

void UIUpdates::EntertainerBGImageChange() {
    if (!entertainerImage || ImprovementCount(build, kEntertainer) < 1) return;
    const std::string& costume = Help::costumeChoice;
    if (costume == "Tiger") {
        entertainerImage->sprite = help->entertainerTiger;
    } else if (costume == "Bear") {
        entertainerImage->sprite = help->entertainerBear;
    } else if (costume == "Fox") {
        entertainerImage->sprite = help->entertainerFox;
    } else {
        entertainerImage->sprite = help->entertainerSheep;
    }
    if (help->entertainerSheepActive) entertainerImage->sprite = help->entertainerSheep;
}

void UIUpdates::ZooGateOpenClose() { Show(zooGateObject, !OpenZoo::zooIsOpen); }

void UIUpdates::ReplaceBGAnimatorsSpecies() {
    for (int s = 0; s < kSpecies; ++s) {
        const int t = species->animalSpeciesInt[static_cast<std::size_t>(s)];
        const Events::Controllers& table = t == 0   ? events->animalControllers
                                           : t == 1 ? events->animalControllersRare
                                           : t == 2 ? events->animalControllersEpic
                                                    : events->animalControllersLegendary;
        for (int e = 0; e < 3; ++e)
            if (platform::Animator* a = animalBGAnimator[static_cast<std::size_t>(3 * s + e)])
                a->SetController(table[static_cast<std::size_t>(s)]);
    }
}

// ---------------------------------------------------------------------------------------------
// The glide while the animal summary is open

void UIUpdates::AnimalSummaryPanelLocationCheckerStart() {
    StopRoutine("AnimalSummaryPanelLocationChecker");
    StartRoutine("AnimalSummaryPanelLocationChecker");
}

platform::Routine UIUpdates::AnimalSummaryPanelLocationChecker() {
    const platform::Wait second{1.0f};
    for (;;) {
        if (!UIManager::animalSummaryOpen) co_return;
        // Species 0 to 19 live on the zoo's first half, 20 to 39 on its second: the zoo follows
        // the part of the summary's list in view.
        const float scrolled = platform::ScrolledBy(uiManager->animalSummaryPanelTransform);
        zooMoveDestination = scrolled >= kSecondHalfFrom ? kSecondHalf : kFirstHalf;
        if (!zooBGMovingBool) {
            StopRoutine("ZooBGMover");
            StartRoutine("ZooBGMover");
        }
        co_await second;
    }
}

platform::Routine UIUpdates::ZooBGMover() {
    const platform::Wait step{0.025f};
    lerpTime = 0.0f;
    if (zooBGTransform) zooInitialLocation = zooBGTransform->anchoredPosition();
    zooBGMovingBool = true;
    while (lerpTime < 1.0f) {
        lerpTime += 0.04f;
        const float t = std::min(lerpTime, 1.0f);
        const platform::Vec2 a = zooInitialLocation, b = zooMoveDestination;
        if (zooBGTransform) zooBGTransform->localPosition = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0.0f};
        co_await step;
    }
    zooBGMovingBool = false;
}

// ---------------------------------------------------------------------------------------------
// The battery saver

void UIUpdates::SetBackgroundAnimators(bool on) {
    for (const std::vector<platform::Animator*>* list :
         {&animalMenuAnimator, &animalBGAnimator, &rareAnimalBGAnimator, &rareAnimalMenuAnimator})
        for (platform::Animator* a : *list)
            if (a) a->enabled = on;
    if (fountainAnimator) fountainAnimator->enabled = on;
}

void UIUpdates::AnimationEnableDisable() {
    animationsDisabledBool = !animationsDisabledBool;
    SetBackgroundAnimators(!animationsDisabledBool);
}

void UIUpdates::AnimationDisableCheckAtStart() {
    animationsDisabledBool = true;
    SetBackgroundAnimators(false);
}
