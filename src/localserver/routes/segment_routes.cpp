#include <algorithm>

#include "core/campaign_calendar.h"
#include "engine/resources/resources.h"
#include "localserver/routes/routes.h"

namespace brim::localserver {
namespace {

struct FeatureQuery {
    std::vector<std::string> FeatureIds;

    void Fields(FieldList& fields) { fields("featureIds", FeatureIds); }
};

// Only ids that were asked for: the game takes any id in the answer to its GDPR query for a black-listing.
Response ActiveFeatures(Backend& backend, const Request& request) {
    backend.Authenticate(request);
    auto ids = request.BodyAs<FeatureQuery>().FeatureIds;
    std::erase_if(ids, [&](const auto& id) { return std::ranges::count(backend.Settings.ActiveFeatureIds, id) == 0; });
    return Response::Of({{"featureIds", ids}, {"segmentIds", Json::array()}});
}

// A campaign as the calendar has it now. With no reward conditions, the game's own goals and prizes hold.
void AddCalendarRoute(Backend& backend, const std::string& key, const core::CampaignSchedule& schedule) {
    backend.Get("/segments/" + key, [=](Backend& self, const Request& request) {
        self.Authenticate(request);
        const auto window = schedule.WindowAt(DateTime::Now());
        return SegmentReply(key, {{"campaignId", window.Id},
                                  {"name", key},
                                  {"startDate", window.StartDate.ToString("yyyy-MM-dd")},
                                  {"startTime", window.StartDate.ToString("HH:mm:ss")},
                                  {"endDate", window.EndDate.ToString("yyyy-MM-dd")},
                                  {"endTime", window.EndDate.ToString("HH:mm:ss")},
                                  {"rewardConditions", Json::array()}});
    });
}

}  // namespace

Response SegmentReply(const std::string& key, const Json& value) {
    return Response::Of({{"values", Json::object({{key, value}})}, {"segments", Json::object()}});
}

void AddSegmentRoutes(Backend& backend) {
    backend.Post("/segment-features/v2", ActiveFeatures);
    const auto calendar = resources::LoadSettings<core::CampaignCalendar>("campaign_calendar");
    for (const auto& [feature, schedule] : calendar->Schedules) {
        if (schedule.SegmentKey) {
            AddCalendarRoute(backend, *schedule.SegmentKey, schedule);
        }
    }

    // A value in the settings takes the calendar's place.
    for (const auto& [key, value] : backend.Settings.SegmentValues) {
        backend.Get("/segments/" + key, [reply = SegmentReply(key, value)](Backend& self, const Request& request) {
            self.Authenticate(request);
            return reply;
        });
    }
}

}  // namespace brim::localserver
