/*
 * Looks up the messages of one notification kind in the loaded settings; if a kind is listed
 * twice, the first entry counts.
 */
#include "services/notifications/notification_messages.h"

#include "engine/core/errors.h"

namespace brim::services {

std::vector<NotificationMessage> LocalNotificationMessagesProvider::GetMessages(LocalNotificationType type) const {
    const auto kind = std::ranges::find(_settings->Kinds, type, &LocalNotificationSettings::Type);
    if (kind == _settings->Kinds.end()) {
        throw InvalidOperationException("There are no notification messages for " + NameOf(type));
    }
    // Returned by value, so callers may change their list freely.
    return kind->Messages;
}

}  // namespace brim::services
