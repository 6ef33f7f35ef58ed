/*
 * Gives the offer popup and the claim popup a controller each, which adds nothing to
 * hud::PopupController but its own TriggeredBy name. The two interfaces are empty: they exist as
 * distinct types, so that each constructor accepts its own popup and not the other.
 */
#pragma once

#include "hud/popups/popup_controller.h"

namespace brim::tiles {

// Inherited virtually, so that a view which also reaches IPopup by another virtual path holds a
// single IPopup.
class IFreeDecorationsPopup : public virtual hud::IPopup {};
class IFreeDecorationsClaimPopup : public virtual hud::IPopup {};

// Makes the offer. Submitting asks for the video.
class FreeDecorationsPopupController final : public hud::PopupController<IFreeDecorationsPopup> {
public:
    FreeDecorationsPopupController(std::shared_ptr<hud::IAudioManager> audioManager,
                                   std::shared_ptr<services::IPopupAnalytics> analytics,
                                   std::shared_ptr<IFreeDecorationsPopup> popup)
        : PopupController(std::move(audioManager), std::move(analytics), std::move(popup)) {}

protected:
    // Differs from the claim popup's name, which keeps the two apart.
    std::string TriggeredBy() const override { return "FreeDecorations"; }
};

// Confirms what the video has paid.
class FreeDecorationsClaimPopupController final : public hud::PopupController<IFreeDecorationsClaimPopup> {
public:
    FreeDecorationsClaimPopupController(std::shared_ptr<hud::IAudioManager> audioManager,
                                        std::shared_ptr<services::IPopupAnalytics> analytics,
                                        std::shared_ptr<IFreeDecorationsClaimPopup> popup)
        : PopupController(std::move(audioManager), std::move(analytics), std::move(popup)) {}

protected:
    std::string TriggeredBy() const override { return "ClaimFreeDecorations"; }
};

}  // namespace brim::tiles
