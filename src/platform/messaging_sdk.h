#pragma once

#include <optional>
#include <string>

namespace brim::platform {

// Stands in for the customer-messaging and push service. It keeps what it is told and sends nothing anywhere.
class MessagingSdk {
public:
    void ChangeUser(std::string userId) { UserId = std::move(userId); }
    void SetPushSubscription(bool subscribed) { IsSubscribed = subscribed; }

    std::optional<std::string> UserId;
    std::optional<bool> IsSubscribed;
};

}  // namespace brim::platform
