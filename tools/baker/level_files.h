#pragma once

#include <string>
#include <vector>

#include "map_plan.h"

namespace brim::baker {

// The JSON texts that the game loads.

std::string CatalogueJson(const BlockBook& book);
std::string LevelJson(const MapPlan& plan);
/// Lists the maps that have a place. Fails on one that a player could never open.
std::string MapListJson(std::vector<MapHeading> maps);

}  // namespace brim::baker
