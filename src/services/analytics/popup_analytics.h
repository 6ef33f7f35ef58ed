#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ordered_map.h"

namespace brim::services {

// Property name to a table of amounts, such as the rewards that a popup paid.
using PopupProperties = OrderedMap<std::string, OrderedMap<std::string, std::int64_t>>;

class IPopupAnalytics {
public:
    virtual ~IPopupAnalytics() = default;

    virtual void SendPopupOpenedEvent(const std::string& triggeredBy, bool isPushed) = 0;
    virtual void SendPopupClosedEvent(const std::string& triggeredBy, bool isSubmitted,
                                      const PopupProperties& extraProperties) = 0;
};

}  // namespace brim::services
