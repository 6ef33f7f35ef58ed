/*
 * Implements the whole analytics contract without sending anything, so that callers need no check
 * for whether reporting is on. The named events end in empty bodies, and events sent through the
 * SendEvent template end in SendCustomEvent, which completes at once.
 */
#pragma once

#include "services/analytics/analytics_service_contract.h"

namespace brim::services {

// Analytics that are switched off.
class SilentAnalytics : public IAnalyticsService {
public:
    Task<> Initialize(std::stop_token) override { return CompletedTask(); }
    void SendPopupOpenedEvent(const std::string&, bool) override {}
    void SendPopupClosedEvent(const std::string&, bool, const PopupProperties&) override {}
    void SendEnergyUpdateEvent(const std::string&, const std::string&, int) override {}
    void SendMapUnlockEvent(const std::string&) override {}
    void SendAcceptGDPREvent(const std::string&, const std::string&, int) override {}
    void SendTilePlayedEvent(const TilePlayedAnalytics&) override {}
    void SendTileStartedEvent(const TileStartedEventData&) override {}
    void SendTutorialFinishedEvent(double) override {}
    void SendAdShownEvent() override {}
    void SendAdClickedEvent() override {}
    void SendRVShownEvent(const std::string&) override {}
    void SendRVCompletedEvent(const std::string&, std::int64_t, const std::string&) override {}
    void SendSessionStartEvent(const TileInventoryContainer&) override {}
    void SendSessionEndEvent(const TileInventoryContainer&, const TileInventoryContainer&, float) override {}
    void SendEnteredMapEvent(const std::string&, const std::string&) override {}
    void SendRateUsEvent(int, bool) override {}
    void PlayTileCampaignEvent(const PlayTileEventData&) override {}
    void SendInitializationSuccessEvent() override {}
    void SendTileSharedEvent(const TileSharedEventData&) override {}

protected:
    // The setup is dropped without being run, so the callback given to SendEvent is not called
    // here. Such a callback should only fill in its event; anything else it did would be lost with
    // analytics off. The event object itself is still created by SendEvent.
    Task<> SendCustomEvent(std::shared_ptr<AnalyticsEventBase>, std::function<void()>) override {
        return CompletedTask();
    }
};

}  // namespace brim::services
