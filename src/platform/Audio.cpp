/*
 * Updates the source's own fields first and then tells the shared backend, if one is set, handing
 * it the source itself.
 */
#include "platform/Audio.h"

namespace platform {

void AudioSource::SetMute(bool m) {
    mute_ = m;
    if (backend) backend->Refresh(*this);
}

void AudioSource::SetVolume(float v) {
    volume = v;
    if (backend) backend->Refresh(*this);
}

void AudioSource::Play() {
    if (!clip) return;
    playing_ = true;
    ++playCount_;
    if (backend) backend->Play(*this);
}

void AudioSource::Stop() {
    playing_ = false;
    if (backend) backend->Stop(*this);
}

}  // namespace platform
