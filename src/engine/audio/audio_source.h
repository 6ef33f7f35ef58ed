#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/time/time_span.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace brim::engine {

// A sound, decoded for the sound device, or read from its file as it plays. Without a device the game is silent and
// all else goes on as usual.
class AudioClip {
public:
    // A WAV file of the resource store, such as "sounds/Coloring"; null when there is none. A streamed clip, such as
    // a long piece of music, is never held decoded; only one of them sounds at a time.
    static std::shared_ptr<AudioClip> Load(std::string_view path, bool streamed = false);

    AudioClip(std::string path, std::shared_ptr<Mix_Chunk> samples, float length,
              std::shared_ptr<_Mix_Music> stream = nullptr)
        : Path(std::move(path)), Samples(std::move(samples)), Stream(std::move(stream)), Length(length) {}

    const std::string Path;
    const std::shared_ptr<Mix_Chunk> Samples;
    const std::shared_ptr<_Mix_Music> Stream;
    const float Length;  // Seconds.
};

// Plays one clip at a time. Where it has got to is told by the engine's clock, not by the device, so that tests repeat.
class AudioSource : public Component {
public:
    ~AudioSource() override { Silence(); }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    bool IsPaused() const { return _status == Status::Paused; }

    float Time() const;
    void SetTime(float seconds);

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

    std::shared_ptr<AudioClip> Clip;
    bool Loops = false;

protected:
    void OnDisable() override { Stop(); }

private:
    enum class Status { Stopped, Playing, Paused };

    void Sound();
    void Silence();
    void ApplyVolume() const;
    bool OwnsChannel() const;
    bool OwnsStream() const;

    Status _status = Status::Stopped;
    float _position = 0;  // As of `_since`.
    TimeSpan _since;
    float _volume = 1;
    bool _muted = false;
    int _channel = -1;
    std::shared_ptr<Mix_Chunk> _sounding;
    std::shared_ptr<_Mix_Music> _streaming;
};

}  // namespace brim::engine
