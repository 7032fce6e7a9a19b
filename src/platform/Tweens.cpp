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

void Image::CancelFade() {
    if (fading_) {
        if (Tweens* tweens = Tweens::Of(owner_)) tweens->RemoveFade(this);
    }
    fading_ = false;
}

void Image::SetColor(Color c) {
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
    Settle();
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

void Animator::Settle() { progress_ = Target(); }

void Animator::Tick(float dt) {
    if (!enabled || !controller_) return;
    float target = Target();
    if (progress_ == target) return;
    // Every panel allows its tween 0.15 s at most; a longer controller is held to that.
    float duration = std::min(controller_->duration, kMaxTweenSeconds);
    float step = duration > 0.0f ? dt / duration : 1.0f;
    progress_ = progress_ < target ? std::min(target, progress_ + step) : std::max(target, progress_ - step);
    if (std::abs(target - progress_) < 1e-4f) progress_ = target;  // summed float steps fall a hair short
}

}  // namespace platform
