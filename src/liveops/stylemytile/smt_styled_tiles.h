/*
 * Passes the lobby's questions about styled tiles on to the feature's service, keeping no state
 * besides the pointer to it.
 */
#pragma once

#include "liveops/stylemytile/style_my_tile_contract.h"
#include "lobby/flow/styled_tiles.h"

namespace brim::liveops {

// The feature's tiles, as the lobby asks after them.
class SmtStyledTiles final : public Object, public lobby::IStyledTiles {
public:
    explicit SmtStyledTiles(std::shared_ptr<IStyleMyTileService> service) : _service(std::move(service)) {}

    bool IsActive() const override { return _service->IsActive(); }
    // Ask IsActive first, here and for TakeTile: the service throws while the feature is off.
    bool IsOnMap(const std::string& mapId) override { return _service->IsOnMap(mapId); }
    bool TakeTile(progress::Coords2D coords, const std::string& mapId, services::AnalyticRewards& rewards) override;

private:
    const std::shared_ptr<IStyleMyTileService> _service;
};

}  // namespace brim::liveops
