#include "interface/RoboMonkeySave.h"

#include "interface/Help.h"
#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "platform/DateTime.h"
#include "simulation/Build.h"

// The storyline's record members, copied as they stand both ways, as (record member, the game's
// value, of the Help named `help`).
#define ROBO_MONKEY_STORYLINE(X)                             \
    X(roboMonkeyPart1, help.roboMonkeyPart1)                 \
    X(roboMonkeyPart2, help.roboMonkeyPart2)                 \
    X(roboMonkeyPart2Complete, help.roboMonkeyPart2Complete) \
    X(roboMonkeyPart3, help.roboMonkeyPart3)                 \
    X(monkeyApocalypse, Help::monkeyApocalypse)              \
    X(roboMonkeyTime1, help.roboMonkeyTime1)                 \
    X(roboMonkeyTimerActive1, help.roboMonkeyTimerActive1)   \
    X(roboComment1Shown, help.roboComment1Shown)             \
    X(roboComment2Shown, help.roboComment2Shown)             \
    X(roboComment3Shown, help.roboComment3Shown)

namespace {

// The storyline back to its start; the improvement icons get their own pictures back first,
// while the apocalypse flag still tells whether it was on. No step of it goes on in the new zoo.
void StorylineToStart(Help& help) {
    help.RobotMonkeyStoryStop();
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

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyTo(persistence::PlayerData& d, const SaveLoad& s) {
    if (!s.improvement[19] || s.improvement[19]->count <= 0) return;
    const Help& help = *s.help;
#define X(member, value) d.member = value;
    ROBO_MONKEY_STORYLINE(X)
#undef X
}

// ---------------------------------------------------------------------------------------------
// Load

void Load(const persistence::PlayerData& R, SaveLoad& s) {
    Help& help = *s.help;
#define X(member, value) value = R.member;
    ROBO_MONKEY_STORYLINE(X)
#undef X
}

void Resume(SaveLoad& s) {
    Help& help = *s.help;
    if (help.roboMonkeyPart1) {
        help.RobotMonkeyStart();
    } else if (help.roboMonkeyPart2 || help.roboMonkeyTimerActive1) {
        help.RobotMonkeyTimerFunction1Starter();
    } else if (help.roboMonkeyPart2Complete && Help::monkeyApocalypse && !help.roboMonkeyPart3) {
        if (s.improvement[19]) s.improvement[19]->RoboMonkeySetup();
        help.MonkeyApocalypseCommentsStart();
    } else if (help.roboMonkeyPart3) {
        help.MonkeyApocalypseEndStart();
    }
}

// ---------------------------------------------------------------------------------------------
// New game

void NewGame(SaveLoad& s) { StorylineToStart(*s.help); }

// ---------------------------------------------------------------------------------------------
// Zoo sale

void Sale(SaveLoad& s) {
    if (s.help) StorylineToStart(*s.help);
}

}  // namespace RoboMonkeySave
