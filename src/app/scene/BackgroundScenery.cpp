// The drawn zoo around the enclosures: the scenery each improvement brings, the petting zoo and the
// entertainer's stage with their changing pictures, the fountain, the gate, the visitors at it,
// the biome statues and the rare animals with their glowing halos.
#include <memory>
#include <string>

#include "app/scene/Background.h"
#include "app/scene/Drawing.h"
#include "interface/Glow.h"
#include "progression/RareAnimals.h"

namespace app::background {

using platform::AnimatorController;
using platform::ScreenObject;
using platform::Vec2;

namespace {

// A piece of scenery: its picture, on which half and where, and how large.
struct Piece {
    const char* name;
    const char* sprite;
    bool secondHalf;
    Vec2 at;
    float side;
};

// In improvement order (bathroom 0, drinks 1, burgers 2, entertainer 4, classroom 5, petting zoo 7,
// restaurant 10, safari 11, ferris wheel 13, coaster 14, golf cart 16, hotel 17, robot monkey 19).
constexpr float kMiddle = -160.0f;
// Row k becomes v.scenery[k], so moving a row changes what readers of that array find there, and
// kEntertainer and kPettingZoo below have to follow.
const Piece kScenery[13] = {
    {"Bathroom", "emoji:🚻", false, {365.0f, 25.0f}, 90.0f},
    {"Drinks", "emoji:🥤", false, {-340.0f, kMiddle}, 100.0f},
    {"Burgers", "emoji:🍔", false, {-230.0f, kMiddle}, 100.0f},
    {"Entertainer", "emoji:🎪", false, {260.0f, kMiddle}, 140.0f},
    {"Classroom", "emoji:🏫", false, {365.0f, -515.0f}, 130.0f},
    {"PettingZoo", "", false, {365.0f, -920.0f}, 130.0f},
    {"Restaurant", "emoji:🍽️", false, {365.0f, 635.0f}, 110.0f},
    {"Safari", "emoji:🚙", false, {150.0f, -630.0f}, 110.0f},
    {"FerrisWheel", "emoji:🎡", true, {365.0f, 25.0f}, 150.0f},
    {"Coaster", "emoji:🎢", true, {-220.0f, kMiddle}, 140.0f},
    {"GolfCart", "emoji:🛺", true, {170.0f, kMiddle}, 100.0f},
    {"Hotel", "emoji:🏨", true, {365.0f, -515.0f}, 140.0f},
    {"Robomonkey", "emoji:🤖", true, {365.0f, -920.0f}, 120.0f},
};
// Positions in kScenery, not improvement numbers: the entertainer is improvement 4 but row 3, the
// petting zoo improvement 7 but row 5.
constexpr int kEntertainer = 3, kPettingZoo = 5;

// Where each rare animal walks: species 0 to 19's half for the first ten and the two every zoo
// owns, the other half for the rest.
struct Spot {
    bool secondHalf;
    Vec2 at;
};
// The spots lie on the path strips at 470, -160 and -630, in the gaps between the other objects
// there. Animal 19, 96 wide at x 120, covers 72 to 168, between the fountain's edge at 60 and the
// entertainer's at 260 - 70 = 190.
const Spot kRareSpot[20] = {
    {false, {-400.0f, 470.0f}}, {false, {-310.0f, 470.0f}}, {false, {210.0f, 470.0f}}, {false, {300.0f, 470.0f}},
    {false, {390.0f, 470.0f}},  {false, {-365.0f, -630.0f}}, {false, {-270.0f, -630.0f}}, {false, {-150.0f, -630.0f}},
    {false, {20.0f, -630.0f}},  {false, {290.0f, -630.0f}},  {true, {-420.0f, 470.0f}},  {true, {-300.0f, 470.0f}},
    {true, {300.0f, 470.0f}},   {true, {-380.0f, -630.0f}},  {true, {-200.0f, -630.0f}},  {true, {0.0f, -630.0f}},
    {true, {200.0f, -630.0f}},  {true, {380.0f, -630.0f}},  {false, {-115.0f, kMiddle}}, {false, {120.0f, kMiddle}},
};

ScreenObject* Place(ScreenObject& half, const std::string& name, const std::string& sprite, Vec2 at, float side) {
    return Icon(&half, name, at, {side, side}, sprite)->owner();
}

// The Glow sits on the image's own object. It is not recorded here, so the callers put the
// returned pointer into v.glows.
Glow* Pulse(platform::Engine& engine, platform::Image* img, float fadeSpeed, float minAlpha, float maxAlpha,
            bool startAtMin, float delay) {
    Glow* g = engine.Add<Glow>(img->owner());
    g->img = img;
    g->fadeSpeed = fadeSpeed;
    g->minAlpha = minAlpha;
    g->maxAlpha = maxAlpha;
    g->startAtMinAlpha = startAtMin;
    g->startDelay = delay;
    return g;
}

// Each animal gets a hidden holder in v.rareAnimalImage, even one outside the catalogue, so that
// array has no null below kCount. Animators and glows are made for catalogue animals alone, so
// their positions in the vectors can differ from k. The spot table and the array have 20 entries,
// which kCount must not exceed.
void BuildRareAnimals(platform::Engine& engine, BackgroundView& v, ScreenObject& first, ScreenObject& second) {
    auto walk = std::make_shared<AnimatorController>();
    walk->name = "RareAnimalWalk";
    walk->kind = AnimatorController::Kind::Loop;
    walk->duration = 1.8f;
    walk->hiddenOffset = {14.0f, 5.0f};
    walk->swayDegrees = 6.0f;
    for (int k = 0; k < RareAnimals::kCount; ++k) {
        const Spot& spot = kRareSpot[k];
        ScreenObject* holder = (spot.secondHalf ? second : first).AddChild("RareAnimal" + std::to_string(k));
        holder->SetAnchoredPosition(spot.at);
        holder->size = {96.0f, 96.0f};
        v.rareAnimalImage[static_cast<std::size_t>(k)] = holder;
        holder->SetActive(false);
        if (!RareAnimals::InCatalogue(k)) continue;  // never owned: nothing to draw
        platform::Image* halo = Icon(holder, "Halo", {0.0f, 0.0f}, {104.0f, 104.0f}, "emoji:✨");
        // Odd animals start at the low end of the fade, and the delay grows by 0.1 with each
        // number, so the halos do not pulse in step. Animal 7 starts at alpha 0.15 with a delay of
        // 0.7.
        v.glows.push_back(Pulse(engine, halo, 1.0f, 0.15f, 0.9f, k % 2 == 1, 0.1f * static_cast<float>(k)));
        ScreenObject* picture = Icon(holder, "Picture", {0.0f, 0.0f}, {76.0f, 76.0f}, RareAnimals::PictureOf(k))->owner();
        // The animator goes on the picture rather than the holder, so the halo and the spot itself
        // are left out of the walk.
        platform::Animator* a = picture->AddAnimator();
        a->SetController(walk);
        v.rareAnimalAnimator.push_back(a);
    }
}

void BuildGate(platform::Engine& engine, BackgroundView& v, ScreenObject& first) {
    v.gate = first.AddChild("Gate");
    v.gate->SetAnchoredPosition({0.0f, 470.0f});
    v.gate->size = {300.0f, 110.0f};
    Box(v.gate, "Bar", {0.0f, 0.0f}, {260.0f, 22.0f}, {0.85f, 0.25f, 0.2f, 1.0f});
    Icon(v.gate, "LeftPost", {-120.0f, 0.0f}, {80.0f, 80.0f}, "emoji:🚧");
    Icon(v.gate, "RightPost", {120.0f, 0.0f}, {80.0f, 80.0f}, "emoji:🚧");
    ScreenObject* sign = Box(v.gate, "Sign", {0.0f, 36.0f}, {130.0f, 40.0f}, {0.98f, 0.94f, 0.8f, 1.0f});
    Label(sign, "Text", {0.0f, 0.0f}, {130.0f, 40.0f}, "CLOSED", 24.0f, platform::Text::Align::Center,
          {0.75f, 0.15f, 0.12f, 1.0f});
    // Just the board's image pulses; the text is a child with a colour of its own. The lowest
    // alpha, 0.55, still leaves the board visible.
    v.glows.push_back(Pulse(engine, sign->image(), 0.8f, 0.55f, 1.0f, false, 0.0f));
    // Attached to the half and not to the gate, so hiding the gate leaves the visitors. Their
    // right edge, -200 + 40, meets the left post's edge, -120 - 40.
    v.visitorIcon = Place(first, "Visitors", "emoji:👫", {-200.0f, 470.0f}, 80.0f);
}

void BuildStatues(BackgroundView& v, ScreenObject& first, ScreenObject& second) {
    for (int biome = 0; biome < 8; ++biome) {
        ScreenObject& half = biome < 4 ? first : second;
        // The statue stands left of its biome's lower row. Biome 6 is band 2 of the second half,
        // where LowerRowY(2) is -735 - 185 = -920.
        ScreenObject* statue =
            Place(half, "Statue" + std::to_string(biome), "emoji:🗿", {-365.0f, LowerRowY(biome % 4)}, 100.0f);
        statue->SetActive(false);
        v.statue[static_cast<std::size_t>(biome)] = statue;
    }
}

}  // namespace

// The loop must come first, since the petting zoo and the stage are then dressed through
// v.scenery. BuildGate runs before BuildRareAnimals, so the gate's glow comes before the halos in
// v.glows.
void BuildScenery(platform::Engine& engine, BackgroundView& v, ScreenObject& firstHalf, ScreenObject& secondHalf) {
    for (int k = 0; k < 13; ++k) {
        const Piece& p = kScenery[k];
        ScreenObject* piece = Place(p.secondHalf ? secondHalf : firstHalf, p.name, p.sprite, p.at, p.side);
        piece->SetActive(false);
        v.scenery[static_cast<std::size_t>(k)] = piece;
    }
    // The petting zoo: a fenced patch with its animal; the stage with the entertainer's costume.
    ScreenObject* pettingZoo = v.scenery[kPettingZoo];
    pettingZoo->image()->sprite = "";
    pettingZoo->image()->SetColor({0.47f, 0.32f, 0.18f, 1.0f});
    // The straw is 118 wide on a piece of 130, which leaves a brown rim of 6 on each side as the
    // fence, the same as around an enclosure.
    Box(pettingZoo, "Straw", {0.0f, 0.0f}, {118.0f, 118.0f}, {0.93f, 0.84f, 0.5f, 1.0f});
    // This picture and the costume are children of their pieces, so they stay hidden until the
    // piece is shown.
    v.pettingZooImage = Icon(pettingZoo, "Animal", {0.0f, 0.0f}, {96.0f, 96.0f}, "emoji:🐑");
    v.entertainerImage = Icon(v.scenery[kEntertainer], "Costume", {0.0f, -20.0f}, {80.0f, 80.0f}, "emoji:🦌");

    v.fountain = Place(firstHalf, "Fountain", "emoji:⛲", {0.0f, kMiddle}, 120.0f);
    auto splash = std::make_shared<AnimatorController>();
    splash->name = "FountainSplash";
    splash->kind = AnimatorController::Kind::Loop;
    splash->duration = 1.4f;
    splash->hiddenOffset = {0.0f, 4.0f};
    v.fountainAnimator = v.fountain->AddAnimator();
    v.fountainAnimator->SetController(splash);

    BuildGate(engine, v, firstHalf);
    BuildStatues(v, firstHalf, secondHalf);
    BuildRareAnimals(engine, v, firstHalf, secondHalf);
}

}  // namespace app::background
