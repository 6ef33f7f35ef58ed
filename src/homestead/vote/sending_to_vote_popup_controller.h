/*
 * Declares the popup that explains voting and the contract between its two halves. The controller
 * sends page turns to the view and hears back through PageChanged, so the view alone holds the
 * current page.
 */
#pragma once

#include "frame/local_storage.h"
#include "homestead/model/homestead_constants.h"
#include "hud/popups/popup_controller.h"
#include "hud/widgets/swipe_tap_detect.h"

namespace brim::homestead {

// Declaring the name is enough for a shared pointer; the source file includes the full contract to
// call it.
class IHomesteadService;

class IHomesteadSendingToVotePopupView : public virtual hud::IPopup {
public:
    // Counts from 0, and serves as the index into the titles.
    virtual int CurrentPageIndex() const = 0;
    virtual void SetIsEnableSubmitButton(bool isEnabled) = 0;
    virtual void SetDescriptionText(std::string text) = 0;
    virtual void GoToNextPage() = 0;
    // Left leads to the next page and right to the one before; at either end nothing moves.
    virtual void NavigateToPage(hud::SwipeDirection direction) = 0;

    // Carries the new page's index, after the view has turned to it.
    Event<int> PageChanged;
};

// Explains the vote in four pages, once, to a player who is still in Homestead's tutorial. Otherwise it ends at once.
class HomesteadSendingToVotePopupController final : public hud::PopupController<IHomesteadSendingToVotePopupView> {
public:
    HomesteadSendingToVotePopupController(std::shared_ptr<hud::IAudioManager> audio,
                                          std::shared_ptr<services::IPopupAnalytics> analytics,
                                          std::shared_ptr<IHomesteadSendingToVotePopupView> view,
                                          std::shared_ptr<frame::ILocalStorage> storage,
                                          std::shared_ptr<homestead::IHomesteadService> homestead)
        : PopupController(std::move(audio), std::move(analytics), std::move(view)),
          _storage(std::move(storage)),
          _homestead(std::move(homestead)) {}

private:
    std::string TriggeredBy() const override { return homestead::HomesteadConstants::TriggeredByHomesteadTutorial; }
    void OnStart() override;
    void OnStop() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;
    // True for a swipe or a tap, which are used up here even when no page turns.
    bool HandleEvent(const frame::ControllerEvent& event) override;
    void PopupOnSubmitButtonClicked() override;
    void PopupOnCloseButtonClicked() override;
    void OnPageChanged(int index);

    const std::shared_ptr<frame::ILocalStorage> _storage;
    const std::shared_ptr<homestead::IHomesteadService> _homestead;
    // Whether the base's OnStart ran, and so whether its OnStop is due.
    bool _isShown = false;
};

}  // namespace brim::homestead
