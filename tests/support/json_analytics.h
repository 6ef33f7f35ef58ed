#pragma once

#include <string>
#include <vector>

#include "services/analytics/analytics_event_base.h"
#include "support/fake_analytics.h"

namespace brim::test {

// Keeps what each event would send: its name and its whole JSON.
class JsonAnalytics : public FakeAnalytics {
public:
    std::vector<std::string> Sent;

    // The snapshot of an event that the analytics service has not filled in.
    static constexpr auto kSnapshot =
        R"("GameID":"","MurraID":null,"EventNumber":0,"PlayerLevel":0,"SessionNumber":0,"OperatingSystem":"",)"
        R"("ApplicationPlatform":"","Version":"","UDID":"","IDFA":"","AppsflyerID":"","IP":"","EnergyBalance":0,)"
        R"("CoinsBalance":0.0,"StarBalance":0,"CoinsPerMinutes":0.0,"ActiveCampaigns":null,"TilesBalance":0,)"
        R"("TilesBalance_OneStar":0,"TilesBalance_TwoStars":0,"TilesBalance_ThreeStars":0,"UserLocalTime":null,)"
        R"("UserUTCTime":null)";

    // "Name {snapshot,own keys}" from "Name own keys".
    static std::string Expected(const std::string& nameAndOwnKeys) {
        const auto space = nameAndOwnKeys.find(' ');
        return nameAndOwnKeys.substr(0, space) + " {" + kSnapshot + "," + nameAndOwnKeys.substr(space + 1) + "}";
    }

protected:
    Task<> SendCustomEvent(std::shared_ptr<services::AnalyticsEventBase> event, std::function<void()> setup) override {
        setup();
        Sent.push_back(event->EventName() + " " + event->Data().dump());
        return CompletedTask();
    }
};

}  // namespace brim::test
