#pragma once
// The animator phase of one engine's frame: every animator and every fading image of that engine's
// tree advances by the frame's delta. Widgets register with the engine of the object that carries
// them while they exist (a fade only while it runs).
#include <cstddef>
#include <vector>

namespace platform {

class Image;
class Animator;
class ScreenObject;

class Tweens {
public:
    Tweens() = default;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // The tweens of the engine that `object` belongs to; null when it belongs to none.
    static Tweens* Of(const ScreenObject* object);

    void AddAnimator(Animator* a);
    void RemoveAnimator(Animator* a);
    void AddFade(Image* i);
    void RemoveFade(Image* i);
    void Tick(float dt);
    std::size_t Count() const { return animators_.size() + fades_.size(); }

private:
    std::vector<Animator*> animators_;
    std::vector<Image*> fades_;
};

}  // namespace platform
