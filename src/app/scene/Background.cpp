/*
 * Lays out the zoo map as nested objects and connects it to the rest of the game. BuildBackground
 * comes first: it makes the scroll view, the map and its two halves, has the enclosures and
 * scenery built into them, and gathers the pointers in a BackgroundView. AddMenuAnimators adds to
 * that view, and WireBackground copies its pointers into UIUpdates, so it has to run after both.
 * BindAnimalButtons needs the finished tap targets, while BuildAnimalControllers stands alone and
 * fills the tables of Events.
 */
#include "app/scene/Background.h"

#include <memory>
#include <string>

#include "app/scene/Drawing.h"
#include "app/scene/SpeciesRow.h"
#include "interface/PinchZoom.h"
#include "interface/UIManager.h"
#include "platform/ScrollRect.h"
#include "progression/Events.h"
#include "progression/Species.h"
#include "simulation/AnimalUpgradeSelector.h"
#include "simulation/UIUpdates.h"

namespace app {

using platform::AnimatorController;
using platform::Color;
using platform::ScreenObject;

namespace {

constexpr Color kGrass{0.55f, 0.78f, 0.45f, 1.0f};
constexpr Color kPath{0.90f, 0.82f, 0.62f, 1.0f};
// The map: two halves side by side, 1221 units apart, so that the glide's two places (691 and
// -530) each bring one half to the middle of the screen.
constexpr float kHalfWidth = 1221.0f;
constexpr float kMapHeight = 2000.0f;
constexpr platform::Vec2 kGlideStart{691.0f, 1150.0f};
constexpr float kStartZoom = 1.3f;
constexpr float kZoomSpeed = 0.01f;
// The tier badges: blue, purple and gold, as the tiers' colours.
const char* const kTierBadge[Species::kTiers] = {"", "emoji:💠", "emoji:🔮", "emoji:👑"};

ScreenObject* Strip(ScreenObject* parent, const std::string& name, float y, float height) {
    return Box(parent, name, {0.0f, y}, {kHalfWidth, height}, kPath);
}

// The paths of one half: between the bands, and up the middle to the gate.
void BuildPaths(ScreenObject& half) {
    // Each strip is as wide as its half, so the paths of the two halves meet at the seam. The gate
    // and the rare animals repeat these y values, 470, -160 and -630, so they have to move
    // together.
    Strip(&half, "PathTop", 470.0f, 70.0f);
    Strip(&half, "PathMiddle", -160.0f, 90.0f);
    Strip(&half, "PathLow", -630.0f, 60.0f);
    Box(&half, "PathUp", {0.0f, 155.0f}, {70.0f, 540.0f}, kPath);
}

ScreenObject* Half(ScreenObject& zoo, const std::string& name, float x) {
    ScreenObject* half = zoo.AddChild(name);
    half->SetAnchoredPosition({x, 0.0f});
    half->size = {kHalfWidth, kMapHeight};
    BuildPaths(*half);
    return half;
}

std::shared_ptr<AnimatorController> Loop(const std::string& name, float seconds, platform::Vec2 bob, float sway) {
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    c->kind = AnimatorController::Kind::Loop;
    c->duration = seconds;
    c->hiddenOffset = bob;
    c->swayDegrees = sway;
    return c;
}

}  // namespace

BackgroundView BuildBackground(platform::Engine& engine, ScreenObject& root) {
    BackgroundView v;
    v.root = root.AddChild("Background");
    v.root->size = root.size;
    platform::Image* ground = v.root->AddImage();
    ground->sprite = "background";
    ground->SetColor(kGrass);
    platform::ScrollRect* scroll = v.root->AddScrollRect();
    scroll->wheelPinches = true;

    // One finger pans the map up and down; the pan reaches the whole zoomed map at the start zoom.
    v.pan = v.root->AddChild("ZooPan");
    v.pan->size = {root.size.x, kMapHeight * kStartZoom};
    // Lines up the top edges of the map and the screen. With a root 1920 high the pan object is
    // 2600 high, and its centre goes to 960 - 1300 = -340.
    v.pan->SetAnchoredPosition({0.0f, root.size.y / 2.0f - v.pan->size.y / 2.0f});
    scroll->content = v.pan;
    v.zoom = v.pan->AddChild("ZooZoom");
    v.zoom->size = {2.0f * kHalfWidth, kMapHeight};
    v.zoom->localScale = {kStartZoom, kStartZoom, 1.0f};
    // The map's resting place is the glide's first one: its first half in the middle.
    ScreenObject* anchor = v.zoom->AddChild("ZooAnchor");
    // The halves' centres lie 610.5 left and right of the map's centre, and the anchor is at 610.5
    // - 691 = -80.5. The map at 691 puts the first half at -80.5 + 691 - 610.5 = 0; at -530 it
    // puts the second at -80.5 - 530 + 610.5 = 0.
    anchor->SetAnchoredPosition({kHalfWidth / 2.0f - kGlideStart.x, -kGlideStart.y});
    v.zoo = anchor->AddChild("Zoo");
    v.zoo->SetAnchoredPosition(kGlideStart);
    v.zoo->size = {2.0f * kHalfWidth, kMapHeight};

    ScreenObject* first = Half(*v.zoo, "FirstHalf", -kHalfWidth / 2.0f);
    ScreenObject* second = Half(*v.zoo, "SecondHalf", kHalfWidth / 2.0f);
    background::BuildEnclosures(v, *first, *second);
    background::BuildScenery(engine, v, *first, *second);

    v.pinchZoom = engine.Add<PinchZoom>(v.root);
    v.pinchZoom->orthoZoomSpeed = kZoomSpeed;
    v.pinchZoom->zooScrollRect = scroll;
    v.pinchZoom->zooScrollRectTransform = v.zoom;
    return v;
}

void BuildAnimalControllers(Events& events) {
    Events::Controllers* tables[Species::kTiers] = {&events.animalControllers, &events.animalControllersRare,
                                                    &events.animalControllersEpic, &events.animalControllersLegendary};
    for (int t = 0; t < Species::kTiers; ++t) {
        // The look is stored in the controller itself, so a species needs a separate one for each
        // tier although the timing is the same. Species 7 gets 1.1 + 0.15 * 2 = 1.4 seconds in all
        // its tiers.
        for (int s = 0; s < Species::kSpecies; ++s) {
            // A hop and a waddle, a little slower for each later species of a biome.
            auto c = Loop("Species" + std::to_string(s) + "Tier" + std::to_string(t), 1.1f + 0.15f * (s % 5),
                          {4.0f, 7.0f}, 5.0f);
            const Species::Look look = Species::TierLook(s, t);
            c->look = AnimatorController::Look{look.sprite, look.tint, kTierBadge[t]};
            (*tables[t])[static_cast<std::size_t>(s)] = std::move(c);
        }
    }
}

void AddMenuAnimators(BackgroundView& v, const std::array<SpeciesRowView, 40>& rows,
                      const std::vector<platform::Image*>& rareAnimalPictures) {
    const auto sway = Loop("MenuSway", 2.4f, {0.0f, 0.0f}, 4.0f);
    for (const SpeciesRowView& row : rows) {
        platform::Animator* a = row.pictureObject->AddAnimator();
        a->SetController(sway);
        v.animalMenuAnimator.push_back(a);
    }
    for (platform::Image* picture : rareAnimalPictures) {
        // Null entries are skipped, so an index into rareAnimalMenuAnimator counts just the
        // pictures that exist and can differ from the index in the list.
        if (!picture) continue;
        platform::Animator* a = picture->owner()->AddAnimator();
        a->SetController(sway);
        v.rareAnimalMenuAnimator.push_back(a);
    }
}

void BindAnimalButtons(const BackgroundView& v, UIManager& ui) {
    for (int k = 0; k < Species::kSpecies; ++k) {
        platform::Button* b = v.animalButton[static_cast<std::size_t>(k)];
        // AnimalDetailPanelOpen takes no argument, so the species number travels through the
        // static toolTipInt, and the listener that sets it is added first. k is captured by value
        // because the loop variable is gone by the time of a tap.
        b->AddListener([k] { AnimalUpgradeSelector::toolTipInt = k; });
        b->AddListener([u = &ui] { u->AnimalDetailPanelOpen(); });
    }
}

void WireBackground(const BackgroundView& v, UIUpdates& ui) {
    for (std::size_t k = 0; k < v.animalImage.size(); ++k) {
        ui.animalImage[k] = v.animalImage[k];
        ui.animalBGButtonObject[k] = v.animalButton[k]->owner();
    }
    for (std::size_t k = 0; k < v.animalAnimator.size(); ++k) ui.animalBGAnimator[k] = v.animalAnimator[k];
    for (std::size_t k = 0; k < v.rareAnimalImage.size(); ++k) ui.rareAnimalBGImage[k] = v.rareAnimalImage[k];
    ui.rareAnimalBGAnimator = v.rareAnimalAnimator;
    // The vectors are copied as they stand; animators added to the view later would not reach ui.
    ui.animalMenuAnimator = v.animalMenuAnimator;
    ui.rareAnimalMenuAnimator = v.rareAnimalMenuAnimator;
    ui.fountainAnimator = v.fountainAnimator;
    // kBGScenery holds pointers to members of UIUpdates, so entry k names the field that takes
    // piece k. Its order has to match that of v.scenery.
    for (std::size_t k = 0; k < v.scenery.size(); ++k) ui.*UIUpdates::kBGScenery[k] = v.scenery[k];
    ui.pettingZooImage = v.pettingZooImage;
    ui.entertainerImage = v.entertainerImage;
    ui.zooGateObject = v.gate;
    ui.zooBGTransform = v.zoo;
}

}  // namespace app
