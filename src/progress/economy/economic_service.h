/*
 * Holds the economy's tables and the service that fills them and starts the economy for a player.
 * EconomicService computes each table, stores it in the shared IEconomicModel and reads the prices
 * back from there to derive the rest. After that the model serves lookups, while the service
 * passes the star harvest on to the online model.
 */
#pragma once

#include "core/game_data.h"
#include "frame/service.h"
#include "progress/economy/economic_config.h"
#include "progress/economy/economy.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"

namespace brim::progress {

// Plain storage with lookups: it checks nothing that is set, and its tables are empty until the
// service fills them. The getters return references to the members, so a later setter changes what
// their holders see and ends any iterators into the old table.
class EconomicModel : public Object, public IEconomicModel {
public:
    // Also the divisor that turns a star count into a row and a place in it, so each harvest row
    // needs this many values.
    static constexpr int MaxStarHarvestingRewardPerTile = TileState::MaxStarPerTile;

    const std::vector<TileHarvesting>& HarvestingValues() const override { return _harvestingValues; }
    const std::vector<int>& DecorationValues() const override { return _decorationValues; }
    const std::vector<CoinsRVSystem>& RVMapSystems() const override { return _rvMapSystems; }

    int DecorationValueAt(int index) const override;
    double GetHarvestingAmount(int stars) const override;
    float GetAverageMapTileCost(int tileIndex, int mapTileCount) const override;

    void SetHarvestingValues(std::vector<TileHarvesting> values) override { _harvestingValues = std::move(values); }
    void SetDecorationValues(std::vector<int> values) override { _decorationValues = std::move(values); }
    void SetRVMapSystems(std::vector<CoinsRVSystem> systems) override { _rvMapSystems = std::move(systems); }

private:
    std::vector<TileHarvesting> _harvestingValues;
    std::vector<int> _decorationValues;
    std::vector<CoinsRVSystem> _rvMapSystems;
};

// Builds the tables from the settings and the map list, and later sets the economy running for this player.
class EconomicService : public Object, public IEconomicService, public frame::IService {
public:
    EconomicService(std::shared_ptr<const EconomicConfig> config, std::shared_ptr<IEconomicModel> model,
                    std::shared_ptr<IOnlineEconomyModel> onlineEconomyModel,
                    std::shared_ptr<IOfflineEconomyModel> offlineEconomyModel, std::shared_ptr<IGameModel> gameModel,
                    std::shared_ptr<const core::GameData> gameData, std::shared_ptr<IStarsModel> starsModel);

    // Has to run before InitLegacyEconomic, which sums the harvest amount from the finished table.
    Task<> Initialize(std::stop_token stopToken) override;
    void InitLegacyEconomic() override;
    std::shared_ptr<IEconomicModel> Model() const override { return _model; }
    CoinsRVSystem CurrentCoinsRVSystem() const override;

private:
    // The builders return their table and leave storing it to Initialize. The two below this one
    // read the prices from the model, so they depend on its result being set.
    std::vector<int> BuildDecorationValues() const;
    std::vector<TileHarvesting> BuildHarvestingValues() const;
    std::vector<CoinsRVSystem> BuildRVMapSystems() const;
    void RefreshHarvestingAmount();

    std::shared_ptr<const EconomicConfig> _config;
    // The same object that Model() hands out, so whoever holds it sees the tables as soon as they
    // are set.
    std::shared_ptr<IEconomicModel> _model;
    std::shared_ptr<IOnlineEconomyModel> _onlineEconomyModel;
    std::shared_ptr<IOfflineEconomyModel> _offlineEconomyModel;
    std::shared_ptr<IGameModel> _gameModel;
    std::shared_ptr<const core::GameData> _gameData;
    std::shared_ptr<IStarsModel> _starsModel;
};

}  // namespace brim::progress
