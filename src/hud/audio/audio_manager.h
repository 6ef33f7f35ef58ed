#pragma once

#include <memory>
#include <string>

#include "engine/core/core.h"

namespace brim::hud {

// The sound and music keys that the whole game shares.
namespace AudioMap {
inline constexpr auto Background = "Background";
inline constexpr auto FlyingStar = "FlyingStar";
inline constexpr auto TileCompleted = "TileCompleted";
inline constexpr auto ButtonClicked = "ButtonClicked";
inline constexpr auto PopupOpen = "PopupOpen";
inline constexpr auto PopupClose = "PopupClose";
inline constexpr auto Coloring = "Coloring";
inline constexpr auto NewTileSelectPopup = "NewTileSelectPopup";
}  // namespace AudioMap

// Bus keys.
namespace AudioTags {
inline constexpr auto Popup = "Popup";
}

// As much of the sound service as a view may use. The empty key is silent.
class IViewAudioManager {
public:
    virtual ~IViewAudioManager() = default;

    virtual void PlaySound(const std::string& soundKey) = 0;
    virtual void StopSound(const std::string& soundKey) = 0;
    virtual void StopAllSoundsInBus(const std::string& busKey) = 0;
    virtual void StopAllSounds() = 0;
};

class IAudioManager : public IViewAudioManager {
public:
    // Music that is already playing is not started again.
    virtual void PlayMusic(const std::string& musicKey) = 0;
    virtual void StopMusic() = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;

    virtual bool IsSoundMuted() const = 0;
    virtual void SetIsSoundMuted(bool muted) = 0;
    virtual bool IsMusicMuted() const = 0;
    virtual void SetIsMusicMuted(bool muted) = 0;
};

// A view that plays sounds of its own. Its controller hands it the service as it starts.
class IViewAudioRequester {
public:
    virtual ~IViewAudioRequester() = default;
    virtual void SetViewAudioManager(std::shared_ptr<IViewAudioManager> audio) = 0;
};

}  // namespace brim::hud
