/*
 * Declares three sources of reminders on top of a common base. Each one overrides GetNotifications
 * to build its plan and NotificationType to say which kind it is; the base uses that kind to find
 * the texts and to name the stored daily note. The harvest and energy sources plan at most one
 * reminder per call, while the retention source plans a whole round.
 */
#pragma once

#include "services/notifications/local_notification_scheduler_base.h"

namespace brim::progress {
// Names are enough here, as shared_ptr can hold an incomplete type. The source file includes the
// full definitions before it uses them.
struct GameResourcesConfig;
class IGameModel;
class IOnlineEconomyModel;
class IPacksModel;
}  // namespace brim::progress
namespace brim::core {
class ILaunchDateService;
}

namespace brim::services {

// Tells of the coins harvested, some hours after the game was left.
class CoinsHarvestLocalNotificationScheduler final : public LocalNotificationSchedulerBase {
public:
    // Serves both as the delay of the reminder and as the factor for the coins in its title, so
    // the two stay in step.
    static constexpr int OfflineCoinsHarvestPushHours = 5;
    // The place in the message rotation is stored under this key. After a rename the place saved
    // before would no longer be read.
    static constexpr auto LastMessageIndexKey = "CoinsHarvestNotification_LastMessageIndex";

    CoinsHarvestLocalNotificationScheduler(std::shared_ptr<frame::ILocalStorage> localStorage,
                                           std::shared_ptr<const progress::GameResourcesConfig> config,
                                           std::shared_ptr<progress::IOnlineEconomyModel> economy,
                                           std::shared_ptr<progress::IUserModel> userModel,
                                           std::shared_ptr<ILocalNotificationMessagesProvider> messages)
        : LocalNotificationSchedulerBase(std::move(messages), std::move(localStorage), std::move(userModel)),
          _config(std::move(config)),
          _economy(std::move(economy)) {}

    std::vector<ScheduledNotification> GetNotifications() override;

private:
    LocalNotificationType NotificationType() const override { return LocalNotificationType::CoinsHarvest; }
    std::string HarvestText() const;

    std::shared_ptr<const progress::GameResourcesConfig> _config;
    std::shared_ptr<progress::IOnlineEconomyModel> _economy;
};

// Tells that the energy has refilled to its cap.
class PacksLocalNotificationScheduler final : public LocalNotificationSchedulerBase {
public:
    // Differs from the harvest key, so the two rotations advance independently.
    static constexpr auto LastMessageIndexKey = "PacksNotification_LastMessageIndex";
    static constexpr auto UnicodeTenEmoji = "2\uFE0F\u20E34\uFE0F\u20E3";  // What {1} stands for.

    PacksLocalNotificationScheduler(std::shared_ptr<frame::ILocalStorage> localStorage,
                                    std::shared_ptr<progress::IGameModel> gameModel,
                                    std::shared_ptr<progress::IUserModel> userModel,
                                    std::shared_ptr<progress::IPacksModel> packsModel,
                                    std::shared_ptr<ILocalNotificationMessagesProvider> messages,
                                    std::shared_ptr<const progress::GameResourcesConfig> config)
        : LocalNotificationSchedulerBase(std::move(messages), std::move(localStorage), std::move(userModel)),
          _gameModel(std::move(gameModel)),
          _packsModel(std::move(packsModel)),
          _config(std::move(config)) {}

    std::vector<ScheduledNotification> GetNotifications() override;

private:
    LocalNotificationType NotificationType() const override { return LocalNotificationType::PacksFull; }
    // Expects at least 1 missing. With 0 there would be no refills, and the result would fall one
    // period before the first refill.
    DateTime PacksFullTime(int missing) const;

    // Supplies the cap, the size of a refill and the date of the next one, while the current
    // amount comes from _packsModel.
    std::shared_ptr<progress::IGameModel> _gameModel;
    std::shared_ptr<progress::IPacksModel> _packsModel;
    std::shared_ptr<const progress::GameResourcesConfig> _config;
};

// One message every evening. The first belongs to the day of the first launch; the others go round and round.
class RetentionLocalNotificationScheduler final : public LocalNotificationSchedulerBase {
public:
    // The storage, user model and messages go straight to the base, which takes them in another
    // order.
    RetentionLocalNotificationScheduler(std::shared_ptr<frame::ILocalStorage> localStorage,
                                        std::shared_ptr<progress::IUserModel> userModel,
                                        std::shared_ptr<core::ILaunchDateService> launchDate,
                                        std::shared_ptr<ILocalNotificationMessagesProvider> messages)
        : LocalNotificationSchedulerBase(std::move(messages), std::move(localStorage), std::move(userModel)),
          _launchDate(std::move(launchDate)) {}

    std::vector<ScheduledNotification> GetNotifications() override;

private:
    LocalNotificationType NotificationType() const override { return LocalNotificationType::Retention; }

    std::shared_ptr<core::ILaunchDateService> _launchDate;
};

}  // namespace brim::services
