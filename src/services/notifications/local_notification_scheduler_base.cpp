/*
 * Gives the reminder sources their texts, a logger and a daily limit kept in local storage. A
 * source first calls CheckIsNotificationAvailableToday and later TakeTodaysMessage, which writes
 * the note that the next check reads.
 */
#include "services/notifications/local_notification_scheduler_base.h"

#include "engine/core/type_name.h"
#include "frame/local_storage.h"
#include "progress/models/resource_models.h"

namespace brim::services {

LocalNotificationSchedulerBase::LocalNotificationSchedulerBase(
    std::shared_ptr<ILocalNotificationMessagesProvider> notificationMessagesProvider,
    std::shared_ptr<frame::ILocalStorage> localStorage, std::shared_ptr<progress::IUserModel> userModel)
    : _notificationMessagesProvider(std::move(notificationMessagesProvider)),
      _localStorage(std::move(localStorage)),
      _userModel(std::move(userModel)) {}

std::vector<NotificationMessage> LocalNotificationSchedulerBase::Messages() const {
    return _notificationMessagesProvider->GetMessages(NotificationType());
}

frame::Logger LocalNotificationSchedulerBase::Log() const {
    // On a polymorphic object typeid gives the dynamic type, so each source logs under its own
    // class name.
    return frame::LogManager::GetLogger(SimpleName(typeid(*this)));
}

bool LocalNotificationSchedulerBase::CheckIsNotificationAvailableToday() const {
    if (!_userModel->IsAcceptGDPR()) {
        return false;
    }
    const auto last = _localStorage->GetData<DateTime>(TodaysKey());
    const auto now = DateTime::Now();
    // The note holds the due time, so a reminder still ahead may be planned anew. One due at 15:00
    // does not block a check at 11:00, but blocks one at 17:00.
    if (!last.IsUnset() && last < now && last.Day() == now.Day()) {
        Log().TraceFormat("lastMessageDate {0} < DateTime Now {1} and showed today", last.ToString(), now.ToString());
        return false;
    }
    Log().TraceFormat("lastMessageDate {0}", last.ToString());
    return true;
}

std::optional<NotificationMessage> LocalNotificationSchedulerBase::TakeTodaysMessage(const std::string& indexKey,
                                                                                     DateTime time) {
    const auto messages = Messages();
    const int count = static_cast<int>(messages.size());
    if (count == 0) {
        return std::nullopt;
    }
    // Copes with a negative stored index and with a list that has become shorter: a stored 5 with
    // 3 messages gives 2, and 0 is saved for the next time.
    const int index = std::max(_localStorage->GetData<int>(indexKey), 0) % count;
    Log().TraceFormat("time to show message: {0}, message text: {1}", time.ToString(), messages[index].Message);
    _localStorage->SetData(indexKey, (index + 1) % count);
    _localStorage->SetData(TodaysKey(), time);
    return messages[index];
}

// The current date is part of the key, so a new day starts without a note.
std::string LocalNotificationSchedulerBase::TodaysKey() const {
    return fmt::format(LastMessageDateKeyFormat, NameOf(NotificationType()), DateTime::Now().ToString("MM/dd/yyyy"));
}

}  // namespace brim::services
