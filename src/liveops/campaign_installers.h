#pragma once

#include <span>

#include "engine/data/union_shape.h"
#include "engine/di/container.h"

namespace brim::frame {
class SceneContext;
}

namespace brim::liveops {

// Every campaign, in the order in which their services start and their widgets take their places. A new campaign adds
// its installers and its record here (docs/events.md lists what else it touches outside its folder).
void InstallCampaigns(Container& application);
// The campaigns' entry points, which the main scene places ahead of Style My Tile; the rest of each campaign follows
// Homestead's shared part.
void InstallCampaignEntries(frame::SceneContext& scene);
void InstallCampaignScenes(frame::SceneContext& scene);

// The campaigns' classes in the saved progress's union of feature records, by key. Keys and names are in players'
// saves: they never change. Homestead's record has key 4 and voting's 5 (startup/features/feature_records.cpp), and 6
// is never given, so a new record takes the key after the highest.
std::span<const engine::UnionCase> CampaignRecords();

}  // namespace brim::liveops
