/*
 * Turns a show request into a locally played countdown. A request only records its outcome, and
 * the next Update opens the panel or reports the error, so the caller gets no callback from inside
 * its own request. Later updates run the time down; its end, the close control and the back key
 * all lead to Finish, where a flag decides whether a reward is paid.
 */
#include "platform/RewardedVideo.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {

namespace {

void Call(const std::function<void()>& f) {
    if (f) f();
}

}  // namespace

bool RewardedVideo::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    const bool rewardedUnit = std::find(adUnits.begin(), adUnits.end(), kRewardedVideoUnit) != adUnits.end();
    // Each call replaces the earlier result, so a failed second Init switches the service off
    // again.
    initialized_ = !appKey.empty() && rewardedUnit;
    if (!initialized_) Log::Warning("Rewarded video: no application key or no rewarded-video unit");
    return initialized_;
}

bool RewardedVideo::ValidateIntegration() const {
    if (!initialized_) Log::Warning("Rewarded video integration: not initialised");
    if (!panel || !countdownText) Log::Warning("Rewarded video integration: no screen to play a video on");
    const bool valid = initialized_ && panel && countdownText;
    if (valid) Log::Info("Rewarded video integration: valid");
    return valid;
}

void RewardedVideo::ShowRewardedVideo(const std::string& placement) {
    if (step_ == Step::Fail || step_ == Step::Start) return;  // one answer per frame is pending already
    // The first check that fails names the error: with neither an initialised service nor a panel,
    // the service is reported.
    if (!initialized_) {
        error_ = "the rewarded-video service is not initialised";
    } else if (showing_) {
        error_ = "a video is already showing";
    } else if (!available) {
        error_ = "no video is available";
    } else if (!panel || !countdownText) {
        error_ = "there is no screen to play the video on";
    } else {
        placement_ = placement;
        step_ = Step::Start;
        return;
    }
    step_ = Step::Fail;
}

void RewardedVideo::Update() {
    if (step_ == Step::Fail) {
        step_ = Step::None;
        if (onShowFailed) onShowFailed(error_);
        return;
    }
    if (step_ == Step::Start) {
        step_ = Step::Count;
        showing_ = true;
        secondsLeft_ = videoSeconds;
        panel->SetActive(true);
        panel->SetAsLastSibling();
        WriteCountdown();
        Call(onOpened);
        if (onAvailabilityChanged) onAvailabilityChanged(false);
        Call(onStarted);
        return;
    }
    // A pause holds only the countdown; the steps above still give a pending answer.
    if (step_ != Step::Count || paused_) return;
    secondsLeft_ -= engine() ? engine()->deltaTime() : 0.0f;
    if (secondsLeft_ > 0.0f) {
        WriteCountdown();
        return;
    }
    Finish(true);
}

void RewardedVideo::CloseVideo() {
    if (step_ == Step::Count) Finish(false);
}

bool RewardedVideo::TakeBackKey() {
    if (step_ != Step::Count) return false;
    Finish(false);
    return true;
}

void RewardedVideo::Finish(bool rewarded) {
    // The state is cleared before the callbacks run, so a game that asks for the next video from
    // onRewarded or onClosed keeps its new Start step.
    step_ = Step::None;
    showing_ = false;
    secondsLeft_ = 0.0f;
    if (panel) panel->SetActive(false);
    if (rewarded) {
        Call(onEnded);
        if (onRewarded) onRewarded(placement_);
    }
    Call(onClosed);
    if (onAvailabilityChanged) onAvailabilityChanged(available);
}

void RewardedVideo::WriteCountdown() {
    if (!countdownText) return;
    // Rounded up, so 14.2 seconds left reads 15 and the last fraction of a second reads 1.
    const int seconds = static_cast<int>(std::ceil(secondsLeft_));
    countdownText->text = "Your reward in " + std::to_string(seconds) + " s";
}

}  // namespace platform
