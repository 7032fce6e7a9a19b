// The drawn zoo's enclosures: five a biome, four biomes a half, each with its species' three
// pictures (small from 1 animal, larger from 100, largest from 1000), the tier badge on each, its
// name sign and its tap target.
#include <string>

#include "app/scene/Background.h"
#include "app/scene/Drawing.h"
#include "simulation/SpeciesTable.h"

namespace app::background {

using platform::Color;
using platform::ScreenObject;
using platform::Vec2;

namespace {

constexpr Vec2 kEnclosure{244.0f, 164.0f};
constexpr Color kFence{0.47f, 0.32f, 0.18f, 1.0f};
// The biomes' ground: forest, swamp, outback, jungle, arctic, safari, sea, savannah.
constexpr Color kBiome[8] = {{0.38f, 0.62f, 0.33f, 1.0f}, {0.47f, 0.55f, 0.36f, 1.0f}, {0.86f, 0.64f, 0.40f, 1.0f},
                             {0.24f, 0.52f, 0.30f, 1.0f}, {0.88f, 0.94f, 0.98f, 1.0f}, {0.86f, 0.78f, 0.52f, 1.0f},
                             {0.42f, 0.68f, 0.90f, 1.0f}, {0.91f, 0.82f, 0.47f, 1.0f}};
// The three pictures: where they stand in the enclosure and how large they are.
constexpr Vec2 kSizeAt[3] = {{-82.0f, -22.0f}, {-8.0f, 2.0f}, {68.0f, -2.0f}};
constexpr float kSizeSide[3] = {56.0f, 84.0f, 118.0f};
// Within a band: three enclosures above, two below (the biome's statue and a piece of scenery
// stand either side of them).
constexpr float kUpperX[3] = {-290.0f, 0.0f, 290.0f};
constexpr float kLowerX[2] = {-150.0f, 150.0f};

ScreenObject* AnimalPicture(ScreenObject* pen, int species, int size) {
    const float side = kSizeSide[size];
    ScreenObject* picture =
        Icon(pen, "Size" + std::to_string(size), kSizeAt[size], {side, side}, kSpeciesTable[static_cast<std::size_t>(species)].picture)
            ->owner();
    const float badge = side * 0.42f;
    ScreenObject* mark = Icon(picture, "Badge", {side * 0.42f, side * 0.4f}, {badge, badge}, "")->owner();
    mark->SetActive(false);
    picture->SetActive(false);
    return picture;
}

void BuildEnclosure(BackgroundView& v, ScreenObject& half, int species, Vec2 at) {
    const int biome = kSpeciesTable[static_cast<std::size_t>(species)].biome;
    const std::string name = "Enclosure" + std::to_string(species);
    ScreenObject* pen = Box(&half, name, at, kEnclosure, kFence);
    Box(pen, "Ground", {0.0f, 0.0f}, {kEnclosure.x - 12.0f, kEnclosure.y - 12.0f}, kBiome[biome]);
    Box(pen, "SignBoard", {0.0f, -kEnclosure.y / 2.0f + 6.0f}, {150.0f, 26.0f}, {0.98f, 0.94f, 0.80f, 1.0f});
    Label(pen, "Sign", {0.0f, -kEnclosure.y / 2.0f + 6.0f}, {150.0f, 26.0f},
          kSpeciesTable[static_cast<std::size_t>(species)].name, 17.0f);
    v.enclosure[static_cast<std::size_t>(species)] = pen;
    for (int size = 0; size < 3; ++size) {
        ScreenObject* picture = AnimalPicture(pen, species, size);
        v.animalImage[static_cast<std::size_t>(species)][static_cast<std::size_t>(size)] = picture;
        v.animalAnimator.push_back(picture->AddAnimator());
    }
    // Last, so that it is the topmost thing a finger finds over the enclosure.
    ScreenObject* tap = pen->AddChild("Tap");
    tap->size = kEnclosure;
    v.animalButton[static_cast<std::size_t>(species)] = tap->AddButton();
    tap->SetActive(false);
}

}  // namespace

float UpperRowY(int band) {
    constexpr float y[4] = {210.0f, -330.0f, -735.0f, 820.0f};
    return y[band];
}

float LowerRowY(int band) { return UpperRowY(band) - 185.0f; }

void BuildEnclosures(BackgroundView& v, ScreenObject& firstHalf, ScreenObject& secondHalf) {
    for (int species = 0; species < 40; ++species) {
        ScreenObject& half = species < 20 ? firstHalf : secondHalf;
        const int band = (species % 20) / 5, place = species % 5;
        const Vec2 at = place < 3 ? Vec2{kUpperX[place], UpperRowY(band)} : Vec2{kLowerX[place - 3], LowerRowY(band)};
        BuildEnclosure(v, half, species, at);
    }
}

}  // namespace app::background
