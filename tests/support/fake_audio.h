/*
 * Stands in for the audio manager and plays nothing: it keeps the keys of the sounds asked for, in
 * order, and the state of the music. Stopping sounds leaves Played as it is, so that list is a
 * history and not what sounds now.
 */
#pragma once

#include <string>
#include <vector>

#include "hud/audio/audio_manager.h"

namespace brim::test {

class FakeAudio : public hud::IAudioManager {
public:
    void PlaySound(const std::string& soundKey) override { Played.push_back(soundKey); }
    void StopSound(const std::string&) override {}
    void StopAllSoundsInBus(const std::string&) override {}
    void StopAllSounds() override {}

    void PlayMusic(const std::string& musicKey) override { Music = musicKey; }
    void StopMusic() override { Music.clear(); }
    void PauseMusic() override { MusicPaused = true; }
    void ResumeMusic() override { MusicPaused = false; }

    bool IsSoundMuted() const override { return _soundMuted; }
    // Muting is just remembered: a sound asked for while muted still lands in Played.
    void SetIsSoundMuted(bool muted) override { _soundMuted = muted; }
    bool IsMusicMuted() const override { return _musicMuted; }
    void SetIsMusicMuted(bool muted) override { _musicMuted = muted; }

    std::vector<std::string> Played;
    std::string Music;
    bool MusicPaused = false;

private:
    bool _soundMuted = false;
    bool _musicMuted = false;
};

}  // namespace brim::test
