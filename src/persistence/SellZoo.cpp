// The zoo sale, in its fixed order: the fossils are paid, the sold zoo goes into the history, and
// the next zoo starts with 150 cash and the first species. Everything bought with gems or fossils,
// the lifetime statistics, achievements, challenges and the open-zoo flag survive. Each step's
// body lives with its feature (the *Save files of the subsystem folders).
#include "interface/Help.h"
#include "interface/MascotSave.h"
#include "interface/RoboMonkeySave.h"
#include "persistence/SaveLoad.h"
#include "persistence/SettingsSave.h"
#include "progression/BoostsSave.h"
#include "progression/ChallengeSave.h"
#include "progression/EventsSave.h"
#include "progression/RareAnimals.h"
#include "progression/RareAnimalsSave.h"
#include "progression/TraderSave.h"
#include "progression/ZooSaleSave.h"
#include "simulation/ImprovementsSave.h"
#include "simulation/MoneySave.h"
#include "simulation/OpenZooSave.h"
#include "simulation/SpeciesRowsSave.h"
#include "simulation/Stats.h"
#include "simulation/StatisticsSave.h"
#include "simulation/UIUpdates.h"
#include "simulation/ZooBackgroundSave.h"

void SaveLoad::SellZoo() {
    // 1. The first five sales report the zoo's age.
    ZooSaleSave::ReportSale(*this);
    // 2. The sell panel closes, the sale's sound, the background's animals cleared.
    ZooSaleSave::ClosePanel(*this);
    uiUpdates->ZooBGClearAnimals();
    // 3, 4. The fossils paid; the fossil counter from the first sale on.
    ZooSaleSave::PayFossils(*this);
    // 5, 6. The sold zoo in the history (the first 200 sales), the count, its achievements.
    StatisticsSave::SaleHistory(*this);
    // 7. This zoo's animal counters join the lifetime totals; the upgrade buttons' opening look.
    stats->TotalAnimalValueReset();
    stats->AnimalsSoldSellZooCalc();
    uiUpdates->UpgradeButtonChangerReset();
    // 8. Cash 150 and the multiplier 1; the new zoo's start date.
    MoneySave::SaleStart();
    StatisticsSave::ZooStartsNow();
    // 9. The ad-gift and gift icons.
    EventsSave::SaleGiftIcons(*this);
    // 10. The mascot's text boxes closed; the robot-monkey storyline back to its start, and the
    // egg it left gone unless it has hatched.
    MascotSave::SaleHelpClosed(*this);
    RoboMonkeySave::Sale(*this);
    if (help) help->CthulhuIntroductionStop();
    // 11. The zoo value is the new cash.
    StatisticsSave::ZooValueIsCash();
    // 12. The breeding loops of species 2 to 39 stop; the old species count is kept for later steps.
    const int oldSpeciesCount = Stats::speciesOwned;
    SpeciesRowsSave::StopBreeding(*this);
    // 13. The multiplier bar shows 1 as selected.
    MoneySave::SaleMultiplierBar(*this);
    // 14. The species base table.
    AnimalInitialization();
    // 15. Every row's starting state.
    SpeciesRowsSave::RowsToStart(*this);
    // 16. The species panels: species 1 covered again, later ones hidden.
    SpeciesRowsSave::SalePanels(*this, oldSpeciesCount);
    // 17. The death cash of the sold zoo.
    RareAnimalsSave::SaleDeathCash(*this, oldSpeciesCount);
    // 18. Phoenix's starting animals.
    RareAnimalsSave::SalePhoenix(*this);
    // 19. Rates and capacity; the upgrade prices of the species the zoo had.
    SpeciesRowsSave::UpdateRates(*this);
    SpeciesRowsSave::UpgradePrices(*this, oldSpeciesCount);
    // 20. One species.
    SpeciesRowsSave::OneSpecies();
    // 21. Visitors of a one-species zoo; an open zoo stays open.
    OpenZooSave::SaleVisitors(*this);
    // 22. Improvements.
    ImprovementsSave::Sale(*this);
    // 23. Animal prices.
    SpeciesRowsSave::UpdatePrices(*this);
    // 24. Boosts.
    BoostsSave::Sale(*this);
    // 25. The trading post closes and goes back to one slot.
    TraderSave::Sale(*this);
    // 26. Event and gift clocks (the daily gift keeps its time).
    EventsSave::SaleClocks();
    // 27. This zoo's spending.
    StatisticsSave::SaleSpending();
    // 28. The first-sale comments, the side-game's button colour, the upgrade price labels.
    MascotSave::SaleComments(*this);
    stats->cthulhuBottomButtonColorChange();
    uiUpdates->SellZooAnimalUpgradePriceRefresh();
    // 29. The frame-rate flag.
    SettingsSave::SaleFrameRate(*this);
    // 30. The zoo background.
    ZooBackgroundSave::Sale(*this, oldSpeciesCount);
    // 31. The permanent breeding boost comes back.
    ZooSaleSave::PermanentBoost(*this);
    // 32. The rare animals' panel.
    rareAnimals->RareAnimalUIUpdate();
    // 33. The challenge checker restarts.
    ChallengeSave::Sale(*this);
    // 34. Rates again.
    uiUpdates->BirthRateUpdate();
    uiUpdates->DeathRateUpdate();
    // 35. An escaped animal that was not found goes away.
    EventsSave::SaleEscapedAnimal(*this);
}
