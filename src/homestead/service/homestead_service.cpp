/*
 * Starts the Homestead campaign and answers questions about its quest, missions and rewards.
 * Initialize applies the server's window, then Run loads the saved record, fills the models from
 * it and executes the state machine. Mission progress is created when a quest first goes in
 * progress, and is handed to the models again after a restart. Most lookups go through GetQuest,
 * which throws unless the campaign is active.
 */
#include "homestead/service/homestead_service.h"

#include <algorithm>

#include "frame/tools/countdown.h"
#include "homestead/service/homestead_analytics.h"
#include "homestead/service/homestead_segment.h"
#include "progress/economy/coin_value.h"

namespace brim::homestead {

Task<> HomesteadService::Initialize(std::stop_token stopToken) {
    const auto segment = co_await _segments->GetSegmentedVariations<HomesteadDto>(HomesteadDto::kKey);
    // An Id below 1 or an empty quest list leaves the built-in window as it was.
    if (segment && segment->values.Homestead.Id() >= 1 && !_staticData->Quests.empty()) {
        const auto& window = segment->values.Homestead;
        // This must be set before Run, since TakeRecord compares it with the saved QuestId to tell
        // a new quest from a known one.
        _staticData->CampaignId = window.Id();
        _staticData->Quests.front().StartDate = window.StartDate();
        _staticData->Quests.front().EndDate = window.EndDate();
    }
    Run(stopToken);  // For the rest of the game's life.
}

Task<> HomesteadService::Run(std::stop_token stopToken) {
    // TakeRecord stands first because it must run in every case. With the two tests swapped, an
    // active voting would leave the saved record unread.
    if (TakeRecord() && !_voting->IsActive()) {
        _voting->Initialize(stopToken);  // In the new quest's own campaign. The quest waits for nothing of it.
    }
    // Added before Execute, so that the state changes made during it are heard.
    _campaign->StateChanged.Add(this, &HomesteadService::OnStateChanged);
    co_await _campaign->Execute(stopToken);
}

bool HomesteadService::TakeRecord() {
    const auto record = _progress->ProgressData();
    const auto saved = record->GetFeatureData<HomesteadFeatureData>(*this);
    // With no quests there is nothing to compare with, so a saved record is kept even if its
    // QuestId differs.
    const bool isNewCampaign = !saved || (!_staticData->Quests.empty() && saved->QuestId != _staticData->CampaignId);
    _data = isNewCampaign ? record->ResetFeatureData<HomesteadFeatureData>(*this) : saved;
    if (isNewCampaign) {
        // The mission tiles of the trail are the quest's own: an old quest's would stand finished in the new one.
        record->TilesPersistency.RemoveTilesOf(_staticData->MapId);
        // Comes last, so this one save covers the fresh record, the removed tiles and the new id.
        Store(_data->QuestId, _staticData->CampaignId);
    }
    // A fresh record may have no currency yet, and the model needs an object that belongs to the
    // record so that its changes are saved with it.
    if (!_data->Currency) {
        _data->Currency = std::make_shared<HomesteadCurrencyData>();
    }
    _currency->InitializeData(_data->Currency);

    // A quest that ended while the game was closed never goes in progress again, yet its ending reads the models.
    if (_data->QuestProgress) {
        HandOutQuestProgress();
    }
    return isNewCampaign;
}

void HomesteadService::OnStateChanged(liveops::CampaignState state) {
    // Missions restored by TakeRecord make the count non-zero, so progress is not overwritten
    // after a restart.
    if (state == liveops::CampaignState::InProgress && GoalTilesCount() == 0) {
        CreateQuestProgress();
        HandOutQuestProgress();
    }
    // Told last, so listeners to InProgress find the missions already in the models.
    CampaignStateChanged(state);
}

void HomesteadService::CreateQuestProgress() {
    const auto quest = GetQuest();
    _data->QuestProgress = std::make_shared<HomesteadQuestProgressData>();
    _data->QuestProgress->QuestGrandPrizeCoins =
        CoinValueOf(quest->QuestReward().value().CoinsPackAmount, GRAND_PRIZE_REWARD_OFFSET);
    for (const auto& mission : quest->Missions) {
        _data->QuestProgress->MissionModels.push_back(
            std::make_shared<HomesteadMissionData>(HomesteadMissionData{mission.Id}));
    }
}

void HomesteadService::HandOutQuestProgress() {
    const auto& quest = _data->QuestProgress;
    // Progress without free cards data gets an empty one before the models take it.
    if (!quest->FreeCardsData) {
        quest->FreeCardsData = std::make_shared<HomesteadFreeCardsData>();
    }
    _missions->InitializeCurrentQuestProgress(quest);
    _freeCards->InitializeData(quest->FreeCardsData);
    _placedCards->InitializeData(quest);
}

void HomesteadService::RequireActive() const {
    if (!IsActive()) {
        throw core::FeatureNotActiveException("HomesteadService");
    }
}

QuestPtr HomesteadService::GetQuest() const {
    RequireActive();
    // The cast is to a reference, so an active state that has no quest would throw std::bad_cast
    // rather than give a null quest.
    return dynamic_cast<const IHomesteadActiveCampaignState&>(*CampaignState()).Quest();
}

void HomesteadService::SetRewardCollected() {
    RequireActive();
    Store(_data->RewardCollected, true);
}

int HomesteadService::SecondsLeft() const {
    // Testing IsActive first gives 0 outside a campaign, where GetQuest would throw.
    return IsActive() ? frame::WholeSecondsUntil(GetQuest()->EndDate) : 0;
}

int HomesteadService::CompletedTilesCount() const {
    return std::ranges::count(_missions->GetMissions(), true, &HomesteadMissionData::Completed);
}

bool HomesteadService::CheckMissionIsFinished(int missionId) const {
    // An unknown id gives false, the same as an unfinished mission.
    return std::ranges::any_of(_missions->GetMissions(),
                               [&](const auto& mission) { return mission->Id == missionId && mission->Completed; });
}

int HomesteadService::CoinValueOf(float factor, int tilesAhead) const {
    return progress::CoinValueOf(factor, *_economy->Model(),
                                 _gameModel->GetCurrentTileDecorationCostIndex() + tilesAhead);
}

HomesteadMissionResultData HomesteadService::GetMissionRewardData(int missionId, int multiplier) const {
    const auto mission = GetQuest()->FindMission(missionId);
    if (!mission) {
        return HomesteadMissionResultData::Empty();
    }
    auto cards = mission->reward.FreeCardIds;
    // The multiplier is also the number of cards, up to those listed: with 3 cards, 2 gives the
    // first two and 5 gives all three.
    cards.resize(std::clamp<int>(multiplier, 0, std::ssize(cards)));
    return {.Title = mission->Title,
            .MissionIcon = mission->MissionIcon,
            .MissionCompleteIcon = mission->MissionCompleteIcon,
            .PackAmount = multiplier * mission->reward.PackAmount,
            .CoinsAmount = static_cast<float>(std::int64_t{multiplier} * CoinValueOf(mission->reward.CoinsPackAmount)),
            .FreeCardIds = cards,
            .RewardMultiplier = multiplier};
}

bool HomesteadService::TryToGetCurrentChest(HomesteadChestRewardData& chest, int missionId) const {
    // Emptied first, so a false result does not leave an earlier chest in the caller's variable.
    chest = HomesteadChestRewardData::Empty();
    const auto quest = GetQuest();
    const auto found = std::ranges::find(quest->Chests, missionId, &ChestReward::MissionId);
    if (found == quest->Chests.end()) {
        return false;
    }
    chest = {.MissionId = missionId,
             .PackAmount = found->PackAmount,
             .CoinsPackAmount = static_cast<float>(CoinValueOf(found->CoinsPackAmount)),
             .FreeRares = found->FreeRares,
             .FreeCardIds = found->FreeCardIds,
             .Type = found->Type};
    return true;
}

IHomesteadService::DecorationCost HomesteadService::GetMissionDecorationCost(int missionId) const {
    return {_prices->GetHomesteadRareBlockCostByMissionId(GetQuest()->Id, missionId).RareCost,
            _prices->GetCommonInventoryItemPrices()};
}

std::optional<std::string> HomesteadService::GetCurrentMissionStoryLine() const {
    const auto current = _missions->GetCurrentMission();
    // GetQuest is called just when there is a current mission, so without one the answer is empty
    // even outside a campaign.
    const auto mission = current ? GetQuest()->FindMission(current->Id) : std::nullopt;
    return mission ? std::optional(mission->MissionStoryLine) : std::nullopt;
}

std::shared_ptr<services::CampaignStatusBase> HomesteadService::GetStatus() const {
    const auto status = std::make_shared<HomesteadCampaignStatus>();
    // Needs the quest's start date, so GetStatus throws when the campaign is not active.
    status->CampaignID = AnalyticsCampaignId();
    status->CampaignTimer = SecondsLeft();
    status->HomesteadTokensBalance = _currency->Amount();
    status->CampaignGoal.Missions = GoalTilesCount();
    status->CampaignStatus.Missions = CompletedTilesCount();
    return status;
}

}  // namespace brim::homestead
