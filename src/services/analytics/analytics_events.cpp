/*
 * Lists the report keys of the larger events, after the snapshot that each takes from the base
 * class. The two tile events copy from a data record that the caller fills. The initialization
 * event mixes its model with values of the snapshot.
 */
#include "services/analytics/analytics_events.h"

#include "frame/text/time_text.h"

namespace brim::services {

// Reads the clock on each call, so the report carries the time at which its fields are listed, not
// the time at which the model was filled.
std::string InitializationSuccessModel::EventTimestamp() const {
    return std::to_string(frame::DateTimeExtensions::ToUnixTimestamp(DateTime::Now()));
}

void AnalyticsEventTileStarted::Fields(FieldList& fields) {
    auto& tile = TileStartedEventData;
    AnalyticsEventBase::Fields(fields);
    fields("TriggeredBy", tile.TriggeredBy);
    fields("MapID", tile.MapId);
    fields("TileCost", tile.TileCost);
    fields("TileID", tile.TileId);
    fields.Computed("TileType", NameOf(tile.TileType));
}

void AnalyticsEventTilePlayed::Fields(FieldList& fields) {
    auto& tile = TilePlayedAnalytics;
    AnalyticsEventBase::Fields(fields);
    fields("TriggeredBy", tile.TriggeredBy);
    fields("StarsWon", tile.StarsWon);
    fields("MapID", tile.MapId);
    fields("TotalStarsWon", tile.TotalStarsWon);
    fields("MissingBlocksAmount", tile.MissingBlockAmount);
    fields("PlayLength", tile.PlayLength);
    // Only the inner dictionary is reported, without the record that wraps it.
    fields("MissingBlocks", tile.MissingBlocks.MapTilesInventoryDictionary);
    fields("TileID", tile.TileId);
    fields("CoinsSpend", tile.CoinsSpend);
    fields("IsFinished", tile.IsFinished);
    fields.Computed("TileType", NameOf(tile.TileType));
    fields("ExtraRewards", tile.ExtraRewards);
    // A visit without the selector says so in words.
    fields.Computed("SMTPlayed", tile.SmtPlayedData ? ToJson(*tile.SmtPlayedData) : Json("Null"));
}

// The player's ids and device, under the names that the install reports use.
void AnalyticsEventInitializationSuccess::Fields(FieldList& fields) {
    auto& model = InitializationSuccessModel;
    AnalyticsEventBase::Fields(fields);
    fields.Computed("eventtimestamp", model.EventTimestamp());
    // Some snapshot values go out a second time here. That passes the check for repeated keys
    // because the spelling differs, as "IDFA" and "idfa" do.
    fields("session_id", SessionID);
    fields("appsflyer_id", AppsFlyerID);
    fields("udid", UDID);
    // The id goes out as text, so one that is not a number still appears here although Player_Id
    // is left out.
    fields("user_id", PlayerId);
    fields("uuid", model.UUID);
    fields("idfa", IDFA);
    fields("idfv", model.IDFV);
    fields("gaid", model.GAID);
    fields("android_id", model.AndroidId);
    fields("game_version", model.GameVersion);
    fields("device", model.Device);
    fields("country", model.Country);
    fields("id_address", IP);
    fields("link", model.Link);
    fields("dim_app_gid", model.DimAppGid);
    fields("dim_platform_gid", model.DimPlatformGid);
    fields("os_version", OS);
    fields("app_version", Version);
    fields("sdk_version", model.SdkVersion);
    fields("insert_ts", model.InsertTs);
}

}  // namespace brim::services
