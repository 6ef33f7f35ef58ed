/*
 * Fills the container with what local notifications need: the settings, loaded during this call,
 * the services, three schedulers and the Android processor with its center.
 */
#include "services/notifications/notifications_installer.h"

#include "engine/resources/resources.h"
#include "platform/notification_center.h"
#include "services/notifications/game_notification_schedulers.h"
#include "services/notifications/gdpr_black_list_service.h"
#include "services/notifications/local_notifications_service.h"
#include "services/notifications/notification_processors.h"

namespace brim::services {

void InstallNotifications(Container& container) {
    container.BindInstance(resources::LoadSettings<LocalNotificationSettingsList>("local_notifications"));
    container.Bind<IGdprBlackListService>().To<GdprBlackListService>();
    // Bound under both interfaces, so that it can be resolved as one of the game services and
    // under its own contract.
    container.Bind<frame::IGameService, ILocalNotificationsService>().To<LocalNotificationsService>();
    // The three share one interface and add up instead of replacing one another; their order here
    // is their order as sources.
    container.Bind<ILocalNotificationScheduler>().To<RetentionLocalNotificationScheduler>().PerRequest();
    container.Bind<ILocalNotificationScheduler>().To<PacksLocalNotificationScheduler>().PerRequest();
    container.Bind<ILocalNotificationScheduler>().To<CoinsHarvestLocalNotificationScheduler>().PerRequest();
    container.BindSelf<platform::NotificationCenter>();
    container.Bind<INotificationProcessor>().To<AndroidNotificationProcessor>();
}

}  // namespace brim::services
