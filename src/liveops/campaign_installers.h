#pragma once

#include <span>

#include "engine/data/union_shape.h"
#include "engine/di/container.h"

namespace brim::frame {
class SceneContext;
}

namespace brim::liveops {

// Every campaign, in the order in which their services start and their widgets take their places. A new campaign adds
// its installers and its record here, and nowhere else outside its folder but its settings and its feature id.
void InstallCampaigns(Container& application);
void InstallCampaignScenes(frame::SceneContext& scene);

// The campaigns' classes in the saved progress's union of feature records, by key. Keys and names are in players'
// saves: they never change.
std::span<const engine::UnionCase> CampaignRecords();

}  // namespace brim::liveops
