/*
 * Describes sounds as data and offers two interfaces for playing them, a narrow one and a wider
 * one that adds pausing, masks, seeking and muting. AudioManager implements both: it looks up an
 * AudioInfo by id, gets a player from AudioContainer, and joins them with a tag in an
 * AudioPlayToken until the sound ends. Where a call has isTag, true matches the text against the
 * tags of active sounds and false against their ids.
 */
#pragma once

#include <string>

#include "engine/data/shape.h"
#include "engine/scene/scene_object.h"
#include "hud/audio/audio_source_player.h"

// A sound manager that plays clips on two bounded pools of sources and keeps a token for each playing sound.
// The game itself plays through MixerAudioManager; this one is for sounds that need tags, masks or seeking.
namespace brim::hud::pooled {

// The type decides which pool, which maximum and which mute flag apply to a sound.
enum class AudioType { Music, Sfx };
// While a sound with the same id is active, StopAndPlay stops the oldest one first, IfNotPlaying
// drops the request, and Independent lets the sounds overlap.
enum class PlayType { StopAndPlay, IfNotPlaying, Independent };

// Written out by hand, so a value added to PlayType needs its entry here too.
constexpr auto EnumEntries(PlayType) {
    using enum PlayType;
    return std::to_array<EnumEntry>(
        {{StopAndPlay, "StopAndPlay"}, {IfNotPlaying, "IfNotPlaying"}, {Independent, "Independent"}});
}

namespace AudioMap {
inline constexpr auto Background = "Background";
inline constexpr auto FlyingStar = "FlyingStar";
inline constexpr auto TileCompleted = "TileCompleted";
inline constexpr auto ButtonClicked = "ButtonClicked";
inline constexpr auto PopupOpen = "PopupOpen";
inline constexpr auto PopupClose = "PopupClose";
// The placeholder has to be filled in to make an id: 3 gives Coloring_3.
inline constexpr auto ColoringFormat = "Coloring_{0}";
inline constexpr int ColoringCount = 10;
inline constexpr auto NewTileSelectPopupFormat = "NewTileSelectPopup_{0}";
inline constexpr int NewTileSelectPopupCount = 2;
inline constexpr auto NewBoardUnlockFormat = "NewBoardUnlock_{0}";
inline constexpr int NewBoardUnlockCount = 2;
}  // namespace AudioMap

namespace AudioTags {
inline constexpr auto TileBuilder = "TileBuilder";
inline constexpr auto Popup = "Popup";
// The same text as the id AudioMap::Background, so only isTag tells which of the two is meant.
inline constexpr auto Background = "Background";
}  // namespace AudioTags

struct AudioInfo {
    static constexpr auto IdName = "Id";
    static constexpr auto PathName = "AudioPath";

    // Should be unique: of two entries with the same id, PlaySound finds only the first.
    std::string Id;
    AudioType Type = AudioType::Sfx;
    std::string AudioPath;
    // Becomes the player's BaseVolume, which the masks then multiply.
    float Volume = 1;

    void Fields(FieldList& fields) {
        fields(IdName, Id);
        fields("Type", Type);
        fields(PathName, AudioPath);
        fields("Volume", Volume);
    }
};

struct AudioList {
    std::vector<AudioInfo> List;

    void Fields(FieldList& fields) { fields("List", List); }
};

// A pool is trimmed to its maximum before each new sound, and so holds one more.
struct AudioSettings {
    int SfxSourcesMax = 30;
    // At 4, a fifth music player starts with none stopped, and a sixth stops one first.
    int MusicSourcesMax = 4;
};

struct AudioPlayToken {
    // A copy of the list entry, which supplies the id, type and path that active sounds are
    // matched by.
    AudioInfo Info;
    std::shared_ptr<AudioSourcePlayer> Player;
    std::string Tag;
};

// Shares its name with the interface in brim::hud but not its methods, so the two cannot stand in
// for each other.
class IViewAudioManager {
public:
    virtual ~IViewAudioManager() = default;

    // Returns nothing, and a request may end with just a log line: for an unknown id, for
    // IfNotPlaying with the sound active, or for a clip that did not load.
    virtual void PlaySound(const std::string& soundId, const std::string& soundTag, PlayType playType,
                           bool isLooped) = 0;
    virtual void StopSounds(const std::string& soundIdOrTag, bool isTag) = 0;
};

class IAudioManager : public IViewAudioManager {
public:
    using Mask = AudioSourcePlayer::Mask;

    // A paused sound keeps its token and its place in the pool.
    virtual void PauseSounds(const std::string& soundIdOrTag, bool isTag) = 0;
    virtual void ResumeSounds(const std::string& soundIdOrTag, bool isTag) = 0;
    virtual void AddVolumeMask(const std::string& soundIdOrTag, const Mask& mask, bool isTag) = 0;
    virtual void RemoveVolumeMask(const std::string& soundIdOrTag, const Mask& mask, bool isTag) = 0;
    // The mask stays on the player when the curve ends, at its last value, until it is removed.
    virtual void AddDynamicVolumeMask(const std::string& soundIdOrTag, const Mask& mask, const Ease& curve,
                                      float duration, bool isTag) = 0;
    virtual void ChangeCurrentTime(const std::string& soundId, float value) = 0;

    virtual bool IsSfxMuted() const = 0;
    virtual void SetIsSfxMuted(bool muted) = 0;
    virtual bool IsMusicMuted() const = 0;
    virtual void SetIsMusicMuted(bool muted) = 0;
};

// The two pools.
class AudioContainer : public Component {
public:
    explicit AudioContainer(AudioSettings settings) : _settings(settings) {}

    // Stops the oldest players of a pool that is over its maximum.
    std::shared_ptr<AudioSourcePlayer> TakeSource(AudioType type) const;

protected:
    void Build(SceneObject& root) override;

private:
    std::shared_ptr<SceneObject> _sfxContainer;
    std::shared_ptr<SceneObject> _musicContainer;
    AudioSettings _settings;
};

class AudioManager final : public Object, public IAudioManager {
public:
    AudioManager(std::shared_ptr<const AudioList> list, std::shared_ptr<const AudioSettings> settings);

    void PlaySound(const std::string& soundId, const std::string& soundTag, PlayType playType, bool isLooped) override;
    void StopSounds(const std::string& soundIdOrTag, bool isTag) override;
    void PauseSounds(const std::string& soundIdOrTag, bool isTag) override;
    void ResumeSounds(const std::string& soundIdOrTag, bool isTag) override;
    void AddVolumeMask(const std::string& soundIdOrTag, const Mask& mask, bool isTag) override;
    void RemoveVolumeMask(const std::string& soundIdOrTag, const Mask& mask, bool isTag) override;
    void AddDynamicVolumeMask(const std::string& soundIdOrTag, const Mask& mask, const Ease& curve, float duration,
                              bool isTag) override;
    void ChangeCurrentTime(const std::string& soundId, float value) override;

    bool IsSfxMuted() const override { return _isSfxMuted; }
    // Stores the flag for sounds still to come and applies it to the active ones in the same step.
    void SetIsSfxMuted(bool muted) override { Mute(AudioType::Sfx, _isSfxMuted = muted); }
    bool IsMusicMuted() const override { return _isMusicMuted; }
    void SetIsMusicMuted(bool muted) override { Mute(AudioType::Music, _isMusicMuted = muted); }

private:
    // A copy, since stopping a player takes its token away.
    std::vector<std::shared_ptr<AudioSourcePlayer>> Select(const std::string& soundIdOrTag, bool isTag) const;
    std::shared_ptr<AudioClip> ClipOf(const AudioInfo& info) const;
    void Mute(AudioType type, bool muted) const;

    const std::vector<AudioInfo> _soundsData;
    const std::shared_ptr<AudioContainer> _audioContainer;
    bool _isSfxMuted = false;
    bool _isMusicMuted = false;
    // Holds playing and paused sounds, oldest first. PlaySound adds a token, and the PlayFinished
    // listener set there removes it.
    std::vector<AudioPlayToken> _activeSounds;
};

}  // namespace brim::hud::pooled
