#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "progress/record/level_records.h"
#include "services/analytics/tile_analytics_data.h"

namespace brim::progress {
class IGameModel;
struct TileState;
}  // namespace brim::progress
namespace brim::core {
struct GameData;
}  // namespace brim::core

namespace brim::services {

struct AnalyticsSettings;

// What the player has reached on each map and what is still necessary, as the session events report it.
class ITileInventoryModel {
public:
    virtual ~ITileInventoryModel() = default;

    virtual void SetIdMaps(std::vector<std::string> idMaps) = 0;
    // As of the last SetTileInventory.
    virtual TileInventoryContainer GetTileInventoryAnalyticField(bool isNecessary) const = 0;
    virtual void SetTileInventory() = 0;

    // Both steps, for every map of the game.
    void CountAllMaps(const core::GameData& gameData);
};

class TileInventoryModel final : public Object, public ITileInventoryModel {
public:
    static constexpr int MaxEarnedStars = 3;

    TileInventoryModel(std::shared_ptr<progress::IGameModel> gameModel,
                       std::shared_ptr<const AnalyticsSettings> settings)
        : _gameModel(std::move(gameModel)), _settings(std::move(settings)) {}

    void SetIdMaps(std::vector<std::string> idMaps) override { _idMaps = std::move(idMaps); }
    TileInventoryContainer GetTileInventoryAnalyticField(bool isNecessary) const override {
        return isNecessary ? _necessary : _reached;
    }
    void SetTileInventory() override;

private:
    using TileStates = std::vector<std::shared_ptr<progress::TileState>>;

    void CountMap(const std::string& mapId, const TileStates& states);
    std::vector<int> StarsInReportOrder(const TileStates& states) const;

    std::shared_ptr<progress::IGameModel> _gameModel;
    std::shared_ptr<const AnalyticsSettings> _settings;
    std::vector<std::string> _idMaps;
    std::vector<progress::MapOrderMapper> _mapOrder;
    TileInventoryContainer _reached;
    TileInventoryContainer _necessary;
};

}  // namespace brim::services
