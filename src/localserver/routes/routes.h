#pragma once

#include "localserver/backend.h"

// Each group of routes is one file with one function, which makes the group's tables and adds its routes.
// To add a group, write such a file and list its function here. The paths match assets/settings/communication.json.
namespace brim::localserver {

void AddAccountRoutes(Backend& backend);
void AddPlayerDataRoutes(Backend& backend);
void AddSegmentRoutes(Backend& backend);
void AddBonusRoutes(Backend& backend);
void AddHomesteadRoutes(Backend& backend);
void AddVotingRoutes(Backend& backend);
void AddFileRoutes(Backend& backend);
void AddLogRoutes(Backend& backend);
void AddReportRoutes(Backend& backend);

inline constexpr void (*kRouteGroups[])(Backend&) = {
    AddAccountRoutes, AddPlayerDataRoutes, AddSegmentRoutes, AddBonusRoutes,  AddHomesteadRoutes,
    AddVotingRoutes,  AddFileRoutes,       AddLogRoutes,     AddReportRoutes,
};

// The reply that gives a segment-data key its value.
Response SegmentReply(const std::string& key, const Json& value);

// Puts a bonus on a player's list, and gives its id. The origin says why, and is the granter's to look up again.
std::int64_t GrantBonus(Backend& backend, std::int64_t userId, const Bonus& bonus, const std::string& origin = {});

}  // namespace brim::localserver
