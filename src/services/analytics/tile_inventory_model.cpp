/*
 * Counts, per map, the stars, drawn decorations and coins that the player has reached and what is
 * still missing, and keeps both results until the next count. CountAllMaps sets the map ids and
 * then counts; the counting reads the player's tile states and orders the stars by a table from
 * the resource store.
 */
#include "services/analytics/tile_inventory_model.h"

#include "core/game_data.h"
#include "engine/resources/resources.h"
#include "frame/json_utils.h"
#include "progress/models/game_model.h"
#include "services/analytics/analytics_settings.h"

namespace brim::services {

void ITileInventoryModel::CountAllMaps(const core::GameData& gameData) {
    std::vector<std::string> ids;
    std::ranges::transform(gameData.maps, std::back_inserter(ids), &core::MapDescription::id);
    SetIdMaps(std::move(ids));
    SetTileInventory();
}

void TileInventoryModel::SetTileInventory() {
    // Cleared first, because CountMap appends stars and adds to the sums; a second count would
    // otherwise double them.
    _reached = {};
    _necessary = {};
    // Loaded at the first count and then kept; a table that came out empty is loaded again next
    // time.
    if (_mapOrder.empty()) {
        _mapOrder = frame::JsonUtil::Deserialize<std::vector<progress::MapOrderMapper>>(
            resources::LoadText(_settings->MapsOrderMappingAsset).value_or(""));
    }
    // The focus can be lost before start-up has read the record.
    const bool hasProgress = _gameModel->UserProgression() != nullptr;
    for (const auto& mapId : _idMaps) {
        CountMap(mapId, hasProgress ? _gameModel->GetTileStates(mapId) : TileStates());
    }
}

void TileInventoryModel::CountMap(const std::string& mapId, const TileStates& states) {
    for (const int stars : StarsInReportOrder(states)) {
        _reached.StarsProperty[mapId].push_back(stars);
        _necessary.StarsProperty[mapId].push_back(MaxEarnedStars - stars);
    }
    // Looking the entries up before the loop creates them, so a map without tile states is still
    // reported with zeros here.
    auto& drawn = _reached.DecorationsProperty[mapId];
    auto& undrawn = _necessary.DecorationsProperty[mapId];
    auto& spent = _reached.CoinsSpentProperty[mapId];
    auto& unspent = _necessary.CoinsSpentProperty[mapId];
    for (const auto& state : states) {
        drawn += static_cast<int>(state->GetDecorationsAlreadyDrawn().size());
        undrawn += static_cast<int>(state->GetNecessaryDecorations().size());
        spent += state->CoinsSpent;
        // With a total cost of 500 and 120 spent, 380 is added.
        unspent += state->SumDecorationsCost - state->CoinsSpent;
    }
}

// The table fits only a map of its own size; any other is reported in the order of its saved states.
std::vector<int> TileInventoryModel::StarsInReportOrder(const TileStates& states) const {
    std::vector<int> stars;
    if (states.size() != _mapOrder.size()) {
        std::ranges::transform(states, std::back_inserter(stars), &progress::TileState::EarnedStars);
        return stars;
    }
    for (const auto& place : _mapOrder) {
        const auto state = std::ranges::find(states, place.Coordinates, &progress::TileState::Coords);
        // A place without a saved tile gives 0 stars, which CountMap turns into 3 still necessary.
        stars.push_back(state == states.end() ? 0 : (*state)->EarnedStars);
    }
    return stars;
}

}  // namespace brim::services
