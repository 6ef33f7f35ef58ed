/*
 * Declares the claim step that follows a watched video: a view that shows an amount and gives a
 * point, a shared controller that opens, closes and reports it, and one final controller for coins
 * and one for packs. The final classes differ in the argument they take and the text they make of
 * it. SetArg has to run before OnStart, which reads that text.
 */
#pragma once

#include "engine/di/container.h"
#include "hud/popups/popup_controller.h"

namespace brim::hud {
class IPopupManager;
}

namespace brim::hud {

// Both virtual bases let a view combine this interface with a popup class that also implements
// IPopup and still have a single IPopup.
class ICollectItemsFromRVPopup : public virtual IPopup, public virtual IBesierPointable {
public:
    // Takes text and not a number: the controller does the rounding or shortening, and the view
    // may add a unit.
    virtual void SetAmount(const std::string& amount) = 0;
};

// Shows what a watched video has paid, and ends with the point from which that reward flies to its counter.
// It makes no sound, and reports to analytics by itself.
class CollectItemsFromRVPopupController
    : public hud::PopupController<ICollectItemsFromRVPopup, RVPopupControllerResult> {
protected:
    CollectItemsFromRVPopupController(std::shared_ptr<IAudioManager> audioManager,
                                      std::shared_ptr<services::IPopupAnalytics> analyticsService,
                                      std::shared_ptr<ICollectItemsFromRVPopup> popup);

    void OnStart() override;
    void OnStop() override;
    // Adds the flight's starting point, taken from the popup, to the result.
    void FillAdditionalFields(RVPopupControllerResult& result) override;

    // Both strings are filled by the subclass's SetArg; the shared OnStart and OnStop only read
    // them.
    std::string _amountTextArg;
    std::string _triggeredBy;

private:
    const std::shared_ptr<services::IPopupAnalytics> _analyticsService;
};

// Takes the number of coins.
class CollectCoinsFromRVPopupController final : public CollectItemsFromRVPopupController,
                                                public frame::IControllerArgsProvider<float> {
public:
    // Coins and energy views share one interface, so the "Coins" tag in the type tells the
    // container which one to hand over.
    CollectCoinsFromRVPopupController(std::shared_ptr<IAudioManager> audioManager,
                                      std::shared_ptr<services::IPopupAnalytics> analyticsService,
                                      Identified<ICollectItemsFromRVPopup, "Coins"> popup)
        : CollectItemsFromRVPopupController(std::move(audioManager), std::move(analyticsService),
                                            std::move(popup.Value)) {}

    void SetArg(float coins) override;
};

// Takes the number of packs.
class CollectEnergyFromRVPopupController final : public CollectItemsFromRVPopupController,
                                                 public frame::IControllerArgsProvider<int> {
public:
    CollectEnergyFromRVPopupController(std::shared_ptr<IAudioManager> audioManager,
                                       std::shared_ptr<services::IPopupAnalytics> analyticsService,
                                       Identified<ICollectItemsFromRVPopup, "Energy"> popup,
                                       std::shared_ptr<hud::IPopupManager> popupManager);

    void SetArg(int packs) override;

protected:
    // Each override calls the base version as well; without that call the popup would neither be
    // shown or hidden nor reported.
    void OnStart() override;
    void OnStop() override;

private:
    const std::shared_ptr<hud::IPopupManager> _popupManager;
};

}  // namespace brim::hud
