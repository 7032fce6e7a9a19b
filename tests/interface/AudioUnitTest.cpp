// Music and sound effects: the four-track rotation's timing from a random first track, the mute
// switches (which never start or stop the rotation), which effect each player action plays, and
// the mutes across a save and a load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/AudioUnit.h"
#include "interface/UIManager.h"
#include "platform/Audio.h"
#include "progression/GiftsSupport.h"
#include "progression/RareAnimals.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "support/GameFixture.h"

namespace {

using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

// What reached the speakers: every clip started, by source, in order.
class RecordingAudio : public platform::AudioBackend {
public:
    // Compared by address in Play. SoundGame sets it to the unit's effects source; while it is
    // null, a played clip from either source is filed under musicClips.
    const platform::AudioSource* effects = nullptr;
    std::vector<std::string> effectClips;
    std::vector<std::string> musicClips;
    // The clip's name is copied at the moment of the start, so a later change of the source's clip
    // leaves the record alone. The source must have a clip by then, because it is dereferenced
    // without a check.
    void Play(platform::AudioSource& s) override {
        (&s == effects ? effectClips : musicClips).push_back(s.clip->name);
    }
    // Stops are not recorded. A test that wants to know whether a source still sounds asks the
    // source itself, through isPlaying or mute.
    void Stop(platform::AudioSource&) override {}
    void Refresh(platform::AudioSource&) override {}
};

// A game whose sounds are recorded from the first frame after start-up on.
class SoundGame : public GameFixture {
public:
    // The GameFixture base is complete before this body runs, so the scene and its audio unit
    // exist here. Clips started while the base was being built are not in the recorder's lists.
    explicit SoundGame(FixtureOptions o = {}) : GameFixture(o) {
        recorder.effects = &audio().audioSource;
        platform::AudioSource::backend = &recorder;
    }
    // The backend pointer is static and outlives this game, while the recorder is a member that is
    // destroyed right after this body and before the GameFixture base. Without the reset, a sound
    // during the base's teardown or in the next test would reach a dead object.
    ~SoundGame() { platform::AudioSource::backend = nullptr; }
    AudioUnit& audio() { return *scene().audioUnit; }
    // The names of the track routines that run.
    std::vector<std::string> Tracks() {
        // The result follows the order of kTracks, not the order of starting. A rotation in order
        // gives one name; two names would mean that two rotations overlap.
        std::vector<std::string> running;
        for (const AudioUnit::Track& t : AudioUnit::kTracks)
            if (audio().IsRoutineRunning(t.routine)) running.push_back(t.routine);
        return running;
    }
    // A source without a clip gives an empty string, so a failed comparison prints a readable
    // difference instead of crashing.
    std::string MusicClip() { return audio().musicSource.clip ? audio().musicSource.clip->name : ""; }
    // Starts the rotation with `track` (1 to 4) as the draw.
    void StartAt(int track) {
        // The value must be queued before the call, because MusicStart makes the draw itself.
        random().Push({track});
        audio().MusicStart();
    }
    RecordingAudio recorder;
};

// A typed vector rather than a bare {} so that it can stand as one branch of a conditional
// expression, as in the long-absence test below.
const std::vector<std::string> kNone{};
// Comparing Tracks() with a whole one-element vector checks two things at once: that this routine
// runs and that no other track routine does.
std::vector<std::string> Only(const char* routine) { return {routine}; }

// Each track is looked at just before and just after its handover. For track 1 the length and gap
// make 147 + 2 = 149 s, so the looks fall at 148.9 s and 149.1 s.
TEST(MusicRotation, EachTrackPlaysItsLengthAndGapThenHandsOver) {
    // Times are in seconds. The fourth case names track 1 as its successor, which closes the
    // circle.
    struct Case { int first; const char* routine; const char* clip; double length, gap; const char* next, *nextClip; };
    const Case cases[] = {
        {1, "playMusic1", "music1", 147, 2, "playMusic2", "music2"},
        {2, "playMusic2", "music2", 136, 3, "playMusic3", "music3"},
        {3, "playMusic3", "music3", 184, 3, "playMusic4", "music4"},
        {4, "playMusic4", "music4", 240, 3, "playMusic1", "music1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        SoundGame game;
        game.StartAt(c.first);
        // A new game already has playMusic1 running, so for tracks 2 to 4 this also shows that a
        // start ends the earlier routine instead of adding a second one.
        EXPECT_EQ(game.Tracks(), Only(c.routine));
        EXPECT_EQ(game.MusicClip(), c.clip);
        EXPECT_TRUE(game.audio().musicSource.isPlaying());
        game.Advance(c.length + c.gap - 0.1);
        EXPECT_EQ(game.Tracks(), Only(c.routine)) << "still within its length and gap";
        EXPECT_EQ(game.MusicClip(), c.clip);
        game.Advance(0.2);
        EXPECT_EQ(game.Tracks(), Only(c.next));
        EXPECT_EQ(game.MusicClip(), c.nextClip);
        // The source's clip field alone could change without a sound; the recorder proves that the
        // new clip was really started on the backend.
        EXPECT_EQ(game.recorder.musicClips.back(), c.nextClip);
    }
}

TEST(MusicRotation, AFullRoundComesBackToTheFirstTrack) {
    SoundGame game;
    game.StartAt(1);
    // Drops the music1 that StartAt has just played, so the list below holds the four handovers
    // and its last music1 is the one that closes the round.
    game.recorder.musicClips.clear();
    // 149 + 139 + 187 + 243 s, with a frame of slack at each of the eight waits.
    game.Advance(149 + 139 + 187 + 243 + 0.5);
    // The waits add up to 718 s and the clock stands at 718.5 s, so track 1 has only just begun
    // again and music2 is still far off.
    EXPECT_EQ(game.recorder.musicClips, (std::vector<std::string>{"music2", "music3", "music4", "music1"}));
    EXPECT_EQ(game.Tracks(), Only("playMusic1"));
}

TEST(MusicRotation, TheFirstTrackIsDrawnFromOneToFour) {
    SoundGame game;
    // The counter keeps running from the start of the game, so only the difference tells how many
    // draws this one start made.
    const int calls = game.random().calls;
    game.random().Push({4});
    game.audio().MusicStart();
    EXPECT_EQ(game.random().calls - calls, 1);
    EXPECT_EQ(game.Tracks(), Only("playMusic4"));
    // Every draw the range allows is a track: the lowest is the first, the highest the fourth.
    for (int draw : {1, 2, 3, 4}) {
        game.StartAt(draw);
        // Draws count from 1 and the table from 0: draw 1 is entry 0 and draw 4 is entry 3.
        EXPECT_EQ(game.Tracks(), Only(AudioUnit::kTracks[static_cast<std::size_t>(draw - 1)].routine));
    }
}

TEST(MusicRotation, StartAndStopCases) {
    // The actions are plain function pointers, so their lambdas capture nothing and get a fresh
    // game for each case.
    struct Case {
        const char* why;
        void (*act)(SoundGame&);
        std::vector<std::string> tracks;
        std::vector<std::string> clipsPlayed;  // music clips started by the action
    };
    const Case cases[] = {
        {"a new start replaces the clip at once, even with the same track",
         [](SoundGame& g) {
             g.StartAt(2);
             g.Advance(30);
             g.audio().StopAllMusic();
             // Track 2 was 30 s into its 136 s. The second music2 in the expected list shows that
             // the clip was started anew and not merely left to play on.
             g.StartAt(2);
         },
         Only("playMusic2"), {"music2", "music2"}},
        {"stopping leaves the clip playing and no track routine",
         [](SoundGame& g) {
             g.StartAt(1);
             g.audio().StopAllMusic();
             // 200 s is well past track 1's 149 s, so a routine that had survived the stop would
             // have handed over and added music2 to the list.
             g.Advance(200);
         },
         kNone, {"music1"}},
        {"the track after a handover stops like any other",
         [](SoundGame& g) {
             g.StartAt(3);
             // Track 3 takes 184 + 3 = 187 s, so at 188 s track 4 has been running for about a
             // second when the stop comes.
             g.Advance(188);
             g.audio().StopAllMusic();
             // Longer than track 4's 240 + 3 = 243 s, so a surviving routine would show up as
             // another music1.
             g.Advance(250);
         },
         kNone, {"music3", "music4"}},
        {"muted music: a start starts nothing",
         [](SoundGame& g) {
             // The new game's own track 1 must be stopped first. Muting leaves a running routine
             // alone, so it would otherwise still be listed by Tracks.
             g.audio().StopAllMusic();
             g.audio().MusicMute();
             g.StartAt(1);
         },
         kNone, {}},
        {"muting while a track plays keeps the rotation running silently",
         [](SoundGame& g) {
             g.StartAt(1);
             g.audio().MusicMute();
             // One second past the handover at 149 s. The recorder sees music2 although the source
             // is muted: muting silences the source but does not hold back the starts.
             g.Advance(150);
         },
         Only("playMusic2"), {"music1", "music2"}},
        {"unmuting resumes the sound of whatever the rotation plays",
         [](SoundGame& g) {
             g.StartAt(1);
             g.audio().MusicMute();
             g.Advance(150);
             // MusicMute is a switch, so the second call undoes the first. The expected list
             // equals that of the case before, since unmuting starts no clip of its own.
             g.audio().MusicMute();
         },
         Only("playMusic2"), {"music1", "music2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SoundGame game;
        game.recorder.musicClips.clear();
        c.act(game);
        EXPECT_EQ(game.Tracks(), c.tracks);
        EXPECT_EQ(game.recorder.musicClips, c.clipsPlayed);
    }
}

TEST(MusicRotation, MutingNeverTouchesTheRotationAndEachSwitchItsOwnSource) {
    SoundGame game;
    game.StartAt(1);
    AudioUnit& a = game.audio();
    a.MusicMute();
    EXPECT_TRUE(a.musicSource.mute());
    EXPECT_FALSE(a.audioSource.mute());
    EXPECT_TRUE(a.musicSource.isPlaying()) << "muted, not stopped";
    a.SoundMute();
    EXPECT_TRUE(a.audioSource.mute());
    // Only the music comes back; the effects source was muted by its own switch and has to stay
    // so.
    a.MusicMute();
    EXPECT_FALSE(a.musicSource.mute());
    EXPECT_TRUE(a.audioSource.mute());
    EXPECT_EQ(game.Tracks(), Only("playMusic1"));
}

TEST(MusicRotation, TheNewGameStartsTheMusicAndALongAbsenceRestartsIt) {
    // The time away is in seconds. The two cases stand on either side of the limit: exactly 180 s
    // does not restart the music, 181 s does.
    struct Case { const char* why; double away; bool restarted; };
    const Case cases[] = {
        {"back after 3 minutes: the rotation goes on", 180, false},
        {"back after more than 3 minutes: a new random track", 181, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SoundGame game;
        EXPECT_EQ(game.Tracks(), Only("playMusic1")) << "the new game's start (draw clamped to 1)";
        game.recorder.musicClips.clear();
        game.Pause();
        // The jump passes time without running frames. 180 s is longer than track 1's 149 s, yet
        // playMusic1 is still expected after it, so time away does not count towards a track's
        // waits.
        game.clock().Jump(c.away);
        game.random().fallback = 3;  // the resume draws for other things too: every draw is 3
        game.Resume();
        // Because every draw is 3, playMusic3 can only come from a new start and playMusic1 only
        // from the old rotation.
        EXPECT_EQ(game.Tracks(), Only(c.restarted ? "playMusic3" : "playMusic1"));
        EXPECT_EQ(game.recorder.musicClips, c.restarted ? std::vector<std::string>{"music3"} : kNone);
    }
}

// ---------------------------------------------------------------------------------------------
// Effects

// The set-ups of the effect cases.
void Play(SoundGame& g) { ASSERT_TRUE(g.PressPlay()); }
void OpenSettings(SoundGame& g) {
    Play(g);
    ASSERT_TRUE(g.Press(g.scene().bottomBar.settingsButton));
}
// Three species and the free gift due at the gift loop's next check (a draw of 0 offers it).
void GiftDue(SoundGame& g) {
    gift_support::QuietZoo(g, 3);
    Events::eventFreeGiftStartTime = platform::DateTime::Now().AddMinutes(-30.0);
    gift_support::RestartLoop(g);
    // Queued last, so that nothing in the set-up above can use up the draw meant for the gift
    // check.
    g.random().Push({0});
}

TEST(SoundEffects, EachActionPlaysItsClip) {
    // The set-up is kept apart from the action because getting to a panel makes sounds too. The
    // test clears the record between the two and compares just the action's clips.
    struct Case {
        const char* why;
        void (*setUp)(SoundGame&);
        void (*act)(SoundGame&);
        std::vector<std::string> effects;
    };
    // A bottom-bar toggle runs the close chain first, which plays the close.
    const Case cases[] = {
        {"a bottom-bar toggle", Play,
         [](SoundGame& g) { ASSERT_TRUE(g.Press(g.scene().bottomBar.settingsButton)); }, {"close", "toggle"}},
        {"the back key closes the open panel", OpenSettings, [](SoundGame& g) { g.PressBack(); }, {"close"}},
        {"a settings sub-panel opens", OpenSettings,
         [](SoundGame& g) { ASSERT_TRUE(g.Press(g.scene().settings.openButtons[0])); }, {"click"}},
        {"the effects switch", OpenSettings,
         [](SoundGame& g) { ASSERT_TRUE(g.Press(g.scene().sound.soundToggle)); }, {"switch"}},
        {"the upgrade panel closes",
         [](SoundGame& g) {
             Play(g);
             ASSERT_TRUE(g.Press(g.rowView(0).upgrade));
         },
         [](SoundGame& g) { ASSERT_TRUE(g.Press(g.scene().upgradePanel.closeButton)); }, {"close"}},
        {"a rare-animal slot bought",
         [](SoundGame& g) {
             Play(g);
             Money::science = 40;
             ASSERT_TRUE(g.Press(g.scene().bottomBar.rareAnimalsButton));
             ASSERT_TRUE(g.Press(g.scene().rareAnimalsPanel.pickButton));
         },
         [](SoundGame& g) { ASSERT_TRUE(g.Press(g.scene().rareAnimals->increaseMaxRareAnimalsButton)); },
         {"upgrade"}},
        {"a zoo sale",
         [](SoundGame& g) {
             Play(g);
             Money::cash = 1e8f;
             Stats::improvementMoneySpent = Stats::upgradeMoneySpent = 0.0f;
             ASSERT_TRUE(g.OpenSellZooPanel());
             ASSERT_TRUE(g.Press(g.scene().stats->sellZooButton));
         },
         [](SoundGame& g) { ASSERT_TRUE(g.Press(g.scene().sellZoo.confirmButton)); }, {"reward"}},
        {"a gift offered", GiftDue, [](SoundGame& g) { gift_support::FirstCheck(g); }, {"chime"}},
        {"a cash gift claimed",
         [](SoundGame& g) {
             // The offer plays its chime here, in the set-up, so it is cleared away before the
             // claim and "cash" remains alone.
             GiftDue(g);
             gift_support::FirstCheck(g);
         },
         [](SoundGame& g) { ASSERT_TRUE(g.Press(g.scene().giftClaims.freeGiftClaim)); }, {"cash"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SoundGame game;
        // An ASSERT inside a helper leaves only that helper. This wrapper ends the test as well,
        // so that a failed set-up is not followed by a misleading clip comparison.
        ASSERT_NO_FATAL_FAILURE(c.setUp(game));
        game.recorder.effectClips.clear();
        ASSERT_NO_FATAL_FAILURE(c.act(game));
        EXPECT_EQ(game.recorder.effectClips, c.effects);
    }
}

TEST(SoundEffects, EveryOperationPlaysItsOwnClipOnTheEffectsSource) {
    using Op = void (AudioUnit::*)();
    // Pairs an operation with the clip member it has to play. Both are member pointers, so the
    // table can be built before there is a unit to apply them to.
    struct Case { Op op; platform::AudioClip AudioUnit::*clip; };
    const Case cases[] = {
        {&AudioUnit::playClip1, &AudioUnit::audioClip1}, {&AudioUnit::playClip2, &AudioUnit::audioClip2},
        {&AudioUnit::playClip3, &AudioUnit::audioClip3}, {&AudioUnit::playClip4, &AudioUnit::audioClip4},
        {&AudioUnit::playClip5, &AudioUnit::audioClip5}, {&AudioUnit::playClip6, &AudioUnit::audioClip6},
        {&AudioUnit::playClip7, &AudioUnit::audioClip7}, {&AudioUnit::playClip8, &AudioUnit::audioClip8},
    };
    SoundGame game;
    AudioUnit& a = game.audio();
    // Remembered as a pointer, which is enough to notice if one of the eight operations puts its
    // clip on the music source instead.
    const platform::AudioClip* music = a.musicSource.clip;
    for (const Case& c : cases) {
        const int plays = a.audioSource.playCount();
        (a.*c.op)();
        // Compared by address, so two clips that shared a name would still be told apart.
        EXPECT_EQ(a.audioSource.clip, &(a.*c.clip));
        EXPECT_EQ(a.audioSource.playCount(), plays + 1);
        EXPECT_FALSE((a.*c.clip).name.empty());
    }
    EXPECT_EQ(a.musicSource.clip, music) << "effects never touch the music";
}

// ---------------------------------------------------------------------------------------------
// The switches across a save and a load

// A game whose player switched the effects or the music off in the settings, then quit (which saves).
void SaveWithSwitches(const TempFolder& folder, bool muteSound, bool muteMusic) {
    // This game is gone when the function returns, before the caller builds the second one. If the
    // two overlapped, the first one's destructor would take the backend away from the second.
    SoundGame first(FixtureOptions{.dataDir = folder.path()});
    ASSERT_TRUE(first.PressPlay());
    ASSERT_TRUE(first.Press(first.scene().bottomBar.settingsButton));
    // The switches start on, so a press turns one off; a switch that should stay on is not pressed
    // at all.
    if (muteSound) ASSERT_TRUE(first.Press(first.scene().sound.soundToggle));
    if (muteMusic) ASSERT_TRUE(first.Press(first.scene().sound.musicToggle));
    first.Quit();
}

TEST(SoundSwitches, MutesSurviveASaveAndALoad) {
    struct Case { const char* why; bool muteSound, muteMusic; };
    const Case cases[] = {
        {"both on", false, false},
        {"effects off", true, false},
        {"music off", false, true},
        {"both off", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder folder;
        ASSERT_NO_FATAL_FAILURE(SaveWithSwitches(folder, c.muteSound, c.muteMusic));
        SoundGame game(FixtureOptions{.dataDir = folder.path()});
        AudioUnit& a = game.audio();
        EXPECT_EQ(a.audioSource.mute(), c.muteSound);
        EXPECT_EQ(a.musicSource.mute(), c.muteMusic);
        // A toggle shows "on" for sound and the source stores "mute", so the two are opposites.
        // Checking both catches a load that restores one and forgets the other.
        EXPECT_EQ(game.scene().sound.soundToggle->isOn(), !c.muteSound);
        EXPECT_EQ(game.scene().sound.musicToggle->isOn(), !c.muteMusic);
        // Counted rather than named, since the first track of a load is a random draw.
        EXPECT_EQ(game.Tracks().size(), c.muteMusic ? 0u : 1u) << "the load starts the music unless muted";
    }
}

// Music muted in the save: switching it on unmutes the source, but only the next start plays.
TEST(SoundSwitches, MusicSwitchedOnAfterAMutedLoadWaitsForTheNextStart) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(SaveWithSwitches(folder, false, true));
    SoundGame game(FixtureOptions{.dataDir = folder.path()});
    ASSERT_TRUE(game.Press(game.scene().bottomBar.settingsButton));
    ASSERT_TRUE(game.Press(game.scene().sound.musicToggle));
    EXPECT_FALSE(game.audio().musicSource.mute());
    EXPECT_EQ(game.Tracks(), kNone);
    // A minute of frames, to catch a start that comes late rather than at the press.
    game.Advance(60);
    EXPECT_EQ(game.Tracks(), kNone);
    EXPECT_EQ(game.recorder.musicClips, kNone);
    game.Pause();
    // 600 s is beyond the three-minute limit, so the resume makes a new start. The music is no
    // longer muted and the start now plays, with draw 2 giving track 2.
    game.clock().Jump(600);
    game.random().fallback = 2;
    game.Resume();
    EXPECT_EQ(game.Tracks(), Only("playMusic2"));
    EXPECT_EQ(game.recorder.musicClips, (std::vector<std::string>{"music2"}));
}

}  // namespace
