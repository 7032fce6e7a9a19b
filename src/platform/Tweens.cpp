/*
 * Advances animators and image fades by the frame's delta, and holds the parts of Image and
 * Animator that depend on being enrolled for that. An animator enrols in its constructor and
 * leaves in its destructor; an image enrols when a timed fade starts and leaves when the fade
 * ends, is cancelled or the image is destroyed. The lists hold bare pointers, so a widget must
 * leave before it dies. An animator's progress wraps round for a Loop controller and otherwise
 * moves towards the 0 or 1 that its bool parameter asks for.
 */
#include "platform/Tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/ScreenObject.h"

namespace platform {

namespace {
constexpr float kMaxTweenSeconds = 0.15f;
constexpr double kFadeTolerance = 1e-6;

template <class T>
void Erase(std::vector<T*>& v, T* p) {
    v.erase(std::remove(v.begin(), v.end(), p), v.end());
}
}  // namespace

Tweens* Tweens::Of(const ScreenObject* object) {
    Engine* engine = object ? object->engine() : nullptr;
    return engine ? &engine->tweens() : nullptr;
}

void Tweens::AddAnimator(Animator* a) { animators_.push_back(a); }
void Tweens::RemoveAnimator(Animator* a) { Erase(animators_, a); }
void Tweens::AddFade(Image* i) {
    // A fade restarted while it runs is enrolled already; a second entry would advance it twice in
    // a tick.
    if (std::find(fades_.begin(), fades_.end(), i) == fades_.end()) fades_.push_back(i);
}
void Tweens::RemoveFade(Image* i) { Erase(fades_, i); }

void Tweens::Tick(float dt) {
    for (std::size_t k = 0; k < animators_.size(); ++k) animators_[k]->Tick(dt);
    // A finished fade removes itself: walk a copy.
    std::vector<Image*> fades = fades_;
    for (Image* i : fades) i->Tick(dt);
}

Image::~Image() { CancelFade(); }

// Stops the fade where it is: the alpha reached so far stays, and callers that want another value
// set it themselves.
void Image::CancelFade() {
    if (fading_) {
        if (Tweens* tweens = Tweens::Of(owner_)) tweens->RemoveFade(this);
    }
    fading_ = false;
}

void Image::SetColor(Color c) {
    // Cancelled first, or the next tick of a running fade would overwrite the alpha set here.
    CancelFade();
    color_ = c;
}

void Image::SetAlpha(float a) {
    CancelFade();
    color_.a = a;
}

void Image::CrossFadeAlpha(float target, float duration) {
    if (duration <= 0.0f) {
        SetAlpha(target);
        return;
    }
    // Starting from the present alpha lets a new fade take over from a running one without a jump.
    fadeFrom_ = color_.a;
    fadeTo_ = target;
    fadeDuration_ = duration;
    fadeElapsed_ = 0.0;
    fading_ = true;
    if (Tweens* tweens = Tweens::Of(owner_)) tweens->AddFade(this);
}

void Image::Tick(float dt) {
    if (!fading_) return;
    fadeElapsed_ += dt;
    // Over once within a microsecond of its length, as timed waits are, so a fade ends on the
    // frame at which its duration of game time is reached.
    if (fadeElapsed_ + kFadeTolerance >= fadeDuration_) {
        color_.a = fadeTo_;
        CancelFade();
        return;
    }
    // Linear in time: from 1 to 0 over 0.2 s, 0.05 s in, the alpha is 1 - 0.25 = 0.75.
    color_.a = fadeFrom_ + (fadeTo_ - fadeFrom_) * static_cast<float>(fadeElapsed_ / fadeDuration_);
}

Animator::Animator(ScreenObject* owner) : owner_(owner) {
    if (Tweens* tweens = Tweens::Of(owner_)) tweens->AddAnimator(this);
}
Animator::~Animator() {
    if (Tweens* tweens = Tweens::Of(owner_)) tweens->RemoveAnimator(this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Except for a loop, progress goes straight to its target, so a new controller starts in its
    // end pose and does not play a transition.
    Settle();
    ApplyLook();
}

void Animator::ApplyLook() {
    if (!controller_ || !controller_->look || !owner_) return;
    const AnimatorController::Look& look = *controller_->look;
    if (Image* image = owner_->image()) {
        image->sprite = look.sprite;
        // Takes red, green and blue from the look but keeps the image's own alpha; SetColor also
        // ends a running fade.
        image->SetColor({look.tint.r, look.tint.g, look.tint.b, image->alpha()});
    }
    if (ScreenObject* badge = owner_->Find("Badge")) {
        badge->SetActive(!look.badge.empty());
        if (Image* image = badge->image()) image->sprite = look.badge;
    }
}

// Where a loop's object stands in its cycle: animals side by side do not move in step, because
// each one's place shifts its phase.
float Animator::LoopWave() const {
    // With equal y, an object at x = 100 runs 0.37 of a cycle ahead of one at x = 0.
    const float shift = owner_ ? owner_->localPosition.x * 0.0037f + owner_->localPosition.y * 0.0023f : 0.0f;
    return std::sin((progress_ + shift) * 6.2831853f);
}

Vec2 Animator::LoopOffset() const {
    if (!controller_ || controller_->kind != AnimatorController::Kind::Loop) return {};
    const float wave = LoopWave();
    // The absolute value keeps the vertical part on one side of the rest position while the
    // horizontal part swings both ways: an offset of (10, 4) at wave -0.5 gives (-5, 2).
    return {controller_->hiddenOffset.x * wave, controller_->hiddenOffset.y * std::fabs(wave)};
}

float Animator::LoopDegrees() const {
    if (!controller_ || controller_->kind != AnimatorController::Kind::Loop) return 0.0f;
    return controller_->swayDegrees * LoopWave();
}

void Animator::SetBool(const std::string& parameter, bool value) { params_[parameter] = value; }

bool Animator::GetBool(const std::string& parameter) const {
    auto it = params_.find(parameter);
    return it != params_.end() && it->second;
}

float Animator::Target() const {
    if (!controller_) return 0.0f;
    return GetBool(controller_->parameter) ? 1.0f : 0.0f;
}

void Animator::Settle() {
    if (controller_ && controller_->kind == AnimatorController::Kind::Loop) return;  // a loop goes on where it is
    progress_ = Target();
}

void Animator::Tick(float dt) {
    if (!enabled || !controller_) return;
    if (controller_->kind == AnimatorController::Kind::Loop) {
        if (controller_->duration > 0.0f) progress_ = std::fmod(progress_ + dt / controller_->duration, 1.0f);
        return;
    }
    float target = Target();
    if (progress_ == target) return;
    // Every panel allows its tween 0.15 s at most; a longer controller is held to that.
    float duration = std::min(controller_->duration, kMaxTweenSeconds);
    // A controller of 0.3 s is held to 0.15 s, so a dt of 0.03 moves progress by 0.2; a duration
    // of zero or less reaches the target in one tick.
    float step = duration > 0.0f ? dt / duration : 1.0f;
    progress_ = progress_ < target ? std::min(target, progress_ + step) : std::max(target, progress_ - step);
    if (std::abs(target - progress_) < 1e-4f) progress_ = target;  // summed float steps fall a hair short
}

}  // namespace platform
