/*
 * Declares the consent step and the view it talks to. The controller hands the view two links and
 * visibility; the view hands back a single event, OnApproved. Handlers are added and removed in
 * pairs under the controller's own pointer.
 */
#pragma once

#include "frame/controllers/controller.h"
#include "frame/view.h"

namespace brim::frame {
class ILocalStorage;
}
namespace brim::net {
struct CommunicationSettings;
}
namespace brim::progress {
class IUserModel;
}
namespace brim::services {
class IAnalyticsService;
}

namespace brim::hud {

// Carries data in both directions: the controller writes the links, the view raises the event.
class ITermsPopup : public virtual frame::IView {
public:
    std::string TermOfUseLink;
    std::string PrivacyPolicyLink;
    Event<> OnApproved;
};

// Waits until the player has accepted the terms, which may have been long ago. It only ever completes with true.
class TermsPopupController final : public frame::ControllerWithResultBase<frame::BoolControllerResult> {
public:
    TermsPopupController(std::shared_ptr<ITermsPopup> popup, std::shared_ptr<progress::IUserModel> userModel,
                         std::shared_ptr<frame::ILocalStorage> storage,
                         std::shared_ptr<services::IAnalyticsService> analyticsService,
                         std::shared_ptr<const net::CommunicationSettings> settings);

protected:
    void OnStart() override;
    // Also correct when consent was already there: hiding a popup that was never shown changes
    // nothing for the player.
    void OnStop() override { _popup->SetActive(false); }
    void AddEventHandlers() override { _popup->OnApproved.Add(this, &TermsPopupController::OnApproved); }
    // Removes by owner, so any further handler added to this event with this as its owner goes as
    // well.
    void RemoveEventHandlers() override { _popup->OnApproved.RemoveAll(this); }

private:
    // Returns whether consent exists, but may also write to the user model on the way.
    bool SynchronizeGdprAcceptCondition();
    void OnApproved();

    const std::shared_ptr<ITermsPopup> _popup;
    const std::shared_ptr<progress::IUserModel> _userModel;
    const std::shared_ptr<frame::ILocalStorage> _storage;
    const std::shared_ptr<services::IAnalyticsService> _analyticsService;
    const std::shared_ptr<const net::CommunicationSettings> _settings;
};

}  // namespace brim::hud
