/*
 * Turns the plans of the reminder sources into platform notifications when the game loses focus or
 * quits, and cancels them at start and when focus returns. ScheduleNotification cancels the old
 * set, gathers the plans of the chosen sources, sorts them by time, hands them to the processor
 * and saves the ids it gets back. CancelNotifications reads those ids from local storage, so it
 * can also reach reminders planned in an earlier run.
 */
#include "services/notifications/local_notifications_service.h"

#include <fmt/ranges.h>

#include "frame/app/application_events.h"
#include "frame/local_storage.h"
#include "frame/logging/logger.h"
#include "progress/store/notification_settings_handler.h"

namespace brim::services {
namespace {

const auto Log = frame::LogManager::GetLogger("LocalNotificationsService");

}  // namespace

LocalNotificationsService::LocalNotificationsService(
    std::shared_ptr<frame::ILocalStorage> localStorage, std::shared_ptr<INotificationProcessor> notificationProcessor,
    std::vector<std::shared_ptr<ILocalNotificationScheduler>> notificationSchedulers,
    std::shared_ptr<progress::INotificationSettingsHandler> notificationSettings,
    std::shared_ptr<frame::ApplicationEvents> applicationEvents)
    : _localStorage(std::move(localStorage)),
      _notificationProcessor(std::move(notificationProcessor)),
      _notificationSchedulers(std::move(notificationSchedulers)),
      _notificationSettings(std::move(notificationSettings)),
      _applicationEvents(std::move(applicationEvents)) {}

Task<> LocalNotificationsService::Initialize(std::stop_token) {
    CancelNotifications();
    _applicationEvents->FocusRestore.Add(this, &LocalNotificationsService::OnFocusRestore);
    _applicationEvents->FocusLost.Add(this, &LocalNotificationsService::OnFocusLost);
    // Quitting shares the handler of lost focus. If both events come, the second run replaces the
    // plan of the first instead of doubling it.
    _applicationEvents->ApplicationQuitting.Add(this, &LocalNotificationsService::OnFocusLost);
    return CompletedTask();
}

// Undoes the subscriptions of Initialize. They are bound to this object, so it must run before the
// object goes away.
void LocalNotificationsService::Dispose() {
    _applicationEvents->FocusRestore.RemoveAll(this);
    _applicationEvents->FocusLost.RemoveAll(this);
    _applicationEvents->ApplicationQuitting.RemoveAll(this);
}

void LocalNotificationsService::OnFocusLost() {
    Log.Info("Scheduled notifications: ApplicationEventsOnFocusLost");
    ScheduleNotification();
}

void LocalNotificationsService::OnFocusRestore() {
    Log.Info("Scheduled notifications: ApplicationEventsOnFocusRestore");
    CancelNotifications();
}

void LocalNotificationsService::ScheduleNotification() {
    // Comes before the settings check, so reminders planned earlier disappear even when
    // notifications are now off.
    CancelNotifications();
    if (!_notificationSettings->IsNotificationsEnabled()) {
        return;
    }
    std::vector<ScheduledNotification> plan;
    for (auto* scheduler : FilterSchedulers()) {
        std::ranges::move(scheduler->GetNotifications(), std::back_inserter(plan));
    }
    // A stable sort keeps reminders of equal time in the order of their sources.
    std::ranges::stable_sort(plan, {}, &ScheduledNotification::Time);

    std::string lines;
    for (const auto& notification : plan) {
        lines += notification.ToString() + "\n";
    }
    Log.Info("Scheduled notifications: \n" + lines);
    const auto ids = _notificationProcessor->ScheduleNotifications(plan);
    Log.Info(fmt::format("Save notifications: {}", fmt::join(ids, ", ")));
    _localStorage->SetData(NotificationIdsKey, ids);
}

void LocalNotificationsService::CancelNotifications() {
    // The optional tells a key that was never saved from an empty list.
    if (const auto ids = _localStorage->GetData<std::optional<std::vector<int>>>(NotificationIdsKey)) {
        Log.Info(fmt::format("Cancel notifications: {} ", fmt::join(*ids, ", ")));
        _notificationProcessor->CancelNotifications(*ids);
        _localStorage->SetData(NotificationIdsKey, std::vector<int>());
    }
    // Runs whether or not ids were saved, and so also clears notifications that the list does not
    // name.
    _notificationProcessor->CancelNotifications();
}

// One active source of each type: that of the highest priority, and of equals the first.
std::vector<ILocalNotificationScheduler*> LocalNotificationsService::FilterSchedulers() const {
    std::vector<ILocalNotificationScheduler*> chosen;
    for (const auto& scheduler : _notificationSchedulers) {
        if (!scheduler->IsActive()) {
            continue;
        }
        // A stronger rival is replaced in place, so a type keeps the position of its first active
        // source. Priorities 0, 5 and 5 within one type leave the second source, since a tie does
        // not replace.
        const auto rival = std::ranges::find(chosen, scheduler->Type(), &ILocalNotificationScheduler::Type);
        if (rival == chosen.end()) {
            chosen.push_back(scheduler.get());
        } else if (scheduler->Priority() > (*rival)->Priority()) {
            *rival = scheduler.get();
        }
    }
    return chosen;
}

}  // namespace brim::services
