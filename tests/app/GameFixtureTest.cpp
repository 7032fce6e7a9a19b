// The headless game fixture: the scene builds, the clock follows game time and can be moved, the
// scripted random source is the one the game draws from, and pause, resume and quit reach the
// components.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Component.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "support/GameFixture.h"

using testing_support::FixtureOptions;
using testing_support::GameFixture;

namespace {

// Keeps the pause, resume and quit callbacks in the order they arrive, so a test can compare the
// whole sequence at once.
class Recorder : public platform::Component {
public:
    std::vector<std::string> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { calls.push_back("quit"); }
};

}  // namespace

TEST(GameFixture, BuildsTheSceneInATemporaryDataFolder) {
    std::string folder;
    {
        GameFixture game;
        // Copied out so that the path is still known after the fixture is destroyed and the
        // folder's removal can be checked.
        folder = game.dataDir();
        ASSERT_NE(game.scene().topBar.title, nullptr);
        EXPECT_EQ(game.scene().topBar.title->text, "Pellbrook");
        EXPECT_EQ(platform::Files::DataFolder(), folder);
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_TRUE(game.engine().startedUp());
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(GameFixture, ClockStartsAtTheFixedDateAndFollowsGameTime) {
    GameFixture game;
    EXPECT_EQ(platform::DateTime::Now(), GameFixture::StartLocal());
    game.Advance(10.0);
    // Ten seconds at 60 frames a second are 600 frames.
    EXPECT_EQ(game.engine().frameCount(), 600u);
    EXPECT_NEAR((platform::DateTime::Now() - GameFixture::StartLocal()).TotalSeconds(), 10.0, 1e-3);
    game.clock().Jump(-3600.0);  // a clock set back by an hour
    // The jump adds to the time already played: 10 - 3600 = -3590 seconds from the start.
    EXPECT_NEAR((platform::DateTime::Now() - GameFixture::StartLocal()).TotalSeconds(), -3590.0, 1e-3);
}

TEST(GameFixture, ScriptedRandomIsTheGamesSource) {
    GameFixture game;
    // Later draws are counted from here, so the test does not depend on how many start-up made.
    const int before = game.random().calls;  // start-up's own draws (the first breeding ticks)
    game.random().Push({42, 7});
    EXPECT_EQ(platform::Random::Range(0, 101), 42);
    // The scripted 7 lies outside the range, whose upper bound is exclusive for integers, so the
    // highest value allowed, 4, comes back.
    EXPECT_EQ(platform::Random::Range(0, 5), 4);  // clamped into the asked range
    EXPECT_EQ(game.random().calls, before + 2);
}

TEST(GameFixture, PressRunsHandlersOnlyForAShownInteractableButton) {
    GameFixture game;
    platform::ScreenObject* object = game.engine().root().AddChild("Button");
    platform::Button* button = object->AddButton();
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    EXPECT_TRUE(game.Press(button));
    button->interactable = false;
    EXPECT_FALSE(game.Press(button));
    button->interactable = true;
    object->SetActive(false);
    EXPECT_FALSE(game.Press(button));
    EXPECT_FALSE(game.Press(static_cast<platform::Button*>(nullptr)));
    // Only the first press counts: the disabled button, the hidden one and the null pointer ran no
    // handler.
    EXPECT_EQ(clicks, 1);
}

TEST(GameFixture, PauseResumeAndQuitReachTheComponents) {
    // Start-up is held back so that the recorder is in place before it and hears the first
    // callback too.
    GameFixture game(FixtureOptions{.startUp = false});
    auto* recorder = game.engine().Add<Recorder>(nullptr);
    game.StartUp();
    game.Pause();
    game.Resume();
    game.Quit();
    // The first "resume" comes from StartUp, before any pause. The second answers the Resume call.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"resume", "pause", "resume", "quit"}));
}
