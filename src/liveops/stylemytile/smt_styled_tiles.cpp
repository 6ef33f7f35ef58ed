/*
 * Looks a tile up in the service and, if found, hands its prize to the caller; otherwise the
 * rewards stay untouched.
 */
#include "liveops/stylemytile/smt_styled_tiles.h"

#include "services/analytics/tile_analytics_data.h"

namespace brim::liveops {

bool SmtStyledTiles::TakeTile(progress::Coords2D coords, const std::string& mapId, services::AnalyticRewards& rewards) {
    const auto tile = _service->GetTile(coords, mapId);
    if (tile) {
        rewards.SmtTileRewards = tile->reward;
    }
    return tile.has_value();
}

}  // namespace brim::liveops
