/*
 * Registers the mascot's routines under the names StartRoutine uses, and at start takes the
 * improvement pictures from their scene objects.
 */
#include "interface/Help.h"

Help::Help() {
    RegisterRoutine("HelpCloseRoutine", [this] { return HelpCloseRoutine(); });
    RegisterRoutine("HelpCommentTimer", [this] { return HelpCommentTimer(); });
    RegisterRoutine("HelpComments", [this] { return HelpComments(); });
    RegisterChoiceRoutines();
    RegisterRatePromptRoutines();
    RegisterTutorialRoutines();
    RegisterHintRoutines();
    RegisterStoryRoutines();
}

void Help::Start() {
    auto imageOf = [](Object o) { return o ? o->image() : nullptr; };
    entertainerImage = imageOf(entertainerImageObject);
    pettingZooImage = imageOf(pettingZooImageObject);
    drinkImage = imageOf(drinkImageObject);
    // Bounded by both lists as well as by 19, so a shorter list ends the loop early.
    for (std::size_t i = 0; i < 19 && i < improvementImagesObject.size() && i < improvementImages.size(); ++i)
        improvementImages[i] = imageOf(improvementImagesObject[i]);
}
