/*
 * Has the tile inventory model count the maps in the game data, sends the two events that mark a
 * started session, and completes within the same call, so nothing here waits for the events to be
 * delivered.
 */
#pragma once

#include "frame/controllers/controller.h"
#include "services/analytics/analytics_service_contract.h"
#include "services/analytics/tile_inventory_model.h"

namespace brim::startup {

// The last step of start-up: reports that a session has begun.
class StartSessionController final : public frame::ControllerWithUnitResult {
public:
    StartSessionController(std::shared_ptr<services::ITileInventoryModel> tileInventory,
                           std::shared_ptr<services::IAnalyticsService> analytics,
                           std::shared_ptr<const core::GameData> gameData)
        : _tileInventory(std::move(tileInventory)), _analytics(std::move(analytics)), _gameData(std::move(gameData)) {}

protected:
    void OnStart() override {
        // The count comes first because the session event's field is read from this same model.
        // The game data is dereferenced unchecked, so it must not be null.
        _tileInventory->CountAllMaps(*_gameData);
        _analytics->SendSessionStartEvent(_tileInventory->GetTileInventoryAnalyticField(false));
        _analytics->SendInitializationSuccessEvent();
        Complete();
    }

private:
    const std::shared_ptr<services::ITileInventoryModel> _tileInventory;
    const std::shared_ptr<services::IAnalyticsService> _analytics;
    const std::shared_ptr<const core::GameData> _gameData;
};

}  // namespace brim::startup
