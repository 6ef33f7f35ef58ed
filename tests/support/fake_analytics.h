/*
 * Stands in for the analytics service by writing reports down instead of sending them. The event
 * methods build a short line and hand it to Note, which stores it in Reports and then calls Sent
 * if a test has set it. The three tile events also keep their data whole, and the methods that
 * return a task return a finished one, so a caller has nothing to wait for.
 */
#pragma once

#include "services/analytics/analytics_service_contract.h"

namespace brim::test {

// Keeps the tile reports whole, and every report as a line such as "EnteredMap 1_OutDoor".
class FakeAnalytics : public services::IAnalyticsService {
    using Text = const std::string&;
    using Inventory = const services::TileInventoryContainer&;

public:
    Task<> Initialize(std::stop_token) override { return CompletedTask(); }

    void SendPopupOpenedEvent(Text triggeredBy, bool) override { Note("opened " + triggeredBy); }
    // The line tells the two ways of closing apart: for "Shop" it is "submitted Shop" or "closed
    // Shop". The popup's properties are not recorded.
    void SendPopupClosedEvent(Text triggeredBy, bool isSubmitted, const services::PopupProperties&) override {
        Note((isSubmitted ? "submitted " : "closed ") + triggeredBy);
    }

    void SendTileStartedEvent(const services::TileStartedEventData& data) override {
        // emplace_back returns the stored element, so the data is in TilesStarted before Note
        // runs, and a Sent callback can already look it up there. The played and shared events
        // work the same way.
        Note("TileStarted " + TilesStarted.emplace_back(data).TileId);
    }
    void SendTilePlayedEvent(const services::TilePlayedAnalytics& data) override {
        Note("TilePlayed " + TilesPlayed.emplace_back(data).TileId);
    }
    void SendTileSharedEvent(const services::TileSharedEventData& data) override {
        Note("TileShared " + TilesShared.emplace_back(data).TileId);
    }

    // The first text is left out of the line: an amount of -5 triggered by "Shop" reads
    // "EnergyUpdate Shop -5".
    void SendEnergyUpdateEvent(Text, Text triggeredBy, int amount) override {
        Note("EnergyUpdate " + triggeredBy + " " + std::to_string(amount));
    }
    void SendMapUnlockEvent(Text mapId) override { Note("MapUnlock " + mapId); }
    void SendAcceptGDPREvent(Text, Text, int) override { Note("AcceptGDPR"); }
    void SendTutorialFinishedEvent(double) override { Note("TutorialFinished"); }
    void SendAdShownEvent() override { Note("AdShown"); }
    void SendAdClickedEvent() override { Note("AdClicked"); }
    void SendRVShownEvent(Text triggeredBy) override { Note("RVShown " + triggeredBy); }
    void SendRVCompletedEvent(Text triggeredBy, std::int64_t, Text) override { Note("RVCompleted " + triggeredBy); }
    void SendSessionStartEvent(Inventory) override { Note("SessionStart"); }
    void SendSessionEndEvent(Inventory, Inventory, float) override { Note("SessionEnd"); }
    // Just the map's id is kept; a test that needs the first text would have to record it here.
    void SendEnteredMapEvent(Text, Text mapId) override { Note("EnteredMap " + mapId); }
    void SendRateUsEvent(int rate, bool) override { Note("RateUs " + std::to_string(rate)); }
    void PlayTileCampaignEvent(const services::PlayTileEventData&) override { Note("PlayTileCampaign"); }
    void SendInitializationSuccessEvent() override { Note("InitializationSuccess"); }

    std::vector<std::string> Reports;
    // Hears each report as it is sent, for a test that acts at that moment.
    std::function<void(const std::string&)> Sent;
    std::vector<services::TileStartedEventData> TilesStarted;
    std::vector<services::TilePlayedAnalytics> TilesPlayed;
    std::vector<services::TileSharedEventData> TilesShared;

protected:
    // Runs the setup at once, before returning, and drops the event. Nothing goes through Note, so
    // a custom event leaves no line in Reports. The setup must be callable, since calling an empty
    // std::function throws.
    Task<> SendCustomEvent(std::shared_ptr<services::AnalyticsEventBase>, std::function<void()> setup) override {
        setup();
        return CompletedTask();
    }

private:
    void Note(std::string report) {
        // Stored before Sent is called, so the callback finds its own report as the last one in
        // Reports.
        Reports.push_back(std::move(report));
        if (Sent) {
            Sent(Reports.back());
        }
    }
};

}  // namespace brim::test
