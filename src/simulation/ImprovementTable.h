#pragma once
// The 23 improvements and exhibits, in improvement order (their place in the improvements panel,
// in UIUpdates::build and in the save): what one purchase costs and gives, and how its benefit
// label reads. A start step and a purchase write the label each in its own form.
#include <array>
#include <string>

enum class ImprovementEffect {
    VisitorsBonus,  // flat visitors: Visitors::visitorsBonus
    IncomeBonus,    // cash per visitor a second: Visitors::visitorIncomeBonus
    MultiplyBonus,  // visitor multiplier: Visitors::visitorsMultiplyBonus
    Exhibit,        // the price factor of one biome's five species
    OneTime,        // the robot monkey and its chip: set Visitors::visitorIncomeMultiplier
};

// A benefit label: prefix, the benefit in a number pattern (the short money form when the pattern
// is null), suffix. No prefix: the label is not written.
struct BenefitForm {
    const char* prefix;
    const char* pattern;
    const char* suffix;
};

struct ImprovementRow {
    const char* upgradeName;
    ImprovementEffect effect;
    float growth;    // price growth per purchase (1 for the one-time ones, never used)
    float amount;    // added to its visitor value by a purchase (one-time: the income multiplier set)
    float step;      // added to the benefit by a purchase
    float baseCost;  // the first purchase's price
    int firstSpecies;  // exhibits: the first of the biome's five species
    BenefitForm startForm;
    BenefitForm purchaseForm;
};

namespace improvement_forms {
inline constexpr BenefitForm kNone{nullptr, nullptr, nullptr};
// Start step.
inline constexpr BenefitForm kStartVisitors{"Total: +  ", "#,###0", " Visitors"};
inline constexpr BenefitForm kStartIncome{"Total: + $ ", "f2", " / Visitor"};
inline constexpr BenefitForm kPercent{"Total: + ", "#,###0", " %"};  // both forms
inline constexpr BenefitForm kExhibit{"Total: + ", "f0", " %"};      // both forms
// After a purchase.
inline constexpr BenefitForm kVisitors{"Total: + ", "#,###0", " Visitors"};
inline constexpr BenefitForm kIncome{"Total: + $ ", "f2", "/ visitor"};
inline constexpr BenefitForm kIncomeShort{"Total: + $ ", nullptr, "/ visitor"};
inline constexpr BenefitForm kIncomeGrouped{"Total: + $ ", "#,###0", "/ visitor"};
}  // namespace improvement_forms

inline constexpr int kImprovementCount = 23;
inline constexpr int kRobotMonkey = 19;       // the one-time improvement that starts the storyline
inline constexpr int kRobotMonkeyChip = 21;   // the one-time improvement that ends it
inline constexpr int kLastImprovement = 22;
// The price a one-time improvement keeps once bought.
inline constexpr float kBoughtOnceCost = 1e34f;

inline constexpr std::array<ImprovementRow, kImprovementCount> kImprovements = [] {
    using namespace improvement_forms;
    using E = ImprovementEffect;
    return std::array<ImprovementRow, kImprovementCount>{{
        {"bathroom", E::VisitorsBonus, 1.3f, 5.0f, 5.0f, 50.0f, 0, kStartVisitors, kVisitors},
        {"drinks", E::IncomeBonus, 1.25f, 0.02f, 0.02f, 500.0f, 0, kStartIncome, kIncome},
        {"burger", E::VisitorsBonus, 1.3f, 20.0f, 20.0f, 2000.0f, 0, kStartVisitors, kVisitors},
        {"bugExhibit", E::Exhibit, 1.35f, 0.0f, 10.0f, 10000.0f, 0, kExhibit, kExhibit},
        {"safari", E::IncomeBonus, 1.4f, 0.12f, 0.12f, 50000.0f, 0, kStartIncome, kIncome},
        {"improvement4", E::MultiplyBonus, 1.3f, 0.1f, 10.0f, 200000.0f, 0, kPercent, kPercent},
        {"reptileExhibit", E::Exhibit, 1.5f, 0.0f, 10.0f, 1e6f, 5, kExhibit, kExhibit},
        {"improvement6", E::IncomeBonus, 1.35f, 0.8f, 0.8f, 5e6f, 0, kStartIncome, kIncome},
        {"improvement7", E::MultiplyBonus, 1.3f, 0.4f, 40.0f, 2.5e7f, 0, kPercent, kPercent},
        {"birdExhibit", E::Exhibit, 1.5f, 0.0f, 10.0f, 1.25e8f, 10, kExhibit, kExhibit},
        {"improvement9", E::IncomeBonus, 1.35f, 4.0f, 4.0f, 1e9f, 0, kStartIncome, kIncome},
        {"improvement10", E::MultiplyBonus, 1.35f, 2.5f, 250.0f, 5e9f, 0, kPercent, kPercent},
        {"reptileExhibit2", E::Exhibit, 1.5f, 0.0f, 10.0f, 2.5e10f, 15, kExhibit, kExhibit},
        {"improvement12", E::IncomeBonus, 1.35f, 150.0f, 150.0f, 2e11f, 0, kStartIncome, kIncomeShort},
        {"improvement13", E::MultiplyBonus, 1.5f, 40.0f, 4000.0f, 1.5e12f, 0, kPercent, kPercent},
        {"aquarium", E::Exhibit, 1.5f, 0.0f, 10.0f, 1e13f, 20, kExhibit, kExhibit},
        {"improvement15", E::IncomeBonus, 1.4f, 750.0f, 750.0f, 5e13f, 0, kStartIncome, kIncomeGrouped},
        {"improvement16", E::MultiplyBonus, 1.5f, 200.0f, 20000.0f, 3e14f, 0, kPercent, kPercent},
        {"exhibit6", E::Exhibit, 1.5f, 0.0f, 10.0f, 2e15f, 25, kExhibit, kExhibit},
        {"improvement18", E::OneTime, 1.0f, 3.0f, 0.0f, 5e16f, 0, kNone, kNone},
        {"exhibit7", E::Exhibit, 1.5f, 0.0f, 10.0f, 5e18f, 30, kExhibit, kExhibit},
        {"improvement20", E::OneTime, 1.0f, 1.0f, 0.0f, 1e20f, 0, kNone, kNone},
        {"exhibit8", E::Exhibit, 1.5f, 0.0f, 10.0f, 1e22f, 35, kExhibit, kExhibit},
    }};
}();

// The improvement an upgradeName names, or -1.
inline int ImprovementIndex(const std::string& upgradeName) {
    for (int k = 0; k < kImprovementCount; ++k)
        if (upgradeName == kImprovements[static_cast<std::size_t>(k)].upgradeName) return k;
    return -1;
}
