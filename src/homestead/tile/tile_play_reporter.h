#pragma once

#include "homestead/model/homestead_models_contract.h"
#include "homestead/service/homestead_analytics.h"

namespace brim::tiles {
class ITileBuilderModel;
}
namespace brim::voting {
class IVotingService;
}

namespace brim::homestead {

class IHomesteadService;

// Tells analytics about a visit to the open tile: its start, and what was placed by its end.
class TilePlayReporter : public Object {
public:
    TilePlayReporter(std::shared_ptr<IHomesteadAnalyticsService> analytics,
                     std::shared_ptr<IHomesteadAnalyticsMissionTokensBank> bank,
                     std::shared_ptr<IHomesteadService> service, std::shared_ptr<voting::IVotingService> voting,
                     std::shared_ptr<tiles::ITileBuilderModel> tile, std::shared_ptr<IHomesteadCurrencyModel> tokens,
                     std::shared_ptr<IHomesteadRareModel> rares, std::shared_ptr<IHomesteadFreeCardsModel> freeCards,
                     std::shared_ptr<IHomesteadInventoryModel> inventory,
                     std::shared_ptr<IHomesteadMissionsBlocksModel> placedCards);

    static float Now();

    void SendStarted(int missionId, int freeDecorationsBalance) const;

    // Nothing is sent for a visit that placed no card.
    void SendPlayed(int missionId, const HomesteadPlayedEventParams& visit) const;

private:
    HomesteadStartedData StateOf(int missionId) const;
    NamedAmounts DecorationCost(int missionId) const;
    NamedAmounts DecorationCounter(int missionId) const;
    HomesteadExtraReward ExtraReward(int missionId) const;

    const std::shared_ptr<IHomesteadAnalyticsService> _analytics;
    const std::shared_ptr<IHomesteadAnalyticsMissionTokensBank> _bank;
    const std::shared_ptr<IHomesteadService> _service;
    const std::shared_ptr<voting::IVotingService> _voting;
    const std::shared_ptr<tiles::ITileBuilderModel> _tile;
    const std::shared_ptr<IHomesteadCurrencyModel> _tokens;
    const std::shared_ptr<IHomesteadRareModel> _rares;
    const std::shared_ptr<IHomesteadFreeCardsModel> _freeCards;
    const std::shared_ptr<IHomesteadInventoryModel> _inventory;
    const std::shared_ptr<IHomesteadMissionsBlocksModel> _placedCards;
};

}  // namespace brim::homestead
