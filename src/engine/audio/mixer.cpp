/*
 * Plays sounds by key through a pool of voices, and music through one looping source of its own.
 * All of these sources sit on one shared object. A sound's key leads to a cached clip, then to an
 * idle voice or a new one; stopping and muting walk the same pool.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/core/ordered_map.h"
#include "engine/core/per_run.h"
#include "engine/data/json.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"

namespace brim::engine {
namespace {

// A slide over a tile plays one sound many times over; more than a few at once would only add up to noise.
constexpr int kMaxVoicesOfOneSound = 4;

std::shared_ptr<AudioClip> LoadOrReport(const std::string& path, bool streamed = false) {
    auto clip = AudioClip::Load(path, streamed);
    if (!clip) {
        console::Warning("There is no sound " + path);
    }
    return clip;
}

}  // namespace

Mixer& Mixer::Current() {
    return PerRun<Mixer>();
}

// Without a bank the map of buses is empty: StopBus then finds nothing to stop, while PlaySound
// still works, since it does not read the map.
Mixer::Mixer()
    : _busOfSound(FromJsonText<decltype(_busOfSound)>(resources::LoadText("sounds/bank").value_or("{}"))),
      _music(Scenes::Persistent().AddChild("Mixer").Add<AudioSource>()) {
    _music->Loops = true;
}

void Mixer::PlaySound(const std::string& key) {
    const auto clip = key.empty() ? nullptr : SoundClip(key);
    if (!clip) {
        return;
    }
    const auto isTwin = [&](const Voice& voice) { return voice.Key == key && voice.Source->IsPlaying(); };
    if (std::ranges::count_if(_voices, isTwin) >= kMaxVoicesOfOneSound) {
        // Voices that are no twin count as -1, so the twin farthest into its clip gives way. With
        // twins at 0.1, 0.4, 0.2 and 0.3 seconds the second stops, which leaves its voice idle for
        // the search below.
        std::ranges::max(_voices, {}, [&](const Voice& voice) {
            return isTwin(voice) ? voice.Source->Time() : -1;
        }).Source->Stop();
    }
    const auto idle = std::ranges::find_if(_voices, [](const Voice& voice) { return !voice.Source->IsPlaying(); });
    auto& voice = idle != _voices.end() ? *idle : _voices.emplace_back(key, _music->Owner().Add<AudioSource>());
    // A reused voice still carries its last key, which StopSound and the twin count would match.
    voice.Key = key;
    voice.Source->Clip = clip;
    // SetSoundMuted reaches only the voices already in the pool, so a new one takes the setting
    // here.
    voice.Source->SetMuted(_soundMuted);
    voice.Source->Play();
}

void Mixer::StopSound(const std::string& key) {
    for (const auto& voice : _voices) {
        if (voice.Key == key) {
            voice.Source->Stop();
        }
    }
}

void Mixer::StopBus(const std::string& bus) {
    for (const auto& [key, itsBus] : _busOfSound) {
        if (itsBus == bus) {
            StopSound(key);
        }
    }
}

void Mixer::StopAllSounds() {
    for (const auto& voice : _voices) {
        voice.Source->Stop();
    }
}

void Mixer::PlayMusic(const std::string& key) {
    _music->Stop();
    _music->Clip = key.empty() ? nullptr : LoadOrReport("music/" + key, true);
    _music->Play();
}

void Mixer::SetSoundMuted(bool muted) {
    _soundMuted = muted;
    for (const auto& voice : _voices) {
        voice.Source->SetMuted(muted);
    }
}

std::vector<std::string> Mixer::Audible() const {
    std::vector<std::string> paths;
    for (const auto& source : _music->Owner().GetAllInChildren<AudioSource>()) {
        if (source->IsPlaying() && !source->IsMuted()) {
            paths.push_back(source->Clip->Path);
        }
    }
    return paths;
}

std::shared_ptr<AudioClip> Mixer::SoundClip(const std::string& key) {
    // A null clip is cached too, so a missing sound is looked for and reported only the first
    // time.
    const auto* known = Find(_sounds, key);
    return known ? *known : _sounds[key] = LoadOrReport("sounds/" + key);
}

}  // namespace brim::engine
