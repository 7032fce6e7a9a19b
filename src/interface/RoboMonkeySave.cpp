#include "interface/RoboMonkeySave.h"

#include "interface/Help.h"
#include "persistence/SaveLoad.h"
#include "platform/DateTime.h"

namespace {

// The storyline back to its start; the improvement icons get their own pictures back first,
// while the apocalypse flag still tells whether it was on.
void StorylineToStart(Help& help) {
    help.MonkeyApocalypseImprovementPanelReset();
    help.roboMonkeyPart1 = help.roboMonkeyPart2 = help.roboMonkeyPart2Complete = help.roboMonkeyPart3 = false;
    Help::monkeyApocalypse = false;
    help.roboComment1Shown = help.roboComment2Shown = help.roboComment3Shown = false;
    help.roboMonkeyTimerActive1 = false;
    help.roboMonkeyTime1 = platform::DateTime::Now();
    help.MonkeyApocalypseCommentsStop();
}

}  // namespace

namespace RoboMonkeySave {

void NewGame(SaveLoad& s) { StorylineToStart(*s.help); }

void Sale(SaveLoad& s) {
    if (s.help) StorylineToStart(*s.help);
}

}  // namespace RoboMonkeySave
