#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

namespace brim::engine {

// Sounds and music by key. A sound is "sounds/<key>" in the resource store and music "music/<key>";
// "sounds/bank" says which bus each sound is on. The empty key is silent, and an unknown one is reported once.
class Mixer {
public:
    static Mixer& Current();
    Mixer();

    void PlaySound(const std::string& key);
    void StopSound(const std::string& key);
    void StopBus(const std::string& bus);
    void StopAllSounds();

    void PlayMusic(const std::string& key);
    void StopMusic() { _music->Stop(); }
    void PauseMusic() { _music->Pause(); }
    void ResumeMusic() { _music->UnPause(); }

    bool IsSoundMuted() const { return _soundMuted; }
    void SetSoundMuted(bool muted);
    bool IsMusicMuted() const { return _music->IsMuted(); }
    void SetMusicMuted(bool muted) { _music->SetMuted(muted); }

    // The paths of the clips that can be heard now.
    std::vector<std::string> Audible() const;

private:
    struct Voice {
        std::string Key;
        std::shared_ptr<AudioSource> Source;
    };

    std::shared_ptr<AudioClip> SoundClip(const std::string& key);

    std::map<std::string, std::string> _busOfSound;
    std::map<std::string, std::shared_ptr<AudioClip>> _sounds;
    std::vector<Voice> _voices;
    std::shared_ptr<AudioSource> _music;
    bool _soundMuted = false;
};

}  // namespace brim::engine
