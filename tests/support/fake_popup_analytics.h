#pragma once

#include <string>
#include <vector>

#include "services/analytics/popup_analytics.h"

namespace brim::test {

// Keeps each report as "opened X", "submitted X" or "closed X".
class FakePopupAnalytics : public services::IPopupAnalytics {
public:
    void SendPopupOpenedEvent(const std::string& triggeredBy, bool) override {
        Reports.push_back("opened " + triggeredBy);
    }
    void SendPopupClosedEvent(const std::string& triggeredBy, bool isSubmitted,
                              const services::PopupProperties&) override {
        Reports.push_back((isSubmitted ? "submitted " : "closed ") + triggeredBy);
    }

    std::vector<std::string> Reports;
};

}  // namespace brim::test
