#pragma once
// One picture pulses: its alpha fades between two values forever, each fade taking `fadeSpeed`
// seconds of game time with half a second's rest after it.
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Routine.h"

class Glow : public platform::Component {
public:
    platform::Image* img = nullptr;
    float fadeSpeed = 1.0f;  // seconds one fade takes
    float minAlpha = 0.0f;
    float maxAlpha = 1.0f;
    bool startAtMinAlpha = false;  // true: the pulse begins at maxAlpha and fades down first
    float startDelay = 0.0f;       // seconds before the first fade

    Glow();
    void Start() override;
    void FadeIn();
    void FadeOut();
    // Begins at minAlpha and fades up first.
    platform::Routine FadeImage();
    // Begins at maxAlpha and fades down first.
    platform::Routine FadeImage2();
};
