/*
 * Gives the game one row of read-only figures per species, so a species' position in the array is
 * also its number. The table is an inline constexpr variable, so the source files that include it
 * share one copy that can't change at run time. Base cost and unlock price both rise from the
 * first row to the last.
 */
#pragma once
// The species base table: the fixed base data of the 40 species, in species order.
#include <array>

// An aggregate whose rows are filled by position. Four floats stand in a row, so reordering
// members without reordering the rows still compiles but mixes up the figures.
struct SpeciesBase {
    const char* name;
    // A float because the prices outgrow 64-bit integers: the last unlock price is 1.68e24. About
    // seven digits are exact.
    float baseCost;     // dollars for one animal
    float baseBR;       // birth divisor
    float baseDR;       // death divisor
    float unlockPrice;  // cash to unlock; species 0 is always owned and has none (0 here)
    // Equals the row's index divided by 5 without the remainder: Penguin at index 24 gives 4,
    // Jaguar at index 25 gives 5.
    int biome;          // 0 to 7, five consecutive species per biome
    // The prefix "emoji:" and then the glyph, which can take several code points, so handle it as
    // a string and not as one character.
    const char* picture;
};

// A row too many fails to compile, but a missing row compiles and leaves a last entry with null
// texts and zero figures.
inline constexpr std::array<SpeciesBase, 40> kSpeciesTable = {{
    {"Dung Beetle", 3.0f, 120.0f, 750.0f, 0.0f, 0, "emoji:🪲"},
    {"Spider", 10.0f, 200.0f, 600.0f, 30.0f, 0, "emoji:🕷️"},
    {"Frog", 30.0f, 320.0f, 650.0f, 90.0f, 0, "emoji:🐸"},
    {"Snake", 90.0f, 450.0f, 700.0f, 270.0f, 0, "emoji:🐍"},
    {"Rabbit", 250.0f, 620.0f, 750.0f, 750.0f, 0, "emoji:🐇"},
    {"Gecko", 750.0f, 800.0f, 800.0f, 2250.0f, 1, "emoji:🦎"},
    {"Turtle", 2000.0f, 980.0f, 940.0f, 6000.0f, 1, "emoji:🐢"},
    {"Crocodile", 6000.0f, 1180.0f, 1050.0f, 24000.0f, 1, "emoji:🐊"},
    {"Otter", 18000.0f, 1420.0f, 1160.0f, 90000.0f, 1, "emoji:🦦"},
    {"Beaver", 50000.0f, 1640.0f, 1280.0f, 250000.0f, 1, "emoji:🦫"},
    {"Meerkat", 150000.0f, 1920.0f, 1450.0f, 900000.0f, 2, "emoji:🐿️"},
    {"Koala", 450000.0f, 2160.0f, 1700.0f, 3.15e6f, 2, "emoji:🐨"},
    {"Kiwi", 1.3e6f, 2560.0f, 2125.0f, 1.04e7f, 2, "emoji:🐦"},
    {"Platypus", 4e6f, 2875.0f, 2375.0f, 3.6e7f, 2, "emoji:🦆"},
    {"Kangaroo", 1.2e7f, 3250.0f, 2625.0f, 1.2e8f, 2, "emoji:🦘"},
    {"Monkey", 4e7f, 3750.0f, 2880.0f, 4.8e8f, 3, "emoji:🐒"},
    {"Fox", 1.2e8f, 4550.0f, 3250.0f, 1.68e9f, 3, "emoji:🦊"},
    {"Toucan", 4e8f, 5200.0f, 3640.0f, 6.4e9f, 3, "emoji:🦜"},
    {"Gorilla", 1.5e9f, 6075.0f, 4050.0f, 2.7e10f, 3, "emoji:🦍"},
    {"Panda", 5e9f, 6750.0f, 4290.0f, 1e11f, 3, "emoji:🐼"},
    {"Owl", 1.5e10f, 7560.0f, 4680.0f, 3.3e11f, 4, "emoji:🦉"},
    {"Walrus", 5e10f, 8680.0f, 5460.0f, 1.2e12f, 4, "emoji:🦭"},
    {"Polar Bear", 2e11f, 9800.0f, 5880.0f, 5.2e12f, 4, "emoji:🐻‍❄️"},
    {"Wolf", 6e11f, 11600.0f, 6670.0f, 1.68e13f, 4, "emoji:🐺"},
    {"Penguin", 2e12f, 13340.0f, 7250.0f, 6e13f, 4, "emoji:🐧"},
    {"Jaguar", 6e12f, 15225.0f, 7975.0f, 2.1e14f, 5, "emoji:🐆"},
    {"Giraffe", 2e13f, 18000.0f, 9000.0f, 8e14f, 5, "emoji:🦒"},
    {"Tiger", 7.5e13f, 21000.0f, 9750.0f, 3.375e15f, 5, "emoji:🐅"},
    {"Zebra", 3e14f, 24000.0f, 10500.0f, 1.5e16f, 5, "emoji:🦓"},
    {"Rhino", 1.2e15f, 28675.0f, 11625.0f, 6.6e16f, 5, "emoji:🦏"},
    {"Manatee", 5e15f, 32550.0f, 12400.0f, 3e17f, 6, "emoji:🐄"},
    {"Dolphin", 2e16f, 40800.0f, 15000.0f, 1.3e18f, 6, "emoji:🐬"},
    {"Shark", 8e16f, 48600.0f, 17000.0f, 5.6e18f, 6, "emoji:🦈"},
    {"Orca", 3e17f, 62000.0f, 21000.0f, 2.25e19f, 6, "emoji:🐋"},
    {"Whale", 1.5e18f, 105000.0f, 25000.0f, 1.2e20f, 6, "emoji:🐳"},
    {"Cheetah", 7.5e18f, 180000.0f, 40000.0f, 6.375e20f, 7, "emoji:🐈"},
    {"Elephant", 3.75e19f, 260000.0f, 60000.0f, 3.375e21f, 7, "emoji:🐘"},
    {"Lion", 2e20f, 600000.0f, 100000.0f, 2e22f, 7, "emoji:🦁"},
    {"Siberian Tiger", 1.5e21f, 1.2e6f, 200000.0f, 1.8e23f, 7, "emoji:🐯"},
    {"Human", 1.2e22f, 2.4e6f, 400000.0f, 1.68e24f, 7, "emoji:🧍"},
}};
