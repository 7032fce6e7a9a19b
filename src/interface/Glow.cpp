/*
 * Runs the pulse as a routine that Start picks by name: the alpha is set to one end of its range,
 * then faded back and forth without end.
 */
#include "interface/Glow.h"

Glow::Glow() {
    RegisterRoutine("FadeImage", [this] { return FadeImage(); });
    RegisterRoutine("FadeImage2", [this] { return FadeImage2(); });
}

void Glow::Start() { StartRoutine(startAtMinAlpha ? "FadeImage2" : "FadeImage"); }

void Glow::FadeIn() {
    if (img) img->CrossFadeAlpha(maxAlpha, fadeSpeed);
}

void Glow::FadeOut() {
    if (img) img->CrossFadeAlpha(minAlpha, fadeSpeed);
}

platform::Routine Glow::FadeImage() {
    if (img) img->SetAlpha(minAlpha);
    co_await platform::Wait(startDelay);
    // Counted once from the start of a fade: with fadeSpeed 1.0 a fade begins every 1.5 s.
    const platform::Wait rest{fadeSpeed + 0.5f};
    for (;;) {
        FadeIn();
        co_await rest;
        FadeOut();
        co_await rest;
    }
}

platform::Routine Glow::FadeImage2() {
    co_await platform::Wait(startDelay);
    const platform::Wait rest{fadeSpeed + 0.5f};
    // Set only after the delay; FadeImage sets its alpha before it.
    if (img) img->SetAlpha(maxAlpha);
    FadeOut();
    co_await rest;
    for (;;) {
        FadeIn();
        co_await rest;
        FadeOut();
        co_await rest;
    }
}
