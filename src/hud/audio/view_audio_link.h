#pragma once

#include "engine/scene/component.h"
#include "hud/audio/audio_manager.h"

namespace brim::hud {

// How plain views, which no controller hands a sound service, find one: there is a link on every scene's root.
class ViewAudioLink : public Component {
public:
    explicit ViewAudioLink(std::shared_ptr<IViewAudioManager> audio) : ViewAudioManager(std::move(audio)) {}

    std::shared_ptr<IViewAudioManager> ViewAudioManager;
};

}  // namespace brim::hud
