#pragma once

#include "services/analytics/analytics_event_base.h"
#include "services/analytics/analytics_service_contract.h"

namespace brim::services {

// An event that reports one record. A class derived from it gives its name and its keys.
template <class TData>
struct RecordEvent : AnalyticsEventBase {
    TData EventData;
};

// A record that holds an ordered map can be copied, but not copy-assigned.
template <class TEvent>
void SendRecordEvent(IAnalyticsService& analytics, decltype(TEvent::EventData) data) {
    analytics.SendEvent<TEvent>([data = std::move(data)](TEvent& event) { event.EventData = decltype(data)(data); });
}

}  // namespace brim::services
