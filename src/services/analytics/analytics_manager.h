#pragma once

#include <memory>
#include <string>

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace brim::services {

class AnalyticsEventBase;

namespace WWWUtil {
// Ends when the request does, or after `timeout` seconds if that is above 0.
Routine WaitForWWW(AnyTask request, float timeout);
}  // namespace WWWUtil

// Hosts the send routines, which outlive every scene.
class RoutineHelper : public Component {};

// Posts each event on a request of its own. Only a request that times out is made again; nothing is stored.
class AnalyticsManager : public Object {
public:
    // Without an address, events are only logged.
    AnalyticsManager(float timeout, int retyAmount, std::string endPointUrl);

    // Throws what the event's Data throws.
    void SendEvent(const AnalyticsEventBase& analyticsEvent);

private:
    Routine SendEventRoutine(std::string url, std::string data, int retryAttempt);

    const float _timeout;
    const int _retryAmount;
    const std::string _endPointUrl;
    const std::shared_ptr<RoutineHelper> _routineHelper;
};

}  // namespace brim::services
