/*
 * Passes sound, bus and mute calls straight to the engine's current mixer, and filters only the
 * requests for music. PlayMusic compares the key with the remembered one, and StopMusic forgets
 * it, so that the same music can be started again after a stop.
 */
#pragma once

#include <utility>

#include "engine/audio/mixer.h"
#include "hud/audio/audio_manager.h"

namespace brim::hud {

// The game's sound service, over the engine's mixer. All that it keeps itself is which music is current.
class MixerAudioManager final : public IAudioManager {
public:
    void PlaySound(const std::string& soundKey) override { Mixer::Current().PlaySound(soundKey); }
    void StopSound(const std::string& soundKey) override { Mixer::Current().StopSound(soundKey); }
    void StopAllSoundsInBus(const std::string& busKey) override { Mixer::Current().StopBus(busKey); }
    void StopAllSounds() override { Mixer::Current().StopAllSounds(); }

    void PlayMusic(const std::string& musicKey) override {
        // The exchange stores the new key and returns the old one, so a second request for
        // "Background" stops here.
        if (std::exchange(_currentMusicKey, musicKey) != musicKey) {
            Mixer::Current().PlayMusic(musicKey);
        }
    }
    void StopMusic() override {
        Mixer::Current().StopMusic();
        _currentMusicKey.clear();
    }
    // Pausing keeps the current key, so PlayMusic with that key does not resume the music.
    void PauseMusic() override { Mixer::Current().PauseMusic(); }
    void ResumeMusic() override { Mixer::Current().ResumeMusic(); }

    bool IsSoundMuted() const override { return Mixer::Current().IsSoundMuted(); }
    void SetIsSoundMuted(bool muted) override { Mixer::Current().SetSoundMuted(muted); }
    bool IsMusicMuted() const override { return Mixer::Current().IsMusicMuted(); }
    void SetIsMusicMuted(bool muted) override { Mixer::Current().SetMusicMuted(muted); }

private:
    std::string _currentMusicKey;
};

}  // namespace brim::hud
