#pragma once
// The screen the game is drawn on, in pixels. Without a window (headless runs, tests) it is the
// design screen of 1080 x 1920; the window front end sets the output's size at every frame.
namespace platform {

class Screen {
public:
    static inline int width = 1080;
    static inline int height = 1920;
};

}  // namespace platform
