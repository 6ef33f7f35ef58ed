/*
 * Declares what the rating popup offers and the controller that drives it. The controller prepares
 * the popup on start, gathers the rate and the store press from its events while it runs, and
 * hands both to analytics on stop.
 */
#pragma once

#include "hud/popups/popup_controller.h"

namespace brim::net {
struct CommunicationSettings;
}
namespace brim::services {
class IAnalyticsService;
}
namespace brim::net {
class GameSession;
}

namespace brim::hud {

class IRateUsPopup : public virtual IPopup, public virtual IViewAudioRequester {
public:
    // Back to the question, with no star chosen.
    virtual void ResetViews() = 0;
    // Has to be set before the player can reach the support button, which opens the address stored
    // last.
    virtual void SetSupportUrl(const std::string& supportUrl) = 0;

    // Carries the number of stars, 1 to 5 from RateUsPopup. It is raised by the rate button and
    // not by tapping a star.
    Event<int> RateClicked;
    // The popup opens nothing and stays up by itself; the listener opens the store and ends the
    // showing.
    Event<> StoreRateClicked;
};

// Asks for a rating and reports it. It ends submitted when the player went on to the store.
class RateUsPopupController final : public hud::PopupController<IRateUsPopup> {
public:
    RateUsPopupController(std::shared_ptr<IAudioManager> audio, std::shared_ptr<services::IAnalyticsService> analytics,
                          std::shared_ptr<IRateUsPopup> popup,
                          std::shared_ptr<const net::CommunicationSettings> communicationSettings,
                          std::shared_ptr<net::GameSession> gameSession);

protected:
    void OnStart() override;
    void OnStop() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;

private:
    void OnRateClicked(int rate) { _rate = rate; }
    void OnStoreRateClicked();

    const std::shared_ptr<services::IAnalyticsService> _analyticsService;
    const std::shared_ptr<const net::CommunicationSettings> _communicationSettings;
    const std::shared_ptr<net::GameSession> _gameSession;
    bool _isRateStoreClicked = false;
    // Stays 0 until the rate button is pressed, even if a star has been tapped.
    int _rate = 0;
};

}  // namespace brim::hud
