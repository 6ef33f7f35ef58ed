/*
 * Finds the run of a repeating campaign that matters at a given moment: the latest one to have
 * started by a day from then. CurrentWindow looks a schedule up by the feature's name and asks it
 * about the present time.
 */
#include "core/campaign_calendar.h"

#include <algorithm>

#include "engine/core/errors.h"

namespace brim::core {
namespace {

constexpr auto kEve = TimeSpan::FromDays(1);

DateTime StartOfRun(const CampaignSchedule& schedule, int run) {
    const DateTime first = schedule.FirstStart;
    // Run 0 is the first start itself. A yearly run keeps its month, day and time of day.
    return schedule.EveryDays ? first.AddDays(run * *schedule.EveryDays)
                              : DateTime(first.Year() + run, first.Month(), first.Day()) + first.TimeOfDay();
}

}  // namespace

CampaignWindow CampaignSchedule::WindowAt(DateTime now) const {
    const auto horizon = now + kEve;
    const DateTime first = FirstStart;
    // Every 7 days from 1 March, 14 March at noon looks ahead to 15 March at noon: 14 days, so run
    // 2, with Id 3.
    int run = EveryDays ? (horizon - first).Days() / std::max(*EveryDays, 1) : horizon.Year() - first.Year();
    // The difference in years ignores the date. From 20 December 2024, a horizon in March 2026
    // gives run 2, which is still ahead, so run 1 is taken.
    if (run > 0 && StartOfRun(*this, run) > horizon) {
        --run;
    }
    // Before the first start, the first run is returned although it has not begun.
    run = std::max(run, 0);
    const auto start = StartOfRun(*this, run).WithKind(DateTimeKind::Local);
    return {run + 1, start, start.AddHours(Hours)};
}

void CampaignSchedule::Fields(FieldList& fields) {
    fields("FirstStart", FirstStart);
    fields("Hours", Hours);
    fields("EveryDays", EveryDays);
    fields("SegmentKey", SegmentKey);
}

CampaignWindow CampaignCalendar::CurrentWindow(core::GameFeature feature) const {
    const auto* schedule = Find(Schedules, NameOf(feature));
    if (!schedule) {
        throw InvalidOperationException("The campaign calendar has no schedule for " + NameOf(feature));
    }
    return schedule->WindowAt(DateTime::Now());
}

}  // namespace brim::core
