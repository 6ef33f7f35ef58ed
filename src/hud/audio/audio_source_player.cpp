/*
 * Drives one audio source through playing, paused and stopped, and on each update sets its volume
 * to the base volume times its masks. Update turns a source that has run out into a Stop, so
 * PlayFinished goes out for a natural end as for a forced one.
 */
#include "hud/audio/audio_source_player.h"

#include <algorithm>

#include "engine/anim/tween.h"

namespace brim::hud::pooled {

void AudioSourcePlayer::Play() {
    ApplyVolume();
    if (_playStatus != PlayStatus::Playing) {
        _source->IsPaused() ? _source->UnPause() : _source->Play();
    }
    _playStatus = PlayStatus::Playing;
}

void AudioSourcePlayer::Pause() {
    _source->Pause();
    _playStatus = PlayStatus::Paused;
}

void AudioSourcePlayer::Stop() {
    _source->Stop();
    _playStatus = PlayStatus::Stopped;
    PlayFinished();
}

void AudioSourcePlayer::SetCurrentTime(float seconds) {
    _source->SetTime(std::clamp(seconds, 0.0f, _source->Clip->Length));
}

void AudioSourcePlayer::RemoveVolumeMask(const Mask& mask) {
    if (const auto found = std::ranges::find(_volumeMasks, mask); found != _volumeMasks.end()) {
        _volumeMasks.erase(found);
    }
}

void AudioSourcePlayer::AddDynamicVolumeMask(Mask mask, Ease curve, float duration, std::function<void(bool)> onEnd) {
    // Taken off first, so that a mask already on this player is not multiplied in twice.
    RemoveVolumeMask(mask);
    mask->Value = curve(0);
    AddVolumeMask(mask);
    tween::Run(Owner(), duration, ease::Linear, [=, self = Shared(this), ended = false](float share) mutable {
        const bool held = std::ranges::count(self->_volumeMasks, mask) > 0;
        if (held && !ended) {
            mask->Value = curve(share);
        }
        // Calls onEnd once at most: with true at the full share, with false on the first step that
        // finds the mask gone.
        if ((!held || share == 1) && !std::exchange(ended, true) && onEnd) {
            onEnd(held);
        }
    });
}

void AudioSourcePlayer::Awake() {
    _source = Owner().GetOrAdd<AudioSource>();
}

void AudioSourcePlayer::Update() {
    // A paused source has the status Paused, and so is not taken for a finished one.
    if (_playStatus == PlayStatus::Playing && !_source->IsPlaying()) {
        Stop();
    }
    ApplyVolume();
}

void AudioSourcePlayer::ApplyVolume() {
    float volume = BaseVolume;
    // A base of 0.8 with two masks of 0.5 gives 0.2.
    for (const auto& mask : _volumeMasks) {
        volume *= mask->Value;
    }
    _source->SetVolume(volume);
}

}  // namespace brim::hud::pooled
