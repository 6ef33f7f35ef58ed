#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/time/clock.h"
#include "engine/time/pacing.h"

namespace brim::engine {

// Plays one of its named clips at a time, forwards or backwards, from wherever that clip's time stands to its end.
class ClipPlayer : public Component {
public:
    struct ClipState {
        float Length = 0;
        std::function<void(float)> Pose;  // Gets the time as a share of the length.
        float Time = 0;
        float Speed = 1;
    };

    void AddClip(const std::string& name, ClipState clip) { _clips[name] = std::move(clip); }

    // Both throw for a name that was not added.
    ClipState& Clip(const std::string& name) { return _clips.at(name); }
    void Play(const std::string& name) { _playing = &Clip(name); }

    bool IsPlaying() const { return _playing != nullptr; }

protected:
    void Update() override {
        if (!_playing) {
            return;
        }
        pacing::KeepAwake();
        auto& clip = *_playing;
        clip.Time = std::clamp(clip.Time + clip.Speed * game_clock::DeltaTime(), 0.0f, clip.Length);
        if (clip.Time == (clip.Speed < 0 ? 0 : clip.Length)) {
            _playing = nullptr;
        }
        if (clip.Pose) {
            clip.Pose(clip.Length > 0 ? clip.Time / clip.Length : 1);
        }
    }

private:
    std::map<std::string, ClipState> _clips;
    ClipState* _playing = nullptr;
};

}  // namespace brim::engine
