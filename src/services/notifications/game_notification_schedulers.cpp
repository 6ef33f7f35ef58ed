/*
 * Works out which reminders to show and when, for coins harvested offline, for full energy and for
 * daily retention. The first two ask the base whether today still allows a reminder, fix a time,
 * and only then take a message, because taking one moves the stored rotation on. The retention
 * plan uses neither the daily check nor a stored index: it derives its messages from the days
 * since the first launch.
 */
#include "services/notifications/game_notification_schedulers.h"

#include "core/launch_date_service.h"
#include "engine/text/number_format.h"
#include "progress/economy/economy.h"
#include "progress/economy/game_resources_config.h"
#include "progress/manager/game_manager.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "progress/record/player_progress_data.h"

namespace brim::services {
namespace {

constexpr auto kTimeForMessage = TimeSpan::FromHours(18.5);

// Texts pass through fmt only when they hold a placeholder, so one without any goes out as
// written, braces included.
bool Holds(const std::string& text, std::string_view placeholder) {
    return text.find(placeholder) != text.npos;
}

}  // namespace

std::vector<ScheduledNotification> CoinsHarvestLocalNotificationScheduler::GetNotifications() {
    if (!CheckIsNotificationAvailableToday()) {
        return {};
    }
    const auto time = DateTime::Now().AddHours(OfflineCoinsHarvestPushHours);
    auto message = TakeTodaysMessage(LastMessageIndexKey, time);
    if (!message) {
        return {};
    }
    if (Holds(message->Title, "{0}")) {
        message->Title = fmt::format(fmt::runtime(message->Title), HarvestText());
        Log().Trace("message title: " + message->Title);
    }
    return {ScheduledNotification({message->Title, message->Message}, time)};
}

// Gives the coins for the same hours that the reminder waits. A period reward of 101 and a
// multiplier of 0.5 make 101 * 5 * 0.5 = 252.5, which the default rounding mode takes to the even
// 252. Without a game manager the text is empty, and so is the placeholder's place in the title.
std::string CoinsHarvestLocalNotificationScheduler::HarvestText() const {
    if (!progress::GameManager::Instance()) {
        return {};
    }
    return ToText(std::nearbyint(_economy->CalculateRewardCoinsPerPeriod() * OfflineCoinsHarvestPushHours *
                                 _config->OfflinePaidCoinsMultiplier));
}

std::vector<ScheduledNotification> PacksLocalNotificationScheduler::GetNotifications() {
    if (!CheckIsNotificationAvailableToday()) {
        return {};
    }
    const int cap = _gameModel->MaxEnergyAmount();
    const int current = _packsModel->PacksCollected();
    Log().TraceFormat("Max Energy amount: {0}", cap);
    Log().TraceFormat("Energy amount: {0}", current);
    // Leaving before TakeTodaysMessage keeps the rotation and today's note untouched. It also
    // ensures that PacksFullTime gets at least 1 missing.
    if (current >= cap) {
        return {};
    }
    const auto time = PacksFullTime(cap - current);
    auto message = TakeTodaysMessage(LastMessageIndexKey, time);
    if (!message) {
        return {};
    }
    if (Holds(message->Title, "{0}") || Holds(message->Title, "{1}")) {
        message->Title = fmt::format(fmt::runtime(message->Title), cap, UnicodeTenEmoji);
        Log().Trace("message title: " + message->Title);
    }
    if (Holds(message->Message, "{0}")) {
        message->Message = fmt::format(fmt::runtime(message->Message), cap, UnicodeTenEmoji);
        Log().Trace("message body: " + message->Message);
    }
    return {ScheduledNotification({message->Title, message->Message}, time)};
}

// The next refill brings the first portion, and each period after it one more.
DateTime PacksLocalNotificationScheduler::PacksFullTime(int missing) const {
    // The cast keeps the fraction, so a partly used refill counts as a whole one: 7 missing at 3 a
    // refill is 2.33, hence 3 refills.
    const int refills = TruncateToInt(std::ceil(static_cast<double>(missing) / _gameModel->EnergyPerDuration()));
    // The first refill falls on the base date below, so only the others add time: 3 refills at a
    // period of 0.5 add 1 hour.
    const float hours = _config->EnergyTimerPeriod * static_cast<float>(refills - 1);
    Log().TraceFormat("Additional necessary hours: {0}", hours);
    // With no refill running there is no date to count from, and the reminder would be due at once.
    const auto due = _gameModel->UserProgression()->GameWealth.BlockEnergy.UpdateDate;
    return (due.IsUnset() ? DateTime::Now().AddHours(_config->EnergyTimerPeriod) : due).AddHours(hours);
}

std::vector<ScheduledNotification> RetentionLocalNotificationScheduler::GetNotifications() {
    const auto now = DateTime::Now();
    const int today = std::max((now - _launchDate->FirstLaunchDate()).Days(), 0);  // The clock may have been set back.
    Log().TraceFormat("Days after first launch: {0}", today);
    auto time = now.Date() + kTimeForMessage;
    if (now > time) {
        time = time.AddDays(1);
    }

    const auto messages = Messages();
    const int count = static_cast<int>(messages.size());
    std::vector<ScheduledNotification> plan;
    // Walks as many days as there are messages, so exactly one of them is a multiple of count.
    // With 4 messages on day 6 the days 6, 7, 8 and 9 give messages 2, 3, none and 1. An empty
    // list never enters the loop, so there is no division by zero.
    for (int day = today; day < today + count; ++day) {
        const bool isWelcome = day % count == 0;
        if (isWelcome && day > 0) {
            // Skips without moving the time, so the next message takes this evening and no gap is
            // left.
            continue;
        }
        const auto& message = messages[day % count];
        Log().TraceFormat("Time to show message: {0}, message text: {1}", time.ToString(), message.Message);
        plan.push_back({{message.Title, message.Message}, time});
        // Message 0 is shown once. The other count - 1 messages fill consecutive evenings, so with
        // that interval each returns just as the round ends: 3 messages, every 3 days.
        plan.back().SetRepeatInterval(TimeSpan::FromDays(isWelcome ? 0 : count - 1));
        time = time.AddDays(1);
    }
    return plan;
}

}  // namespace brim::services
