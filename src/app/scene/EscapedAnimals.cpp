#include "app/scene/EscapedAnimals.h"

#include <string>

#include "app/scene/Drawing.h"
#include "progression/Events.h"

namespace app {

using platform::ScreenObject;
using platform::Text;
using platform::Vec2;

namespace {

// The hiding spots, in the zoo view's strip between the multiplier bar and the species list (over
// the visitors' area once the zoo is open): eight in an upper row, seven staggered below them.
constexpr Vec2 kSpots[15] = {
    {-455.0f, 615.0f}, {-325.0f, 615.0f}, {-195.0f, 615.0f}, {-65.0f, 615.0f}, {65.0f, 615.0f},
    {195.0f, 615.0f},  {325.0f, 615.0f},  {455.0f, 615.0f},  {-390.0f, 550.0f}, {-260.0f, 550.0f},
    {-130.0f, 550.0f}, {0.0f, 550.0f},    {130.0f, 550.0f},  {260.0f, 550.0f},  {390.0f, 550.0f},
};
constexpr Vec2 kSpotSize{64.0f, 64.0f};

}  // namespace

EscapedAnimalsView BuildEscapedAnimals(ScreenObject& root, const TopBarView& topBar, Events& events) {
    EscapedAnimalsView v;
    for (int k = 0; k < 15; ++k) {
        ScreenObject* spot = Box(&root, "EscapedAnimal" + std::to_string(k), kSpots[k], kSpotSize, {1.0f, 1.0f, 1.0f, 0.0f});
        platform::Image* picture = Icon(spot, "Animal", {0.0f, 0.0f}, kSpotSize, "");
        platform::Button* button = spot->AddButton();
        button->AddListener([e = &events] { e->EscapeAnimalRewardPopUp(); });
        spot->SetActive(false);
        v.spots.push_back(spot);
        v.spotButtons.push_back(button);
        events.escapedAnimalObject.push_back(spot);
        events.escapedAnimalImage.push_back(picture);
        events.escapedAnimalAnimator.push_back(spot->AddAnimator());
    }
    // On the top bar, between the cash figure and the gems: the escaped animal's picture.
    v.topMarker = Box(topBar.bar, "EscapedAnimalMarker", {130.0f, 0.0f}, {70.0f, 70.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
    events.escapeAnimalTopButtonImage = Icon(v.topMarker, "Animal", {0.0f, 0.0f}, {70.0f, 70.0f}, "");
    v.topMarker->SetActive(false);
    events.escapeAnimalTopButtonObject = v.topMarker;
    v.outbreakSign = Label(topBar.bar, "OutbreakSign", {-445.0f, -42.0f}, {170.0f, 28.0f}, "Disease Outbreak", 18.0f,
                           Text::Align::Left, {1.0f, 0.45f, 0.4f, 1.0f})
                         ->owner();
    v.outbreakSign->SetActive(false);
    v.noEventSign = Label(topBar.bar, "NoEventSign", {-445.0f, -42.0f}, {170.0f, 28.0f}, "", 18.0f, Text::Align::Left, kWhite)
                        ->owner();
    events.eventBoostText = v.outbreakSign;
    events.eventNoneText = v.noEventSign;
    return v;
}

}  // namespace app
