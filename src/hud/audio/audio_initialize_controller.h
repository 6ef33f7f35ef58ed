/*
 * Copies two stored booleans into the audio manager when the controller starts, the sound switch
 * first and then the music switch. Nothing is written back to the storage, so a later change of
 * either switch has to be stored elsewhere.
 */
#pragma once

#include "frame/controllers/controller.h"
#include "frame/local_storage.h"
#include "hud/audio/audio_manager.h"

namespace brim::hud {

// Puts the player's stored sound and music switches in force.
class AudioInitializeController final : public frame::ControllerBase {
public:
    // The stored value says muted, not enabled, and goes through uninverted: true silences.
    static constexpr auto GameSettingsIsSfxMutedKey = "GameSettings_IsSfxMuted";
    static constexpr auto GameSettingsIsMusicMutedKey = "GameSettings_IsMusicMuted";

    AudioInitializeController(std::shared_ptr<frame::ILocalStorage> storage,
                              std::shared_ptr<hud::IAudioManager> audioManager)
        : _storage(std::move(storage)), _audioManager(std::move(audioManager)) {}

protected:
    void OnStart() override {
        _audioManager->SetIsSoundMuted(_storage->GetData<bool>(GameSettingsIsSfxMutedKey));
        _audioManager->SetIsMusicMuted(_storage->GetData<bool>(GameSettingsIsMusicMutedKey));
    }

private:
    const std::shared_ptr<frame::ILocalStorage> _storage;
    const std::shared_ptr<hud::IAudioManager> _audioManager;
};

}  // namespace brim::hud
