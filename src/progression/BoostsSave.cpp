/*
 * Carries the boosts' state between the running game and the save record, and puts it back to rest
 * for a new game or a zoo sale. The state is spread over statics of Boosts and Visitors, the
 * Boosts object and the boosted animal's birth rate, so each path has to touch all of these that
 * it changes. Loading restores a boost's end time and effect before starting its timer, while the
 * resets return the effects to their neutral values. One macro list drives the counters in both
 * directions, which keeps save and load in step.
 */
#include "progression/BoostsSave.h"

#include <initializer_list>

#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"
#include "platform/SceneHelpers.h"
#include "progression/Boosts.h"
#include "simulation/ItemManager.h"
#include "simulation/Visitors.h"

using persistence::Checked;
using platform::Interactable;
using platform::Show;

// The boost counters, copied as they stand both ways, as (record member, field of Boosts).
#define BOOST_COUNTERS(X)                                               \
    X(matingBoostTotalCount, matingBoostTotalCount)                     \
    X(visitorBoostTotalCount, visitorBoostTotalCount)                   \
    X(birthRateBoostTotalCount, birthRateBoostTotalCount)               \
    X(animalDonationBoostTotalCount, animalDonationBoostTotalCount)     \
    X(cashWindfallTotalCount, cashWindfallsTotalCount)                  \
    X(timeWarpTotalCount, timeWarpTotalCount)                           \
    X(matingBoostCountThisZoo, matingBoostCountThisZoo)                 \
    X(visitorBoostCountThisZoo, visitorBoostCountThisZoo)               \
    X(birthRateBoostCountThisZoo, birthRateBoostCountThisZoo)           \
    X(animalDonationBoostCountThisZoo, animalDonationBoostCountThisZoo) \
    X(cashWindfallCountThisZoo, cashWindfallsThisZoo)                   \
    X(timeWarpCountThisZoo, timeWarpCountThisZoo)                       \
    X(gemsSpentBoost1, gemsSpentBoost1)                                 \
    X(gemsSpentBoost2, gemsSpentBoost2)                                 \
    X(gemsSpentBoost3, gemsSpentBoost3)                                 \
    X(gemsSpentBoost4, gemsSpentBoost4)                                 \
    X(gemsSpentBoost5, gemsSpentBoost5)                                 \
    X(gemsSpentBoost6, gemsSpentBoost6)

namespace {

// A boost's controls back to a boost not in force: its text and time hidden, its button usable
// and the button's texts shown.
void BoostReady(platform::ScreenObject* text, platform::ScreenObject* time, platform::Button* button,
                std::initializer_list<platform::ScreenObject*> buttonTexts) {
    // The button texts come as a list because a sale restores two for the visitor and animal
    // boosts, where a new game restores one.
    Show(text, false);
    Show(time, false);
    Interactable(button, true);
    for (platform::ScreenObject* o : buttonTexts) Show(o, true);
}

// The boost is held as the part added to the normal rate, so 0 is neutral: the value 0.3 set on
// load is displayed as "x 1.3". The end time stays as it was, since the flag alone tells whether
// it counts.
void MatingBoostOff() {
    Boosts::matingBoost = 0.0f;
    Boosts::matingBoostActive = false;
}

// Unlike the mating boost this one is a whole factor, 4 for "x 4", so its neutral value is 1. A 0
// here would not mean "no boost".
void VisitorBoostOff() {
    Visitors::visitorsBoost = 1.0f;
    Boosts::visitorBoostActive = false;
}

// A boost's controls while it is in force: its text shown with the effect, its button not usable.
void BoostInForce(platform::ScreenObject* text, platform::Text* display, const char* effect,
                  platform::Button* button) {
    Show(text, true);
    platform::Write(display, effect);
    Interactable(button, false);
}

// This zoo's purchase counts of every boost but the mating boost.
void ThisZooCountsToZero(Boosts& b) {
    b.visitorBoostCountThisZoo = b.birthRateBoostCountThisZoo = 0;
    b.animalDonationBoostCountThisZoo = b.cashWindfallsThisZoo = b.timeWarpCountThisZoo = 0;
}

}  // namespace

namespace BoostsSave {

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyTo(persistence::PlayerData& d, const SaveLoad& s) {
    // End times are copied even for boosts not in force. Load reads an end time only when the
    // boost's flag is set, so an old one does no harm in the record.
    d.matingBoostEventEndTime = Boosts::matingBoostEventEndTime;
    d.visitorBoostEventEndTime = Boosts::visitorBoostEventEndTime;
    d.animalBoostEventEndTime = Boosts::animalBoostEventEndTime;
    d.matingBoostActive = Boosts::matingBoostActive;
    d.visitorBoostActive = Boosts::visitorBoostActive;
    d.animalBoostActive = Boosts::animalBoostActive;
    d.animalBoostAnimal = Boosts::animalBoostAnimal;
    const Boosts& boosts = *s.boosts;
// The two names of a pair may differ: the fifth pair becomes d.cashWindfallTotalCount =
// boosts.cashWindfallsTotalCount. A counter added to the list is both saved and loaded, provided
// the record and Boosts each have the member.
#define X(member, field) d.member = boosts.field;
    BOOST_COUNTERS(X)
#undef X
}

// ---------------------------------------------------------------------------------------------
// Load

void Load(const persistence::PlayerData& R, SaveLoad& s) {
    // The Boosts object must exist here, as it is used without a test; only Sale copes with a null
    // one.
    Boosts& b = *s.boosts;
    Boosts::matingBoostActive = R.matingBoostActive;
    if (Boosts::matingBoostActive) {
        // Restored before the timer starts, so that the timer does not begin with the end time of
        // an earlier state.
        Boosts::matingBoostEventEndTime = R.matingBoostEventEndTime;
        Boosts::matingBoost = 0.3f;
        BoostInForce(b.matingBoostText, b.matingBoostDisplay, "x 1.3", b.matingBoostButton);
        b.MatingBoostTimerStart();
    } else {
        // Only the effect is reset when the boost is not in force; the controls are left as they
        // stand.
        Boosts::matingBoost = 0.0f;
    }
    Boosts::visitorBoostActive = R.visitorBoostActive;
    if (Boosts::visitorBoostActive) {
        Boosts::visitorBoostEventEndTime = R.visitorBoostEventEndTime;
        Visitors::visitorsBoost = 4.0f;
        BoostInForce(b.visitorsBoostText, b.visitorsBoostDisplay, "x 4", b.visitorBoostButton);
        b.VisitorBoostTimerStart();
    } else {
        Visitors::visitorsBoost = 1.0f;
    }
    Boosts::animalBoostActive = R.animalBoostActive;
    if (Boosts::animalBoostActive) {
        // The saved species indexes s.animal below, so it goes through Checked with the bounds 0
        // and 39 first. The boosts not in force skip this, and then the species already in memory
        // stays.
        Boosts::animalBoostAnimal = Checked("animalBoostAnimal", R.animalBoostAnimal, 0, 39);
        const auto boosted = static_cast<std::size_t>(Boosts::animalBoostAnimal);
        // The sprite list has its own length, so the index is tested against it separately; with
        // too few sprites the picture stays unchanged and the boost still works.
        if (b.animalBoostImage && boosted < b.animalSprite.size()) b.animalBoostImage->sprite = b.animalSprite[boosted];
        Boosts::animalBoostEventEndTime = R.animalBoostEventEndTime;
        // The effect lives in the boosted animal itself, not in a static of Boosts. Whoever ends
        // the boost must therefore reset the same animal, found through animalBoostAnimal.
        s.animal[Boosts::animalBoostAnimal]->birthRate = 100.0f;
        BoostInForce(b.animalBoostText, b.animalBoostDisplay, "100%", b.animalBoostButton);
        b.AnimalBoostTimerStart();
    }
// The same list as in CopyTo with the assignment turned round.
#define X(member, field) b.field = R.member;
    BOOST_COUNTERS(X)
#undef X
}

// ---------------------------------------------------------------------------------------------
// New game

void NewGameMatingBoost(SaveLoad& s) {
    Boosts& b = *s.boosts;
    MatingBoostOff();
    BoostReady(b.matingBoostText, b.matingBoostTime, b.matingBoostButton, {b.matingButtonText});
    // The counters of all six boosts are cleared here, not just the mating boost's, so
    // NewGameOtherBoosts has only effects and controls to reset.
    b.matingBoostTotalCount = b.visitorBoostTotalCount = b.birthRateBoostTotalCount = 0;
    b.animalDonationBoostTotalCount = b.cashWindfallsTotalCount = b.timeWarpTotalCount = 0;
    ThisZooCountsToZero(b);
    b.gemsSpentBoost1 = b.gemsSpentBoost2 = b.gemsSpentBoost3 = 0;
    b.gemsSpentBoost4 = b.gemsSpentBoost5 = b.gemsSpentBoost6 = 0;
}

void NewGameOtherBoosts(SaveLoad& s) {
    Boosts& b = *s.boosts;
    VisitorBoostOff();
    BoostReady(b.visitorsBoostText, b.visitorBoostTime, b.visitorBoostButton, {b.visitorButtonText2});
    // The index still names the species boosted last, and its birth rate is cleared whether or not
    // that boost was running. This has to happen before another species is written to
    // animalBoostAnimal, or the old one would keep its 100.
    s.animal[Checked("animalBoostAnimal", Boosts::animalBoostAnimal, 0, 39)]->birthRate = 0.0f;
    Boosts::animalBoostActive = false;
    BoostReady(b.animalBoostText, b.animalBoostTime, b.animalBoostButton, {b.animalButtonText2});
}

// ---------------------------------------------------------------------------------------------
// Zoo sale

void Sale(SaveLoad& s) {
    // May be null: the static effects and flags are reset anyway, and only the controls, counts
    // and breeding interval are skipped.
    Boosts* b = s.boosts;
    MatingBoostOff();
    if (b) {
        BoostReady(b->matingBoostText, b->matingBoostTime, b->matingBoostButton, {b->matingButtonText});
        ThisZooCountsToZero(*b);
        // Comes after MatingBoostOff, so that the interval is worked out with the boost already at
        // 0.
        b->MatingSpeedCalc();
    }
    VisitorBoostOff();
    if (b) {
        BoostReady(b->visitorsBoostText, b->visitorBoostTime, b->visitorBoostButton,
                   {b->visitorButtonText1, b->visitorButtonText2});
    }
    // An index outside the animal list skips the reset instead of reading past the end: with 40
    // animals, 39 is cleared while -1 and 40 are passed over.
    if (Boosts::animalBoostAnimal >= 0 && Boosts::animalBoostAnimal < static_cast<int>(s.animal.size()))
        s.animal[static_cast<std::size_t>(Boosts::animalBoostAnimal)]->birthRate = 0.0f;
    Boosts::animalBoostActive = false;
    if (b) {
        BoostReady(b->animalBoostText, b->animalBoostTime, b->animalBoostButton,
                   {b->animalButtonText1, b->animalButtonText2});
    }
}

}  // namespace BoostsSave
