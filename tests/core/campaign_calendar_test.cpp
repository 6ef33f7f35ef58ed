/*
 * Checks how a schedule turns a moment into a numbered run with a start date, first on made-up
 * schedules and then on the shipped calendar. The first test pins the exact minute at which the id
 * moves on; the second walks through two years of days and counts the runs.
 */
#include "core/campaign_calendar.h"

#include <ranges>

#include "engine/resources/resources.h"
#include "support/engine_test.h"

namespace brim::core {
namespace {

using CampaignCalendarTest = test::EngineTest;

// The id changes one day before the next start. The weekly run after 6 January starts on the 13th
// at 8:00, so the 12th at 7:59 still gives id 1 and 8:00 gives id 2. Before the first start, the
// first run is given.
TEST_F(CampaignCalendarTest, ARunKeepsItsIdUntilTheEveOfTheNext) {
    const CampaignSchedule weekly{DateTime(2026, 1, 6, 8), 48, 7};
    // Without a number of days the run returns on its date each year: 2020 is id 1, so 2026 is id
    // 7.
    const CampaignSchedule yearly{DateTime(2020, 10, 22), 240, std::nullopt};
    const struct {
        const CampaignSchedule& Schedule;
        DateTime Now;
        int Id;
        DateTime Start;
    } cases[] = {
        {weekly, {2019, 1, 1}, 1, {2026, 1, 6, 8}},      {weekly, {2026, 1, 12, 7, 59}, 1, {2026, 1, 6, 8}},
        {weekly, {2026, 1, 12, 8}, 2, {2026, 1, 13, 8}}, {yearly, {2019, 1, 1}, 1, {2020, 10, 22}},
        {yearly, {2027, 10, 20}, 7, {2026, 10, 22}},     {yearly, {2027, 10, 21}, 8, {2027, 10, 22}},
    };
    for (const auto& each : cases) {
        const auto window = each.Schedule.WindowAt(each.Now);
        EXPECT_EQ(window.Id, each.Id) << each.Now.ToString();
        EXPECT_EQ(window.StartDate, each.Start) << each.Now.ToString();
    }
}

// The rota is the schedules that come round every so many days; those of a date each year, such as Halloween's, come
// on top.
TEST_F(CampaignCalendarTest, OneCampaignOfTheRotaRunsEveryDayButMonday) {
    const auto calendar = resources::LoadSettings<CampaignCalendar>("campaign_calendar");
    // Looks at noon of each day, through the end of 2027.
    for (auto day = DateTime(2026, 1, 1, 12); day.Year() < 2028; day = day.AddDays(1)) {
        int running = 0;
        for (const auto& schedule : calendar->Schedules | std::views::values) {
            const auto window = schedule.WindowAt(day);
            // Schedules without EveryDays add nothing. Both ends of the window count as running.
            running += schedule.EveryDays && window.StartDate <= day && day <= window.EndDate;
        }
        ASSERT_EQ(running, day.DayOfWeek() == 1 ? 0 : 1) << day.ToString();
    }
}

}  // namespace
}  // namespace brim::core
