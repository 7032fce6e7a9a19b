// The class-wide fields of every game class, back to their declared values before a build.
#include "achievements/Achievements.h"
#include "app/Scene.h"
#include "interface/Help.h"
#include "interface/UIManager.h"
#include "persistence/RewardedAds.h"
#include "persistence/SaveLoad.h"
#include "progression/Boosts.h"
#include "progression/Events.h"
#include "progression/Trader.h"
#include "simulation/AnimalUpgradeSelector.h"
#include "simulation/Build.h"
#include "simulation/BuyMultiplier.h"
#include "simulation/BuySell.h"
#include "simulation/GameTime.h"
#include "simulation/IntSelect.h"
#include "simulation/Money.h"
#include "simulation/NumberConverter.h"
#include "simulation/OpenZoo.h"
#include "simulation/SpeedControl.h"
#include "simulation/Stats.h"
#include "simulation/Visitors.h"

namespace app {

// Clears state that would otherwise survive from one scene to the next, since static fields belong
// to the class and outlive any Scene object. The simulation, interface and progression classes are
// reset first, and ResetSaveLoadStatics then finishes the job. A class that gains static state
// needs its own call in one of the two methods, or its old values carry over.
void Scene::ResetStatics() {
    NumberConverter::ResetStatics();
    Money::ResetStatics();
    Stats::ResetStatics();
    SaveLoad::ResetStatics();
    Boosts::ResetStatics();
    Events::ResetStatics();
    Help::ResetStatics();
    UIManager::ResetStatics();
    ::Build::ResetStatics();
    Visitors::ResetStatics();
    OpenZoo::ResetStatics();
    BuySell::ResetStatics();
    BuyMultiplier::ResetStatics();
    SpeedControl::ResetStatics();
    IntSelect::ResetStatics();
    AnimalUpgradeSelector::ResetStatics();
    RewardedAds::ResetStatics();
    // Help and Boosts are reset in two parts: their ResetStatics calls above and their
    // ResetSavedStatics calls in here.
    ResetSaveLoadStatics();
}

void Scene::ResetSaveLoadStatics() {
    GameTime::ResetStatics();
    Achievements::ResetStatics();
    Help::ResetSavedStatics();
    Boosts::ResetSavedStatics();
    Trader::ResetSavedStatics();
}

}  // namespace app
