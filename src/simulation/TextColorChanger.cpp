#include "simulation/TextColorChanger.h"

#include "platform/ScreenObject.h"
#include "progression/RareAnimals.h"

namespace {
constexpr std::size_t kShinigami = 8;
}  // namespace

TextColorChanger::TextColorChanger() {
    RegisterRoutine("textColorChangerBorn", [this] { return textColorChangerBorn(); });
    RegisterRoutine("textColorChangerDead", [this] { return textColorChangerDead(); });
}

void TextColorChanger::Start() { popText = gameObject ? gameObject->text() : nullptr; }

platform::Routine TextColorChanger::textColorChangerBorn() { return Flash(born); }

platform::Routine TextColorChanger::textColorChangerDead() {
    const bool owned = rareAnimals && rareAnimals->animalUnlockedBool[kShinigami];
    return Flash(owned ? shinigami : dead);
}

// The flash's colour is chosen when it starts; its end restores the standard one whatever flash
// came since.
platform::Routine TextColorChanger::Flash(platform::Color color) {
    Paint(color);
    co_await colorChangeTime;
    Paint(standard);
}

// The flashes the breeding tick runs are the species row's and run to their end; a stop still
// leaves no label caught in a flash colour until then.
void TextColorChanger::TextColorChangerStop() {
    StopRoutine("textColorChangerBorn");
    StopRoutine("textColorChangerDead");
    Paint(standard);
}

void TextColorChanger::Paint(platform::Color color) {
    if (popText) popText->color = color;
}
