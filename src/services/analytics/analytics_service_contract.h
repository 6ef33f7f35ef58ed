#pragma once

#include <functional>
#include <memory>

#include "frame/service.h"
#include "services/analytics/popup_analytics.h"
#include "services/analytics/tile_analytics_data.h"

namespace brim::services {

class AnalyticsEventBase;

// The one way in which the game reports. Nothing goes out before the player has accepted the terms,
// and the caller is never told whether an event did.
class IAnalyticsService : public virtual IPopupAnalytics, public virtual frame::IService {
public:
    // For a feature's own event class. The callback sets its fields, possibly later: capture by value.
    template <class T>
    Task<> SendEvent(std::function<void(T&)> setupCallback) {
        const auto event = std::make_shared<T>();
        return SendCustomEvent(event, [event, setupCallback] { setupCallback(*event); });
    }

    virtual void SendEnergyUpdateEvent(const std::string& energyType, const std::string& triggeredBy,
                                       int energyAmount) = 0;
    virtual void SendMapUnlockEvent(const std::string& mapId) = 0;
    virtual void SendAcceptGDPREvent(const std::string& privacyPolicyLink, const std::string& termOfuseLink,
                                     int gdprVersion) = 0;
    virtual void SendTilePlayedEvent(const TilePlayedAnalytics& tilePlayedAnalytics) = 0;
    virtual void SendTileStartedEvent(const TileStartedEventData& tileStartedEventData) = 0;
    virtual void SendTutorialFinishedEvent(double tutorialLength) = 0;
    virtual void SendAdShownEvent() = 0;
    virtual void SendAdClickedEvent() = 0;
    virtual void SendRVShownEvent(const std::string& triggeredBy) = 0;
    virtual void SendRVCompletedEvent(const std::string& triggeredBy, std::int64_t extraRewardValue,
                                      const std::string& rewardType) = 0;
    virtual void SendSessionStartEvent(const TileInventoryContainer& tileInventoryContainer) = 0;
    virtual void SendSessionEndEvent(const TileInventoryContainer& tileInventoryContainer,
                                     const TileInventoryContainer& necessaryTileInventoryContainer, float waitTime) = 0;
    virtual void SendEnteredMapEvent(const std::string& triggeredBy, const std::string& mapId) = 0;
    virtual void SendRateUsEvent(int rate, bool isRateStoreClicked) = 0;
    virtual void PlayTileCampaignEvent(const PlayTileEventData& playTileEventData) = 0;
    virtual void SendInitializationSuccessEvent() = 0;
    virtual void SendTileSharedEvent(const TileSharedEventData& data) = 0;

protected:
    // Fills in the player's snapshot, runs `setup`, and sends. Ends when the event is handed on or dropped.
    virtual Task<> SendCustomEvent(std::shared_ptr<AnalyticsEventBase> event, std::function<void()> setup) = 0;
};

}  // namespace brim::services
