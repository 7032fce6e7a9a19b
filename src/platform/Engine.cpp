#include "platform/Engine.h"

#include <algorithm>
#include <numeric>
#include <typeinfo>

#include "platform/Clock.h"
#include "platform/FileWriter.h"
#include "platform/Input.h"

namespace platform {

Engine::Engine() : root_(std::make_unique<ScreenObject>("Canvas", this)) { root_->size = {1080.0f, 1920.0f}; }

Engine::~Engine() {
    // The failure of a write handed over by this scene reaches it while it is still there.
    FileWriter::Settle();
    // Routines go first (their frames may point into components), then components, then the tree.
    for (auto& c : components_) scheduler_.StopAll(c.get());
    components_.clear();
    root_.reset();
}

void Engine::StartUp(bool resumeNotice) {
    scheduler_.SetClock(time_, frame_);
    // Components may be added while earlier ones run their steps; index loops see them too.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Awake();
    // Only what shows is enabled: a component switched off (or on a hidden object) in the scene
    // data hears its OnEnable when it is first switched on, so notices always pair up.
    // A switch made by an earlier component's step notifies only components past their own enable
    // step.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->enableStepDone_ = true;
        if (components_[i]->IsActiveAndEnabled()) components_[i]->OnEnable();
    }
    if (resumeNotice)
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnApplicationPause(false);
    RunStartSteps();
    startedUp_ = true;
}

std::size_t Engine::StartRank(const Component& c) const {
    const auto it = std::find(startOrder_.begin(), startOrder_.end(), std::type_index(typeid(c)));
    return static_cast<std::size_t>(it - startOrder_.begin());  // unlisted: after every listed class
}

void Engine::RunStartSteps() {
    std::size_t done = 0;
    while (done < components_.size()) {
        std::vector<std::size_t> batch(components_.size() - done);
        std::iota(batch.begin(), batch.end(), done);
        std::stable_sort(batch.begin(), batch.end(), [this](std::size_t a, std::size_t b) {
            return StartRank(*components_[a]) < StartRank(*components_[b]);
        });
        done = components_.size();
        for (std::size_t i : batch) {
            components_[i]->started_ = true;
            components_[i]->Start();
        }
    }
}

void Engine::Frame(float dt) {
    ++frame_;
    deltaTime_ = dt;
    time_ += dt;
    if (frameClock_) frameClock_->SetGameTime(time_);
    scheduler_.SetClock(time_, frame_);

    backend_->PollInput();
    if (Input::backKeyDown && BackKeyTaken()) Input::backKeyDown = false;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->IsActiveAndEnabled()) c->Update();
    }
    scheduler_.RunDue(time_, frame_);
    tweens_.Tick(dt);
    backend_->Render(*root_);
}

bool Engine::BackKeyTaken() {
    // The screen added last stands in front.
    for (std::size_t i = components_.size(); i-- > 0;) {
        Component* c = components_[i].get();
        if (c->IsActiveAndEnabled() && c->TakeBackKey()) return true;
    }
    return false;
}

void Engine::Pause() {
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnApplicationPause(true);
    // A paused game may be ended without a quit: its pause save is on disk before it idles.
    FileWriter::Settle();
}

void Engine::Resume() {
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnApplicationPause(false);
}

void Engine::Quit() {
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnApplicationQuit();
    // The game ends only once its last save is on disk (or its failure handled).
    FileWriter::Settle();
}

}  // namespace platform
