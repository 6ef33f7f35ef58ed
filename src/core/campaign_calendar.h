#pragma once

#include <optional>
#include <string>

#include "core/game_feature.h"
#include "core/u_date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/data/shape.h"

namespace brim::core {

// One run of a campaign, in local time.
struct CampaignWindow {
    int Id = 0;  // Counts the runs from 1.
    DateTime StartDate;
    DateTime EndDate;
};

// When a campaign runs, again and again.
struct CampaignSchedule {
    // The run that matters now. One that has ended goes on mattering, so that its prize can still be claimed, until
    // the eve of the next; a game launched on that eve sees the next one begin.
    CampaignWindow WindowAt(DateTime now) const;

    UDateTime FirstStart;
    int Hours = 0;
    std::optional<int> EveryDays;           // None for the same date each year.
    std::optional<std::string> SegmentKey;  // Under which the server sends each run's window, if it does.

    void Fields(FieldList& fields);
};

// assets/settings/campaign_calendar.json, which the game and the local server both follow.
struct CampaignCalendar {
    // Throws for a feature that has no schedule.
    CampaignWindow CurrentWindow(core::GameFeature feature) const;

    OrderedMap<std::string, CampaignSchedule> Schedules;  // By the feature's name.

    void Fields(FieldList& fields) { fields("Schedules", Schedules); }
};

}  // namespace brim::core
