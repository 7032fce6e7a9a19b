#pragma once
// The animator phase of a frame: every live animator and every fading image advances by the frame's
// delta. Widgets register themselves here while they exist.
#include <vector>

namespace platform {

class Image;
class Animator;

class Tweens {
public:
    static void AddAnimator(Animator* a);
    static void RemoveAnimator(Animator* a);
    static void AddFade(Image* i);
    static void RemoveFade(Image* i);
    static void Tick(float dt);
    static std::size_t Count();
};

}  // namespace platform
