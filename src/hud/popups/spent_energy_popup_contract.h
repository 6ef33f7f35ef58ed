#pragma once

#include "engine/gfx/texture.h"
#include "engine/ui/button.h"
#include "hud/popups/popup_contract.h"

namespace brim::hud {

// Asks whether to spend energy on opening a tile, showing the tile and its price.
class ISpentEnergyForColorTilePopup : public virtual IPopup, public virtual INotSkippablePopup {
public:
    virtual void SetEnergyCount(int count) = 0;
    virtual void SetPreviewTileImage(Sprite texture) = 0;
    virtual std::shared_ptr<ui::Button> GetSubmitButtonForTutorial() const = 0;
    virtual void SimulateSubmitClick() = 0;
};

}  // namespace brim::hud
