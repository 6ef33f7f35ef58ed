/*
 * Starts listed sounds on players from two pools and reaches them afterwards by id or tag.
 * PlaySound finds the entry, takes a player from the container, sets up its source and adds a
 * token to _activeSounds, which the other calls search. When a player reports PlayFinished,
 * whether it ran out or was stopped, its object is destroyed and its token erased.
 */
#include "hud/audio/pooled_audio_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/scene/scenes.h"
#include "engine/text/number_format.h"

namespace brim::hud::pooled {

std::shared_ptr<AudioSourcePlayer> AudioContainer::TakeSource(AudioType type) const {
    auto& pool = type == AudioType::Music ? *_musicContainer : *_sfxContainer;
    auto players = pool.GetAllInChildren<AudioSourcePlayer>();
    // Paused players count against the maximum along with the playing ones.
    std::erase_if(players, [](const auto& player) { return player->Status() == PlayStatus::Stopped; });
    // Signed, since it is negative while the pool has room. With a maximum of 30 and 31 live
    // players it is 1: one is stopped, and the new player makes 31 again.
    const auto surplus =
        std::ssize(players) - (type == AudioType::Music ? _settings.MusicSourcesMax : _settings.SfxSourcesMax);
    for (int index = 0; index < std::min(surplus, std::ssize(players)); ++index) {
        players[index]->Stop();
    }
    return pool.AddChild({}).Add<AudioSourcePlayer>();
}

void AudioContainer::Build(SceneObject& root) {
    _sfxContainer = Shared(&root.AddChild("SfxContainer"));
    _musicContainer = Shared(&root.AddChild("MusicContainer"));
}

// The list is copied, so the manager does not depend on it later.
AudioManager::AudioManager(std::shared_ptr<const AudioList> list, std::shared_ptr<const AudioSettings> settings)
    : _soundsData(list->List),
      _audioContainer(Scenes::Persistent().AddChild("audioContainer").Add<AudioContainer>(*settings)) {}

void AudioManager::PlaySound(const std::string& soundId, const std::string& soundTag, PlayType playType,
                             bool isLooped) {
    console::Log(fmt::format("AudioManager. Try play sound {0} with tag {1} and play type {2}", soundId, soundTag,
                             NameOf(playType)));
    const auto info = std::ranges::find(_soundsData, soundId, &AudioInfo::Id);
    // Paused sounds still have their tokens, so a paused sound also blocks IfNotPlaying.
    const auto playing = Select(soundId, false);
    if (info == _soundsData.end() || (playType == PlayType::IfNotPlaying && !playing.empty())) {
        console::Log("AudioManager. Sound " + soundId + " not found or impossible to play sound");
        return;
    }
    // Found before the old player is stopped: the stop erases its token, through which ClipOf
    // finds a clip that is already loaded.
    const auto clip = ClipOf(*info);
    if (playType == PlayType::StopAndPlay && !playing.empty()) {
        playing.front()->Stop();
    }
    if (!clip) {
        console::Log("AudioManager. Sound " + soundId + " not loaded");
        return;
    }

    // This may stop older sounds, whose listeners erase tokens from _activeSounds. The entry in
    // info lies in _soundsData, which never changes, and so stays valid.
    const auto player = _audioContainer->TakeSource(info->Type);
    player->Owner().SetName("AudioPlayerSource (" + soundId + " [" + soundTag + "])");
    player->Source().Clip = clip;
    player->Source().Loops = isLooped;
    // Mute reaches only active sounds, so a new source has to take over the current flag here.
    player->Source().SetMuted(info->Type == AudioType::Sfx ? _isSfxMuted : _isMusicMuted);
    player->BaseVolume = info->Volume;
    _activeSounds.push_back({*info, player, soundTag});
    // Captures a raw pointer, since a shared one inside the player's own event would make the
    // player keep itself alive.
    player->PlayFinished.Add(this, [this, finished = player.get()] {
        finished->Owner().Destroy();
        std::erase_if(_activeSounds, [finished](const auto& token) { return token.Player.get() == finished; });
    });
    player->Play();
}

void AudioManager::StopSounds(const std::string& soundIdOrTag, bool isTag) {
    console::Log(fmt::format("AudioManager. Stop sound {0}. Tag = {1}", soundIdOrTag, ToText(isTag)));
    std::ranges::for_each(Select(soundIdOrTag, isTag), &AudioSourcePlayer::Stop);
}

void AudioManager::PauseSounds(const std::string& soundIdOrTag, bool isTag) {
    console::Log(fmt::format("AudioManager. Pause sound {0}. Tag = {1}", soundIdOrTag, ToText(isTag)));
    std::ranges::for_each(Select(soundIdOrTag, isTag), &AudioSourcePlayer::Pause);
}

void AudioManager::ResumeSounds(const std::string& soundIdOrTag, bool isTag) {
    console::Log(fmt::format("AudioManager. Resume sound {0}. Tag = {1}", soundIdOrTag, ToText(isTag)));
    // Play unpauses a paused source and leaves a playing one running.
    std::ranges::for_each(Select(soundIdOrTag, isTag), &AudioSourcePlayer::Play);
}

void AudioManager::AddVolumeMask(const std::string& soundIdOrTag, const Mask& mask, bool isTag) {
    // All the selected players share the one mask, so a change of its value is heard on each of
    // them. Sounds started later do not get it.
    for (const auto& player : Select(soundIdOrTag, isTag)) {
        player->AddVolumeMask(mask);
    }
}

void AudioManager::RemoveVolumeMask(const std::string& soundIdOrTag, const Mask& mask, bool isTag) {
    for (const auto& player : Select(soundIdOrTag, isTag)) {
        player->RemoveVolumeMask(mask);
    }
}

void AudioManager::AddDynamicVolumeMask(const std::string& soundIdOrTag, const Mask& mask, const Ease& curve,
                                        float duration, bool isTag) {
    for (const auto& player : Select(soundIdOrTag, isTag)) {
        // Each player runs its own tween, but they all write to the same mask value.
        player->AddDynamicVolumeMask(mask, curve, duration);
    }
}

void AudioManager::ChangeCurrentTime(const std::string& soundId, float value) {
    // Only the sound that began first is moved, and the player clamps the time: 15 seconds in a
    // clip of 12 becomes 12.
    if (const auto players = Select(soundId, false); !players.empty()) {
        players.front()->SetCurrentTime(value);
    }
}

std::vector<std::shared_ptr<AudioSourcePlayer>> AudioManager::Select(const std::string& soundIdOrTag,
                                                                     bool isTag) const {
    std::vector<std::shared_ptr<AudioSourcePlayer>> players;
    // Tokens stand in the order in which their sounds began, and callers that take front() rely on
    // it to get the oldest.
    for (const auto& token : _activeSounds) {
        if ((isTag ? token.Tag : token.Info.Id) == soundIdOrTag) {
            players.push_back(token.Player);
        }
    }
    return players;
}

// A clip is shared while it plays, and unloads with its last player.
std::shared_ptr<AudioClip> AudioManager::ClipOf(const AudioInfo& info) const {
    // Compared by path and not by id, so two entries with the same path share a clip.
    const auto loaded =
        std::ranges::find(_activeSounds, info.AudioPath, [](const auto& token) { return token.Info.AudioPath; });
    return loaded == _activeSounds.end() ? AudioClip::Load(info.AudioPath) : loaded->Player->Source().Clip;
}

void AudioManager::Mute(AudioType type, bool muted) const {
    for (const auto& token : _activeSounds) {
        if (token.Info.Type == type) {
            token.Player->Source().SetMuted(muted);
        }
    }
}

}  // namespace brim::hud::pooled
