#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "hud/audio/view_audio_link.h"

namespace brim::hud {

// Gives the button of its object the common click, through the link on its scene's root.
class ButtonSound final : public Component {
protected:
    void Awake() override { Owner().Get<ui::Button>()->Clicked.Add(this, &ButtonSound::OnClicked); }

private:
    void OnClicked() {
        if (const auto link = Owner().GetInParent<ViewAudioLink>(); link && !IsDestroyed()) {
            link->ViewAudioManager->PlaySound(AudioMap::ButtonClicked);
        }
    }
};

}  // namespace brim::hud
