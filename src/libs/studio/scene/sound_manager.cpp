/*
 * Plays short sounds through pooled sources that return by themselves. SoundManager takes a source
 * from one of its two pools, and the source sets itself up, plays, and starts a routine that
 * recycles it later. Start must have run before anything is heard, since it makes the pools.
 */
#include "libs/studio/scene/sound_manager.h"

#include "engine/audio/pitch.h"

namespace brim::libs {

void OneShotAudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume, float pitch) {
    if (!clip) {
        return;
    }
    Owner().SetPosition(position);
    _audioSource->SetVolume(volume);
    _audioSource->Clip = AtPitch(clip, pitch);
    _audioSource->Play();
    StartRoutine(*this, RecycleAfter(clip->Length));
}

Routine OneShotAudioSource::RecycleAfter(float seconds) {
    co_yield WaitForSeconds(seconds);
    Recycle();
}

void OneShotAudioSource::ResetObject() {
    _audioSource->Stop();
    // Ends a wait that is still pending. Otherwise a source recycled early could be recycled again
    // by the old wait while playing its next clip.
    StopAllRoutines(*this);
}

void SoundManager::Start() {
    _audioSourcePool = Pool::GetOrCreatePool(_sfxAudioSourceTemplate, 15, 0, false);
    _2dAudioSourcePool = Pool::GetOrCreatePool(_2dsfxAudioSourceTemplate, 10, 0, false);
}

void SoundManager::InternalOnDestroy() {
    for (const auto& pool : {_2dAudioSourcePool, _audioSourcePool}) {
        // The pools are still null if the manager goes before its Start.
        if (pool) {
            pool->Clean();
        }
    }
}

void SoundManager::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume, float pitch) {
    PlayFrom(_audioSourcePool.get(), clip, position, volume, pitch);
}

void SoundManager::Play2DClip(const std::shared_ptr<AudioClip>& clip, float volume, float pitch) {
    PlayFrom(_2dAudioSourcePool.get(), clip, {}, volume, pitch);
}

void SoundManager::PlayFrom(Pool* pool, const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume,
                            float pitch) {
    // The clip is tested before Get, because a source taken without a clip would never start the
    // routine that returns it.
    if (const auto source = clip && pool ? pool->Get() : nullptr) {
        source->PlayOneShot(clip, position, volume, pitch);
    }
}

}  // namespace brim::libs
