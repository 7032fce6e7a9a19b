#pragma once
// Input of the current frame, written by the backend (or a test) in the input phase: touches with
// their positions and movement since the last frame (design units), and whether the back key
// (Escape) went down this frame.
#include <vector>

#include "platform/Geometry.h"

namespace platform {

struct Touch {
    Vec2 position;
    Vec2 deltaPosition;
};

class Input {
public:
    static inline std::vector<Touch> touches;
    static inline bool backKeyDown = false;
    static int touchCount() { return static_cast<int>(touches.size()); }
    static const Touch& GetTouch(int i) { return touches.at(static_cast<std::size_t>(i)); }
    static void Reset() {
        touches.clear();
        backKeyDown = false;
    }
};

}  // namespace platform
