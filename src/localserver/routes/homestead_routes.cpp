/*
 * Gives each player a window of their own for the homestead campaign, which starts on the day they
 * first ask for it. Only the start is stored; the end is worked out for each reply.
 */
#include "localserver/routes/routes.h"

namespace brim::localserver {
namespace {

Response HomesteadWindow(Backend& backend, const Request& request) {
    const auto userId = backend.Authenticate(request).UserId;
    const auto& settings = backend.Settings.Homestead;
    // The key is user and campaign, so a later request is ignored here and the first day stands. A
    // new campaign id in the settings opens a new window.
    backend.Data.Run("INSERT OR IGNORE INTO homestead_windows VALUES (?, ?, ?)",
                     {userId, settings.CampaignId, DateTime::Now().Date().Ticks()});
    const auto row = backend.Data.First("SELECT start FROM homestead_windows WHERE user_id = ? AND campaign = ?",
                                        {userId, settings.CampaignId});
    const auto start = DateTime::FromTicks(row->Number(0));
    // A window of 7 days that starts on the 1st ends at midnight as the 8th begins. Changing
    // WindowDays also moves the end of windows already open.
    return SegmentReply("Homestead", {{"campaignId", settings.CampaignId},
                                      {"name", "Homestead"},
                                      {"startDate", start.ToString("yyyy-MM-dd")},
                                      {"startTime", "00:00:00"},
                                      {"endDate", start.AddDays(settings.WindowDays).ToString("yyyy-MM-dd")},
                                      {"endTime", "00:00:00"}});
}

}  // namespace

void AddHomesteadRoutes(Backend& backend) {
    backend.Data.Run(
        "CREATE TABLE IF NOT EXISTS homestead_windows ("
        "user_id INTEGER NOT NULL, campaign INTEGER NOT NULL, start INTEGER NOT NULL, PRIMARY KEY (user_id, "
        "campaign))");
    backend.Get("/segments/Homestead", HomesteadWindow);
}

}  // namespace brim::localserver
