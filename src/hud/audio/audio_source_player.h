#pragma once

#include <functional>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/audio/audio_source.h"
#include "engine/core/event.h"

namespace brim::hud::pooled {

enum class PlayStatus { Playing, Paused, Stopped };

// A volume multiplier that any number of players may share.
struct VolumeMask {
    float Value = 1;
};

// One playing sound of the pooled audio manager.
class AudioSourcePlayer : public Component {
public:
    using Mask = std::shared_ptr<VolumeMask>;

    AudioSource& Source() const { return *_source; }
    PlayStatus Status() const { return _playStatus; }

    void Play();
    void Pause();
    void Stop();

    float CurrentTime() const { return _source->Time(); }
    void SetCurrentTime(float seconds);

    void AddVolumeMask(Mask mask) { _volumeMasks.push_back(std::move(mask)); }
    void RemoveVolumeMask(const Mask& mask);

    // Moves the mask along the curve. `onEnd` learns whether it got to the end before the mask was removed.
    void AddDynamicVolumeMask(Mask mask, Ease curve, float duration, std::function<void(bool)> onEnd = {});

    float BaseVolume = 1;
    Event<> PlayFinished;

protected:
    void Awake() override;
    void Update() override;

private:
    void ApplyVolume();

    std::vector<Mask> _volumeMasks;
    PlayStatus _playStatus = PlayStatus::Stopped;
    std::shared_ptr<AudioSource> _source;
};

}  // namespace brim::hud::pooled
