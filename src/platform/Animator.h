#pragma once
// An animator: named bool parameters and a swappable controller. Our controllers turn one bool
// parameter (such as "PanelIsHidden") into a slide or a fade tween: progress moves towards 1 while
// the parameter is true and towards 0 while it is false, always within the controller's duration
// (at most 0.15 s), so a panel's own switch-off routine always comes after the tween ends.
// A loop controller (the zoo's decorative animations) instead cycles its progress from 0 to 1 over
// its duration for as long as the animator is enabled: the object bobs by its offset and sways by
// its angle. A controller may carry the look its animation shows (a picture, a tint, a badge): it
// goes onto the animated object's picture (and onto a child named "Badge") when the controller is
// put on; the picture keeps its own alpha.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Geometry.h"

namespace platform {

class ScreenObject;

struct AnimatorController {
    enum class Kind { Slide, Fade, Loop };
    struct Look {
        std::string sprite;
        Color tint;
        std::string badge;  // the badge child's picture; empty: the badge is hidden
    };
    std::string name;
    std::string parameter;          // the bool that drives the tween
    Kind kind = Kind::Slide;
    Vec2 hiddenOffset{0.0f, -1920.0f};  // slide: where the object sits when fully hidden; loop: the bob
    float duration = 0.12f;  // within the 0.15 s every panel allows; loop: one cycle
    float swayDegrees = 0.0f;  // loop: the largest turn either way
    std::optional<Look> look;
};

class Animator {
public:
    explicit Animator(ScreenObject* owner);
    ~Animator();
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    bool enabled = true;
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;

    // 0 = shown, 1 = hidden; where the tween stands now (a loop: where it is in its cycle).
    float progress() const { return progress_; }
    // Where a loop puts its object now, added to the object's own position and turn.
    Vec2 LoopOffset() const;
    float LoopDegrees() const;
    // The tween step (the engine's animator phase); a disabled animator holds still.
    void Tick(float dt);
    // Jumps the tween to where its parameter points (used when a controller is swapped).
    void Settle();
    ScreenObject* owner() const { return owner_; }

private:
    float Target() const;
    void ApplyLook();
    float LoopWave() const;
    ScreenObject* owner_;
    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, bool> params_;
    float progress_ = 0.0f;
};

}  // namespace platform
