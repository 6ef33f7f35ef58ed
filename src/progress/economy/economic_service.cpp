/*
 * Computes the price, harvest and rewarded-video tables from the settings and the map list, and
 * answers lookups in them. Initialize fills the model first; InitLegacyEconomic then settles the
 * time away, hands the dates to the online model and keeps its harvest amount in step with the
 * stars. Lookups outside a table are clamped to its ends rather than refused.
 */
#include "progress/economy/economic_service.h"

#include "engine/text/number_format.h"
#include "progress/economy/store_round_formatter.h"

namespace brim::progress {

namespace {

// A negative index reads the first entry and one past the end reads the last. An empty table gives
// T(), which is 0 for a price.
template <class T>
T AtClamped(const std::vector<T>& table, int index) {
    return table.empty() ? T() : table[std::clamp(index, 0, static_cast<int>(table.size()) - 1)];
}

// With first 5 and step 1 the stars of the tile add 5, 6, 7 and so on.
TileHarvesting RisingHarvest(int first, int step) {
    TileHarvesting tile;
    for (int star = 0; star < TileState::MaxStarPerTile; ++star) {
        tile.Add(first + star * step);
    }
    return tile;
}

}  // namespace

int EconomicModel::DecorationValueAt(int index) const {
    return AtClamped(_decorationValues, index);
}

// Events give stars too, so a player can have more than the table covers.
double EconomicModel::GetHarvestingAmount(int stars) const {
    constexpr int kPerTile = MaxStarHarvestingRewardPerTile;
    // The lower bound lets a player without stars harvest as for one. The upper bound keeps the
    // index below inside the table, and makes the amount 0 when the table is empty.
    const int counted = std::min(std::max(stars, 1), static_cast<int>(_harvestingValues.size()) * kPerTile);
    double amount = 0;
    for (int star = 0; star < counted; ++star) {
        amount += _harvestingValues[star / kPerTile].HarvestingPerStar.at(star % kPerTile);
    }
    return amount;
}

float EconomicModel::GetAverageMapTileCost(int tileIndex, int mapTileCount) const {
    if (tileIndex < 0 || mapTileCount < 1) {
        return 0;
    }
    // Summed in 64 bits, as the prices of a large map could overflow an int.
    std::int64_t sum = 0;
    for (int tile = 0; tile < mapTileCount; ++tile) {
        sum += DecorationValueAt(tileIndex + tile);
    }
    // Whole-number division drops the fraction: prices of 10, 20 and 35 average 21.
    return static_cast<float>(sum / mapTileCount);
}

EconomicService::EconomicService(std::shared_ptr<const EconomicConfig> config, std::shared_ptr<IEconomicModel> model,
                                 std::shared_ptr<IOnlineEconomyModel> onlineEconomyModel,
                                 std::shared_ptr<IOfflineEconomyModel> offlineEconomyModel,
                                 std::shared_ptr<IGameModel> gameModel, std::shared_ptr<const core::GameData> gameData,
                                 std::shared_ptr<IStarsModel> starsModel)
    : _config(std::move(config)),
      _model(std::move(model)),
      _onlineEconomyModel(std::move(onlineEconomyModel)),
      _offlineEconomyModel(std::move(offlineEconomyModel)),
      _gameModel(std::move(gameModel)),
      _gameData(std::move(gameData)),
      _starsModel(std::move(starsModel)) {}

// All the work is done before this returns, so the task is already complete and the stop token is
// not consulted.
Task<> EconomicService::Initialize(std::stop_token) {
    // The other two tables are made from the first.
    _model->SetDecorationValues(BuildDecorationValues());
    _model->SetHarvestingValues(BuildHarvestingValues());
    _model->SetRVMapSystems(BuildRVMapSystems());
    return CompletedTask();
}

// The tutorial prices come first and are kept whole, even if there are fewer tiles than that. With
// the default settings the tiles after them cost 10, 20 and so on up to 100, then 120, 140.
std::vector<int> EconomicService::BuildDecorationValues() const {
    auto prices = _config->TutorialDecoraionConsList;
    int price = _config->FirstTileCost;
    for (int tile = 0; std::ssize(prices) < _gameData->GetAllTilesAmount(); ++tile) {
        prices.push_back(price);
        // The step grows by one BaseIncreaseValue every ExpIncreaseFactor tiles. By default tile 8
        // gives ceil(10 / 10) = 1 and tile 9 gives ceil(11 / 10) = 2.
        const float steps = std::ceil(static_cast<float>(tile + 2) / static_cast<float>(_config->ExpIncreaseFactor));
        price = TruncateToInt(price + double{steps} * _config->BaseIncreaseValue);
    }
    return prices;
}

std::vector<TileHarvesting> EconomicService::BuildHarvestingValues() const {
    std::vector<TileHarvesting> table;
    // Tutorial tiles ignore the configured harvest: the first one starts at 2, the second at 3,
    // and each further star adds 1.
    for (int tile = 0; tile < std::ssize(_config->TutorialDecoraionConsList); ++tile) {
        table.push_back(RisingHarvest(tile + 2, 1));
    }
    const auto& factors = _config->HarvestingFactors;
    int first = _config->FirstHarvestingValue;
    // Runs until there is one row more than there are prices, which is why the prices must be in
    // the model already.
    for (int tile = 1; table.size() <= _model->DecorationValues().size(); ++tile) {
        table.push_back(RisingHarvest(first, _config->IncreaseHarvestingPerStar));
        // The first factor that reaches this tile wins, so the list must be sorted by rising Till.
        // With Till 10 and then Till 20, tile 10 uses the first and tile 11 the second. Beyond the
        // last one the harvest grows by 1.
        const auto factor =
            std::ranges::find_if(factors, [&](const HarvestingFactor& each) { return each.Till >= tile; });
        first += factor != factors.end() ? factor->Value : 1;
    }
    return table;
}

// The last map has no entry, and uses that of the one before it.
std::vector<CoinsRVSystem> EconomicService::BuildRVMapSystems() const {
    std::vector<CoinsRVSystem> systems;
    for (int map = 0, firstTile = 0; map + 1 < std::ssize(_gameData->maps); ++map) {
        const int size = _gameData->GetSizeMapByIndex(map);
        const double averagePrice = _model->GetAverageMapTileCost(firstTile, size);
        // The bound is inclusive: by default maps 0 to 5 allow 8 videos a day at the full average
        // price, and later maps 16 at half of it.
        const bool isEarly = map <= _config->FirstIncreasedRVMapsCount;
        systems.push_back({
            .CoinsRVLimitPerDay = isEarly ? _config->RvMaxCap / 2 : _config->RvMaxCap,
            .CoinsRVAmount = StoreRoundFormatter::Format(isEarly ? averagePrice : averagePrice * 0.5, 3, 0, true),
        });
        // Prices are indexed across all maps, so each map starts where the one before it ended.
        firstTile += size;
    }
    return systems;
}

// With no entries at all, as before Initialize, the result is zero videos and zero coins.
CoinsRVSystem EconomicService::CurrentCoinsRVSystem() const {
    return AtClamped(_model->RVMapSystems(), _gameModel->GetLastAvailableMapIndex());
}

void EconomicService::InitLegacyEconomic() {
    // Must come first: it moves the dates in the record on, and the copy taken below has to hold
    // the moved ones. Otherwise the online model would start from dates already paid for.
    _offlineEconomyModel->CalculateAddedOfflineGameResources();

    const auto wealth = _gameModel->UserProgression()->GameWealth;
    _onlineEconomyModel->Inizialize(wealth.PaidCoins.LastAccumulationCoinsDate, wealth.BlockEnergy.UpdateDate);
    _onlineEconomyModel->SetEnergyUpdateDate(wealth.BlockEnergy.UpdateDate);

    // The event reports later changes only, so the current stars are counted once by hand.
    RefreshHarvestingAmount();
    _starsModel->StarsChanged.Add(this, &EconomicService::RefreshHarvestingAmount);
}

void EconomicService::RefreshHarvestingAmount() {
    _onlineEconomyModel->SetHarvestingAmount(_model->GetHarvestingAmount(_starsModel->StarsCollected()));
}

}  // namespace brim::progress
