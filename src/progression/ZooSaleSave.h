#pragma once
// The zoo sale's own steps, and its values in the save, the load and the new game: the sale's
// report, panel and fossils, the fossil counter shown from the first sale on, the double sales,
// and the ad-free mode whose permanent breeding boost a sale, a load and a new game apply.
class SaveLoad;
namespace persistence { struct PlayerData; }

namespace ZooSaleSave {

// Save copy
// Members 542-543: the double sales and the extra fossils they brought.
void CopyDoubleSales(persistence::PlayerData& d, const SaveLoad& s);
// Member 548: the ad-free mode, always on.
void CopyAdFree(persistence::PlayerData& d);

// Load
// The fossil counter shown once a zoo has been sold.
void ShowFossilCounter(SaveLoad& s);
// The double sales; the ad-free mode on, whatever the record holds.
void Load(const persistence::PlayerData& R, SaveLoad& s);

// New game
// The fossil counter off until the first sale.
void HideFossilCounter(SaveLoad& s);
// No double sale; the ad-free mode on.
void NewGame(SaveLoad& s);

// Zoo sale
// The first five sales send the zoo's age and the fossils it earned.
void ReportSale(SaveLoad& s);
// The sell panel closes, with the sale's sound.
void ClosePanel(SaveLoad& s);
// The fossils the sell panel last computed are paid; the first sale shows the fossil counter.
void PayFossils(SaveLoad& s);
// The ad-free mode's permanent breeding boost comes back.
void PermanentBoost(SaveLoad& s);

}  // namespace ZooSaleSave
