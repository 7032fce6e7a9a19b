#pragma once
// An improvement or exhibit of the open zoo, told apart by its upgradeName (the improvement table
// gives its prices and effects). It sits on its buy button: its purchase operation is bound to
// that button, and while the improvements panel is open its affordability routine keeps the
// button interactable exactly while the price is no more than the cash. The offline cap that all
// improvements share lives here too.
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Text.h"

class Boosts;
class Help;
class ItemManager;
class Money;
class RareAnimals;
class UIUpdates;
class Visitors;

class Build : public platform::Component {
public:
    platform::Text* costDisplay = nullptr;     // price
    platform::Text* benefitDisplay = nullptr;  // total benefit
    platform::Text* levelDisplay = nullptr;    // purchases
    float cost = 0.0f;      // the next purchase's price
    float baseCost = 0.0f;  // the first purchase's price
    int count = 0;          // purchases in this zoo
    float benefit = 0.0f;   // the total benefit the label shows
    float benefitPretty = 0.0f;  // scene data; a new game's bug-exhibit label shows it
    std::string upgradeName;     // scene data; also names the save record's fields
#define CLASS_FIELDS_LIST "simulation/BuildFields.inc"
#include "platform/ClassFields.inc"
    int i = 0;  // not used
    std::vector<ItemManager*> animal;  // the 40 species rows
    UIUpdates* uiUpdates = nullptr;
    Money* money = nullptr;
    Visitors* visitors = nullptr;
    Boosts* boosts = nullptr;
    Help* help = nullptr;
    RareAnimals* rareAnimals = nullptr;
    platform::Button* roboMonkeyCostButton = nullptr;  // the one-time improvements' own buy button
    platform::Wait improvementsRefreshTimer{0.5f};

    Build();
    void Start() override;

    // The purchases, one bound to each improvement's button, in improvement order.
    void PurchaseBathroom();
    void PurchaseDrinks();
    void PurchaseBurger();
    void PurchaseBugExhibit();
    void PurchaseSafari();
    void improvement4();
    void PurchaseReptileExhibit();
    void improvement6();
    void improvement7();
    void PurchaseBirdExhibit();
    void improvement9();
    void improvement10();
    void PurchaseReptileExhibit2();
    void improvement12();
    void improvement13();
    void PurchaseAquarium();
    void improvement15();
    void improvement16();
    void PurchaseExhibit6();
    void improvement18();
    void PurchaseExhibit7();
    void improvement20();
    void PurchaseExhibit8();

    // The affordability routine "UIUpdate" (at most one runs), and one step of it.
    platform::Routine UIUpdate();
    void StartUpdate();
    void StopUpdate();
    void UpdateOnce();

    // After a load once the robot monkey's second act has begun or ended: its button off, its price
    // "Purchased".
    void RoboMonkeySetup();

    // The price of the next purchase with the current improvement discount.
    float PriceFormula() const;
    // A one-time improvement already bought: its price label reads "Purchased" for good.
    bool BoughtOnce() const;
    // "$ " and the price in the short money form, or "Purchased" for a bought one-time improvement.
    std::string PriceText() const;

private:
    int Index() const;
    bool Affordable() const;
    float PayForOne();
    void PurchaseRepeatable(int k, void (Help::*comment)());
    void PurchaseExhibit(int k);
    void PurchaseOnce(int k);
    void AfterPurchase();
    void WriteBenefit(int k, bool afterPurchase);
    void WriteCount();
};
