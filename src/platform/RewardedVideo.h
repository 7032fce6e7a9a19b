#pragma once
// The rewarded-video service, played locally: a video is an on-screen stand-in (a panel with a
// countdown) that the player watches to its end or closes early. Initialised with an application
// key and the ad units it serves (only the rewarded-video unit), it reports through callbacks on
// the main thread: the answer to a show request on the next frame (a second request in that frame
// is dropped), the end of a video on the frame its countdown runs out, a close at once:
//   opened, started, availability changed (false while a video plays, true after), then either
//   ended + rewarded(placement) + closed for a video watched to its end, or closed alone for one
//   closed early; show failed(error) when no video can be shown (not initialised, one already
//   showing, none available, no panel to play it on).
// Exactly one reward per video watched to its end. The countdown runs on game time and stands
// still while the application is paused (SetPaused).
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

namespace platform {

class RewardedVideo : public Component {
public:
    static constexpr const char* kRewardedVideoUnit = "REWARDED_VIDEO";

    // The stand-in's screen: the panel that plays a video and the countdown on it (scene data).
    ScreenObject* panel = nullptr;
    Text* countdownText = nullptr;
    // How long a video plays, in seconds of game time.
    float videoSeconds = 15.0f;
    // Whether a video is there to be shown (a test or a setting can take it away).
    bool available = true;

    // The callbacks the game registers.
    std::function<void()> onOpened, onClosed, onStarted, onEnded;
    std::function<void(bool)> onAvailabilityChanged;
    std::function<void(const std::string& placement)> onRewarded;
    std::function<void(const std::string& error)> onShowFailed;

    // False (and nothing set up) without a key or without the rewarded-video unit.
    bool Init(const std::string& appKey, const std::vector<std::string>& adUnits);
    bool initialized() const { return initialized_; }
    // The integration check: logs what is missing; true when a video can be played.
    bool ValidateIntegration() const;
    void SetPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }

    void ShowRewardedVideo(const std::string& placement);
    // The stand-in's close control: a video closed before its end pays nothing.
    void CloseVideo();
    // The back key while a video plays closes it as the close control does.
    bool TakeBackKey() override;
    bool showing() const { return showing_; }
    float secondsLeft() const { return secondsLeft_; }

    void Update() override;

private:
    enum class Step { None, Fail, Start, Count };
    void Finish(bool rewarded);
    void WriteCountdown();

    bool initialized_ = false;
    bool paused_ = false;
    bool showing_ = false;
    Step step_ = Step::None;
    std::string error_;
    std::string placement_;
    float secondsLeft_ = 0.0f;
};

}  // namespace platform
