#pragma once

#include "engine/audio/audio_source.h"
#include "frame/scene/scene_singleton.h"
#include "libs/studio/scene/scene_object_pool.h"

namespace brim::libs {

// Plays one clip, and goes back to its pool after that clip's length in game time.
class OneShotAudioSource : public PoolableSceneComponent<OneShotAudioSource> {
public:
    const std::shared_ptr<engine::AudioSource>& AudioSource() const { return _audioSource; }
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume, float pitch);
    void ResetObject() override;

protected:
    void Awake() override { _audioSource = Owner().GetOrAdd<engine::AudioSource>(); }

private:
    Routine RecycleAfter(float seconds);

    std::shared_ptr<engine::AudioSource> _audioSource;
};

// Sounds that need no looking after, from two pools of sources. It is silent until its first frame.
class SoundManager : public frame::SceneSingleton<SoundManager> {
public:
    using Template = ComponentTemplate<OneShotAudioSource>;

    SoundManager(Template positional, Template flat)
        : _sfxAudioSourceTemplate(std::move(positional)), _2dsfxAudioSourceTemplate(std::move(flat)) {}

    void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume, float pitch = 1);
    void Play2DClip(const std::shared_ptr<AudioClip>& clip, float volume, float pitch = 1);

    // A positional source that belongs to no pool.
    std::shared_ptr<OneShotAudioSource> InstantiateAudioSource() const { return _sfxAudioSourceTemplate.Instantiate(); }
    std::shared_ptr<AudioSource> InstansiateSfxAudioSource() const { return InstantiateAudioSource()->AudioSource(); }

protected:
    void InternalInit() override {}
    void InternalOnDestroy() override;
    void Start() override;

private:
    using Pool = Utils::ObjectPool<OneShotAudioSource>;

    static void PlayFrom(Pool* pool, const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume, float pitch);

    Template _sfxAudioSourceTemplate;
    Template _2dsfxAudioSourceTemplate;
    std::shared_ptr<Pool> _audioSourcePool;
    std::shared_ptr<Pool> _2dAudioSourcePool;
};

}  // namespace brim::libs
