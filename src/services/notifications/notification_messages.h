#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "engine/data/shape.h"

namespace brim::services {

// The names are part of stored keys.
enum class LocalNotificationType { CoinsHarvest, Retention, PacksFull };

constexpr auto EnumEntries(LocalNotificationType) {
    using enum LocalNotificationType;
    return std::to_array<EnumEntry>(
        {{CoinsHarvest, "CoinsHarvest"}, {Retention, "Retention"}, {PacksFull, "PacksFull"}});
}

// In a harvest title {0} is the coins; in an energy text it is the cap. Other kinds take no placeholders.
struct NotificationMessage {
    std::string Title;
    std::string Message;

    void Fields(FieldList& fields) {
        fields("Title", Title);
        fields("Message", Message);
    }
};

struct LocalNotificationSettings {
    LocalNotificationType Type = LocalNotificationType::CoinsHarvest;
    std::vector<NotificationMessage> Messages;

    void Fields(FieldList& fields) {
        fields("Type", Type);
        fields("Messages", Messages);
    }
};

// assets/settings/local_notifications.json
struct LocalNotificationSettingsList {
    std::vector<LocalNotificationSettings> Kinds;

    void Fields(FieldList& fields) { fields("Kinds", Kinds); }
};

class ILocalNotificationMessagesProvider {
public:
    virtual ~ILocalNotificationMessagesProvider() = default;

    // Throws InvalidOperationException for a kind that the settings lack.
    virtual std::vector<NotificationMessage> GetMessages(LocalNotificationType type) const = 0;
};

class LocalNotificationMessagesProvider final : public Object, public ILocalNotificationMessagesProvider {
public:
    explicit LocalNotificationMessagesProvider(std::shared_ptr<const LocalNotificationSettingsList> settings)
        : _settings(std::move(settings)) {}

    std::vector<NotificationMessage> GetMessages(LocalNotificationType type) const override;

private:
    std::shared_ptr<const LocalNotificationSettingsList> _settings;
};

}  // namespace brim::services
