// The escaped animal: it hides in one of 15 spots of the zoo view, with a marker on the top bar,
// until the player taps it; the find offers 2 gems on the free-gift panel.
#include <string>

#include "interface/Help.h"
#include "interface/UIManager.h"
#include "platform/Random.h"
#include "platform/SceneHelpers.h"
#include "progression/Boosts.h"
#include "progression/Events.h"
#include "simulation/Stats.h"

using platform::Show;

namespace {

// The load accepts spots 0 to 14 through its own constant in EventsSave.cpp, so the two must
// change together.
constexpr int kHidingSpots = 15;
constexpr int kFindGems = 2;

// Gives nullptr for an index outside the list, so a spot without a picture or animator is skipped.
template <class T>
T* At(const std::vector<T*>& v, int k) {
    return k >= 0 && static_cast<std::size_t>(k) < v.size() ? v[static_cast<std::size_t>(k)] : nullptr;
}

}  // namespace

// Chooses the spot and species, then leaves the drawing to EscapeAnimalStart. A loaded game calls
// only that second step, so an animal that was out keeps its place and species.
void Events::EscapeAnimalStartNew() {
    escapeAnimalRandomInt = platform::Random::Range(0, kHidingSpots);
    // Never the newest species.
    escapeAnimalSpeciesRandomInt = platform::Random::Range(0, Stats::speciesOwned - 1);
    escapeAnimalBool = true;
    EscapeAnimalStart();
    if (help) help->EscapeAnimalCommentStart();
}

// Draws from the stored spot and species and changes neither, which is why both must be set before
// the call.
void Events::EscapeAnimalStart() {
    const std::size_t species = static_cast<std::size_t>(escapeAnimalSpeciesRandomInt);
    const std::string sprite = boosts && species < boosts->animalSprite.size() ? boosts->animalSprite[species] : "";
    Show(escapedAnimalObject, escapeAnimalRandomInt, true);
    if (platform::Image* image = At(escapedAnimalImage, escapeAnimalRandomInt)) image->sprite = sprite;
    // The animator keeps its present controller when the species has none of its own.
    if (platform::Animator* animator = At(escapedAnimalAnimator, escapeAnimalRandomInt);
        animator && species < animalControllers.size() && animalControllers[species])
        animator->SetController(animalControllers[species]);
    Show(escapeAnimalTopButtonObject, true);
    if (escapeAnimalTopButtonImage) escapeAnimalTopButtonImage->sprite = sprite;
}

// Nothing is paid here. The find only sets up a gem gift, and freeGiftFunction adds the gems when
// the player claims it.
void Events::EscapeAnimalRewardPopUp() {
    uiManager->panelIsHiddenFalse6();
    freeGemGift = kFindGems;
    platform::Write(freeGiftAmountDisplay, "x " + std::to_string(kFindGems));
    Show(freeGiftPanelGem, true);
    // This flag sends the next claim to the gem branch. A cash gift already pending keeps its
    // amount in freeGift and returns to the panel afterwards.
    freeGiftIsGems = true;
    escapedAnimalLastTime = platform::DateTime::Now();
    escapeAnimalBool = false;
    escapedAnimalsFoundCount += 1;
    // Hides the object at the stored spot, so the spot must not have changed since the animal was
    // shown.
    Show(escapedAnimalObject, escapeAnimalRandomInt, false);
    Show(escapeAnimalTopButtonObject, false);
}
