/*
 * Declares the two views, each joining the shared popup base to the interface that its controller
 * takes, so that they differ in Build.
 */
#pragma once

#include "hud/popups/popup.h"
#include "tiles/offers/free_decorations_popup_controllers.h"

namespace brim::tiles {

class FreeDecorationsPopupView final : public hud::BasePopupDecorator, public IFreeDecorationsPopup {
protected:
    void Build(ui::Node& root) override;
};

class FreeDecorationsClaimPopupView final : public hud::BasePopupDecorator, public IFreeDecorationsClaimPopup {
protected:
    void Build(ui::Node& root) override;
};

}  // namespace brim::tiles
