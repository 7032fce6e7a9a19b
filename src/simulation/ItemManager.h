/*
 * Holds one species row's state in public fields and declares the methods that work on it.
 * SpeciesRowsSave reads and writes the fields directly, then calls AnimalPriceUpdate on the rows
 * to bring prices in line, and StopMyMethod to end a row's loop. No setter guards the fields, so
 * outside code that changes a level or capacity must also trigger the matching update.
 */
#pragma once
// A species row: one species' population, capacity, prices, birth and death chances, upgrade
// levels, breeding interval and the counters of the current zoo; it runs the species' breeding
// loop, one tick per interval.
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

// The class holds only pointers to these types, so forward declarations do and their headers stay
// out of whatever includes this one.
class RareAnimals;
class Stats;
class Challenge;
class Events;
class Species;
class TextColorChanger;
class UIUpdates;

class ItemManager : public platform::Component {
public:
    platform::Text* countDisplay = nullptr;
    platform::Text* birthRateDisplay = nullptr;
    platform::Text* deathRateDisplay = nullptr;
    platform::Text* costDisplay = nullptr;
    platform::Text* sellPriceDisplay = nullptr;
    platform::Text* birthRateEventBoostDisplay = nullptr;
    platform::Text* deathRateEventBoostDisplay = nullptr;
    RareAnimals* rareAnimals = nullptr;
    Stats* stats = nullptr;
    Challenge* challenge = nullptr;
    Events* events = nullptr;
    Species* species = nullptr;
    float cost = 0.0f;
    float costWithoutMult = 0.0f;
    float baseCost = 0.0f;
    // A load checks this against 0 to maxCount, so maxCount has to be set first.
    int count = 0;
    int maxCount = 100;
    float sellPrice = 0.0f;
    float sellPriceWithoutMult = 0.0f;
    float br = 0.0f;
    float dr = 0.0f;
    float baseBR = 0.0f;
    float baseDR = 0.0f;
    float birthRate = 0.0f;
    // Loads accept 0 to 20 for the first three levels; encBoostLevel has no upper limit beyond the
    // int range.
    int brBoostLevel = 0;
    int drBoostLevel = 0;
    int spBoostLevel = 0;
    int encBoostLevel = 0;
    float deathRate = 0.0f;
    float brBoostCost = 0.0f;
    float drBoostCost = 0.0f;
    float spBoostCost = 0.0f;
    float encBoostCost = 0.0f;
    std::string animalName;
    float birthRateEventBoost = 0.0f;
    float deathRateEventBoost = 0.0f;
    float matingSpeed = 1.0f;
    int animalNumber = 0;
    float unlockPrice = 0.0f;
    // Starts at 1 and goes back to 1, not 0, in RowsToStart.
    float improvementSellPriceBonus = 1.0f;
    float animalUpgradePriceBonus = 0.0f;
    int biomeInt = 0;
    // RowsToStart zeroes these four counters together with the count.
    int animalsBought = 0;
    int animalsSold = 0;
    int animalsBorn = 0;
    int animalsDead = 0;
    TextColorChanger* textColorChanger = nullptr;
    platform::ScreenObject* birthBoostText = nullptr;
    platform::ScreenObject* deathBoostText = nullptr;
    UIUpdates* uiUpdates = nullptr;
    bool sacrificeEnabled = false;
    float animalWeight = 0.0f;
    float animalWeightAfterMult = 0.0f;
    platform::Wait matingSpeedRefresh{1.0f};
    float matingSpeedVisible = 1.0f;
    float matingSpeedReduction = 1.2f;

    ItemManager();
    void Start() override;

    void MatingSpeedCalc();
    void AnimalPriceUpdate();
    void StartMyMethod();
    // StopBreeding calls this for rows 2 and up, whether or not the species is owned.
    void StopMyMethod();
    platform::Routine MyMethod();
    void BirthDeath();
    void BirthDeathRateEventDisplay();

    // The population label: count, " / ", capacity.
    void WriteCountDisplay();
};
