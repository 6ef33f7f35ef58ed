#include "homestead/tile/tile_play_reporter.h"

#include <algorithm>

#include "engine/time/clock.h"
#include "homestead/service/homestead_service_contract.h"
#include "tiles/builder/tile_builder_model_contract.h"
#include "voting/core/trail_tile_status_converter.h"
#include "voting/core/voting_helper.h"
#include "voting/core/voting_service_contract.h"

namespace brim::homestead {
namespace {

std::string ItemName(bool isRare, HomesteadInventoryItemPriceType priceType, tiles::BlockSizeType size) {
    const std::string kind = isRare ? "Rare" : "Common_" + NameOf(priceType);
    return size == tiles::BlockSizeType::TwoByTwo ? kind + "_2X2" : kind;
}

}  // namespace

TilePlayReporter::TilePlayReporter(
    std::shared_ptr<IHomesteadAnalyticsService> analytics, std::shared_ptr<IHomesteadAnalyticsMissionTokensBank> bank,
    std::shared_ptr<IHomesteadService> service, std::shared_ptr<voting::IVotingService> voting,
    std::shared_ptr<tiles::ITileBuilderModel> tile, std::shared_ptr<IHomesteadCurrencyModel> tokens,
    std::shared_ptr<IHomesteadRareModel> rares, std::shared_ptr<IHomesteadFreeCardsModel> freeCards,
    std::shared_ptr<IHomesteadInventoryModel> inventory, std::shared_ptr<IHomesteadMissionsBlocksModel> placedCards)
    : _analytics(std::move(analytics)),
      _bank(std::move(bank)),
      _service(std::move(service)),
      _voting(std::move(voting)),
      _tile(std::move(tile)),
      _tokens(std::move(tokens)),
      _rares(std::move(rares)),
      _freeCards(std::move(freeCards)),
      _inventory(std::move(inventory)),
      _placedCards(std::move(placedCards)) {}

float TilePlayReporter::Now() {
    return static_cast<float>(game_clock::RealTime().TotalSeconds());
}

HomesteadStartedData TilePlayReporter::StateOf(int missionId) const {
    return {
        .MissionId = HomesteadAnalyticsHelper::GetMissionId(_service->AnalyticsCampaignId(), missionId),
        .CampaignTimer = static_cast<double>(_service->SecondsLeft()),
        .HomesteadTokensBalance = _tokens->Amount(),
        .MissingBlocksAmount = static_cast<int>(_tile->GetRemainDecorationsIds().size()),
        .RareDecorations = _rares->GetTileRareItemsCount(),
        .IsFinished = _service->CheckMissionIsFinished(missionId),
    };
}

void TilePlayReporter::SendStarted(int missionId, int freeDecorationsBalance) const {
    auto report = StateOf(missionId);
    report.FreeDecorationsBalance = freeDecorationsBalance;
    if (_service->IsVotingActive()) {
        const auto id = voting::VotingHelper::GetTileId(missionId);
        const auto item = _voting->GetItemStatus(id);
        report.VotingMissionStatus =
            voting::TrailTileStatusConverter::ConvertServerStateToMissionStatus(item ? item->status : "");
        voting::VotingAnalyticsHelper::FillMissionRewards(_voting->GetPromisedRewards(id), report.VotingMissionRewards,
                                                          *_voting);
        report.VotingCountDown = _voting->GetItemRewardCountdown(id);
    }
    _analytics->SendHomesteadStartedEvent(report);
}

void TilePlayReporter::SendPlayed(int missionId, const HomesteadPlayedEventParams& visit) const {
    if (!visit.IsColored) {
        return;
    }
    HomesteadPlayedData report{StateOf(missionId)};
    _bank->SaveMissionSpentTokens(report.MissionId, visit.CoinsSpend);
    report.FreeDecorationsBalance = _freeCards->FreeCardsAmount();
    report.PlayLength = Now() - visit.StartPlayTime;
    report.HomesteadCoinsSpend = _bank->GetMissionSpentTokensAmount(report.MissionId);
    report.SubmitCount = visit.SubmitCount;
    report.EditCount = visit.EditCount;
    report.DecorationCost = DecorationCost(missionId);
    report.DecorationCounter = DecorationCounter(missionId);
    report.ExtraReward.emplace(report.IsFinished ? ExtraReward(missionId) : HomesteadExtraReward());
    report.IsChestMission = std::ranges::count(_service->GetQuest()->Chests, missionId, &ChestReward::MissionId) > 0;
    _analytics->SendHomesteadPlayedEvent(report);
    if (report.IsFinished) {
        _bank->ClearMissionBankAccount(report.MissionId);
    }
}

NamedAmounts TilePlayReporter::DecorationCost(int missionId) const {
    const auto [rare, commons] = _service->GetMissionDecorationCost(missionId);
    NamedAmounts costs;
    costs["Rare"] = static_cast<std::int64_t>(rare);
    for (const auto& common : commons) {
        costs.emplace(ItemName(false, common.Price.Type, common.BlockSize), std::int64_t{common.Price.Value});
    }
    return costs;
}

NamedAmounts TilePlayReporter::DecorationCounter(int missionId) const {
    NamedAmounts counts;
    for (const auto& placed : _placedCards->GetAllUsedCards(missionId)) {
        if (const auto card = _inventory->GetCard(placed.CardId)) {
            ++counts[ItemName(card->IsRare, card->Price.Type, card->Size)];
        }
    }
    counts["Free"] = _freeCards->UsedFreeCardsAmount();
    return counts;
}

HomesteadExtraReward TilePlayReporter::ExtraReward(int missionId) const {
    const auto reward = _service->GetMissionRewardData(missionId, 1);
    return {
        .Type = _rares->IsFullTileRareCounter() ? HomesteadExtraRewardType::Double : HomesteadExtraRewardType::Normal,
        .ExtraRewards = {{"Stars", reward.Stars},
                         {"FreeBlocks", std::ssize(reward.FreeCardIds)},
                         {"FreeRares", reward.FreeRares},
                         {"Energy", reward.PackAmount},
                         {"HomesteadCoins", reward.PurpleCoins}},
    };
}

}  // namespace brim::homestead
