#pragma once
// The headless game for tests: the whole scene on the null backend, a frame clock that starts at a
// fixed local date and follows game time (and can be moved by hand), a scripted random source and
// a temporary data folder, removed afterwards. Every frame begins with the background writer's
// writes done, so a failed write is handled on exactly the next frame.
#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Toggle.h"

class ItemManager;

namespace testing_support {

// A fresh temporary folder, deleted with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A folder path below `base` that is `length` characters long, in components the system takes (a
// path near the system's limit, where the game's longer file names no longer fit).
std::string PathOfLength(const std::string& base, std::size_t length);

struct FixtureOptions {
    bool startUp = true;          // run the start-up steps in the constructor
    bool developer = false;
    std::string dataDir{};        // empty: a fresh temporary folder
};

class GameFixture {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit GameFixture(FixtureOptions options = {});
    ~GameFixture();

    app::Game& game() { return *game_; }
    app::Scene& scene() { return game_->scene(); }
    platform::Engine& engine() { return game_->engine(); }
    platform::ScriptedRandom& random() { return *random_; }
    platform::FrameClock& clock() { return *clock_; }
    const std::string& dataDir() const { return dataDir_; }

    void StartUp() { game_->StartUp(); }
    void Frames(int n);
    // Runs whole 1/60 s frames until at least `seconds` of game time have passed.
    void Advance(double seconds);
    // Presses as a player would: false when the button is not interactable or hidden.
    bool Press(platform::Button* button);
    bool Press(platform::Toggle* toggle);
    // The sell panel as a player opens it: the rare-animals panel from the bottom bar (unless it
    // is open), then its sell button.
    bool OpenSellZooPanel();
    // The back key, down for one frame.
    void PressBack();
    void Pause() { engine().Pause(); }
    void Resume() { engine().Resume(); }
    void Quit() { engine().Quit(); }

    // The zoo: species rows and the player's buttons.
    ItemManager& row(int k);
    app::SpeciesRowView& rowView(int k) { return scene().rows.at(static_cast<std::size_t>(k)); }
    bool PressBuy(int k) { return Press(rowView(k).buy); }
    bool PressSell(int k) { return Press(rowView(k).sell); }
    bool PressMultiplier(int value);  // the buy-multiplier button of that value on the bar shown
    // Test set-up: the zoo has earned the large buy-multiplier bar (x1 to x100K), as a species
    // past 20,000 animals earns it.
    void UseLargeMultiplierBar();
    bool PressSpeed(int value);       // the game-speed button of that value
    bool PressUnlock(int k) { return Press(rowView(k).unlock); }  // species k's "Build" button
    // The open-zoo sign from the bottom bar (unless it is open), then its open button.
    bool PressOpenZoo();
    // The trading-post sign from the bottom bar (unless it is open), then its buy button.
    bool PressBuyTradingPost();
    // Test set-up for the simulation's own formulas: no rare animal owned (every game owns two
    // from its start), no skin unlocked (every game has three) and no breeding boost (every game
    // has it), with the rates and prices that depend on them recomputed.
    void ClearLastingBonuses();
    // The consent question as a player answers it: tick the box, then play.
    bool AcceptConsent() { return Press(scene().consent.checkBox) && Press(scene().consent.playButton); }
    // The new game's welcome question answered No: every control at once, with the next
    // species' row (the panel slides away after the mascot's farewell).
    bool PressPlay() { return Press(scene().welcomeScreen.noButton); }
    // The welcome question answered Yes: the tutorial begins.
    bool PressTutorialYes() { return Press(scene().welcomeScreen.yesButton); }
    // Gives species k a population and recomputes its chances, as buying would (test set-up).
    void SetCount(int k, int count);
    // After the welcome question's No: species 1 to n - 1 unlocked with their "Build" buttons, each
    // once its predecessor has 50 animals, with cash to spare for its price (false when an unlock fails).
    // The mascot's lines on those unlocks are dropped.
    bool GrowZoo(int n);
    // The sale as a player makes it: the bottom bar's sell button, the panel's sell button, the
    // confirmation (false at the first that cannot be pressed).
    bool SellZoo();
    // The analytics lines written so far, and how many of them contain `part`.
    std::vector<std::string> AnalyticsLines() const;
    int AnalyticsLinesWith(const std::string& part) const;

    // 2026-03-02 10:00:00 local time: the clock every fixture starts at.
    static platform::DateTime StartLocal();

private:
    std::unique_ptr<TempFolder> temp_;
    std::string dataDir_;
    std::shared_ptr<platform::FrameClock> clock_;
    std::shared_ptr<platform::ScriptedRandom> random_;
    std::unique_ptr<app::Game> game_;
};

}  // namespace testing_support
