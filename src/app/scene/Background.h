#pragma once
// The drawn zoo behind every other screen object: a zoomable, pannable map of two halves (species 0
// to 19 and 20 to 39), each of four biomes of five enclosures. An enclosure shows its species in up
// to three sizes by population, in the look of its skin tier (a tint and a badge of the tier's
// colour), with a tap target over it. Around them: the scenery of the improvements, the petting
// zoo, the entertainer's stage, the fountain, the gate, the biome statues and the rare animals.
#include <array>
#include <vector>

#include "app/scene/ViewReferences.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/ScreenObject.h"

class Glow;
class PinchZoom;
class Events;
class UIManager;
class UIUpdates;

namespace app {

struct SpeciesRowView;

struct BackgroundView {
    platform::ScreenObject* root = nullptr;        // the zoo's scroll view, full screen
    platform::ScreenObject* pan = nullptr;         // what one finger pans
    platform::ScreenObject* zoom = nullptr;        // what two fingers zoom
    platform::ScreenObject* zoo = nullptr;         // the map; it glides while the animal summary is open
    std::array<platform::ScreenObject*, 40> enclosure{};
    std::array<std::array<platform::ScreenObject*, 3>, 40> animalImage{};
    std::vector<platform::Animator*> animalAnimator;         // 3 per species, species i at 3i to 3i + 2
    std::array<platform::Button*, 40> animalButton{};        // the tap targets
    std::array<platform::ScreenObject*, 20> rareAnimalImage{};
    std::vector<platform::Animator*> rareAnimalAnimator;
    // The scenery in improvement order: bathroom, drinks, burgers, entertainer, classroom, petting
    // zoo, restaurant, safari, ferris wheel, coaster, golf cart, hotel, robot monkey.
    std::array<platform::ScreenObject*, 13> scenery{};
    platform::Image* pettingZooImage = nullptr;
    platform::Image* entertainerImage = nullptr;
    platform::ScreenObject* gate = nullptr;
    platform::ScreenObject* fountain = nullptr;
    platform::Animator* fountainAnimator = nullptr;
    platform::ScreenObject* visitorIcon = nullptr;
    std::array<platform::ScreenObject*, 8> statue{};
    PinchZoom* pinchZoom = nullptr;
    std::vector<Glow*> glows;
    // The decorative animators of the species rows and of the rare-animal list.
    std::vector<platform::Animator*> animalMenuAnimator;
    std::vector<platform::Animator*> rareAnimalMenuAnimator;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("root", root);
        visit("pan", pan);
        visit("zoom", zoom);
        visit("zoo", zoo);
        VisitEach(visit, "enclosure", enclosure);
        for (std::size_t k = 0; k < animalImage.size(); ++k) VisitEach(visit, "animalImage" + std::to_string(k), animalImage[k]);
        VisitEach(visit, "animalAnimator", animalAnimator);
        VisitEach(visit, "animalButton", animalButton);
        VisitEach(visit, "rareAnimalImage", rareAnimalImage);
        VisitEach(visit, "rareAnimalAnimator", rareAnimalAnimator);
        VisitEach(visit, "scenery", scenery);
        visit("pettingZooImage", pettingZooImage);
        visit("entertainerImage", entertainerImage);
        visit("gate", gate);
        visit("fountain", fountain);
        visit("fountainAnimator", fountainAnimator);
        visit("visitorIcon", visitorIcon);
        VisitEach(visit, "statue", statue);
        visit("pinchZoom", pinchZoom);
        VisitEach(visit, "glows", glows);
        VisitEach(visit, "animalMenuAnimator", animalMenuAnimator);
        VisitEach(visit, "rareAnimalMenuAnimator", rareAnimalMenuAnimator);
    }
};

// The zoo's scroll view, its zoom and the map with everything on it (hidden where the game shows
// it later: animals, tap targets, scenery, rare animals, statues).
BackgroundView BuildBackground(platform::Engine& engine, platform::ScreenObject& root);

// The animation sets of every species in its four looks (the events' controller tables).
void BuildAnimalControllers(Events& events);

// The decorative animations of the species rows' and the rare-animal list's pictures.
void AddMenuAnimators(BackgroundView& v, const std::array<SpeciesRowView, 40>& rows,
                      const std::vector<platform::Image*>& rareAnimalPictures);

// A tap on an enclosure opens its species' detail panel.
void BindAnimalButtons(const BackgroundView& v, UIManager& ui);

// The drawn zoo's references of the refresher.
void WireBackground(const BackgroundView& v, UIUpdates& ui);

namespace background {
// Builders of the map's parts (BackgroundEnclosures.cpp, BackgroundScenery.cpp).
void BuildEnclosures(BackgroundView& v, platform::ScreenObject& firstHalf, platform::ScreenObject& secondHalf);
void BuildScenery(platform::Engine& engine, BackgroundView& v, platform::ScreenObject& firstHalf,
                  platform::ScreenObject& secondHalf);
// Where band b (0 to 3) of a half lies: the centre line of its upper and lower rows of enclosures.
float UpperRowY(int band);
float LowerRowY(int band);
}  // namespace background

}  // namespace app
