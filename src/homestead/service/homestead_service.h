/*
 * Joins the saved record, the models and the campaign's state machine behind one interface. Flags
 * such as the shown intros live in the record, missions and currency are read from their models,
 * and the quest comes from the machine's current state. Initialize must run before the campaign
 * answers for anything, as it loads the record and starts the machine. Setters that go through
 * Store write the player's progress at once.
 */
#pragma once

#include "homestead/model/homestead_models_contract.h"
#include "homestead/service/homestead_campaign.h"
#include "homestead/service/homestead_service_contract.h"
#include "hud/gifts/gift_recipients.h"
#include "net/segments/segmented_data_contract.h"
#include "progress/economy/economy.h"
#include "progress/models/game_model.h"
#include "progress/store/progress_data_service.h"
#include "voting/core/voting_service_contract.h"

namespace brim::homestead {

// Takes the campaign's window from the server, hands the saved record out to the models, and runs the campaign.
class HomesteadService : public Object, public IHomesteadService, public hud::IHomesteadCurrencyGifts {
public:
    // The grand prize is worth what decorations will cost this many tiles later.
    static constexpr int GRAND_PRIZE_REWARD_OFFSET = 100;

    // Just keeps its dependencies. The record is not read and the machine is not started until
    // Initialize.
    HomesteadService(std::shared_ptr<progress::ILocalPlayerProgressDataService> progress,
                     std::shared_ptr<progress::IEconomicService> economy,
                     std::shared_ptr<progress::IGameModel> gameModel, std::shared_ptr<IHomesteadModel> missions,
                     std::shared_ptr<IHomesteadCurrencyModel> currency, std::shared_ptr<IHomesteadEconomicModel> prices,
                     std::shared_ptr<IHomesteadFreeCardsModel> freeCards,
                     std::shared_ptr<IHomesteadMissionsBlocksModel> placedCards,
                     std::shared_ptr<net::ISegmentedDataService> segments,
                     std::shared_ptr<voting::IVotingService> voting,
                     std::shared_ptr<const HomesteadVotingSettings> votingSettings,
                     std::shared_ptr<HomesteadStaticData> staticData,
                     std::shared_ptr<HomesteadCampaignStateMachine> campaign)
        : _progress(std::move(progress)),
          _economy(std::move(economy)),
          _gameModel(std::move(gameModel)),
          _missions(std::move(missions)),
          _currency(std::move(currency)),
          _prices(std::move(prices)),
          _freeCards(std::move(freeCards)),
          _placedCards(std::move(placedCards)),
          _segments(std::move(segments)),
          _voting(std::move(voting)),
          _votingSettings(std::move(votingSettings)),
          _staticData(std::move(staticData)),
          _campaign(std::move(campaign)) {}

    Task<> Initialize(std::stop_token stopToken) override;
    std::string Id() const override { return NameOf(core::GameFeature::Homestead); }
    // Wider than InProgress: it has to hold in the finished state too, since that state calls
    // SetRewardCollected, which throws otherwise.
    bool IsActive() const override { return _campaign->IsActive(); }

    // The start date is added as year, month and day in eight digits, so runs that start on
    // different days are reported apart. It throws when the campaign is not active, because it
    // needs the quest.
    std::string AnalyticsCampaignId() const override { return Id() + "_" + GetQuest()->StartDate.ToString("yyyyMMdd"); }
    bool AnalyticsCampaignIsActive() const override { return InProgress(); }
    std::string AnalyticsCampaignName() const override { return Id(); }
    std::shared_ptr<services::CampaignStatusBase> GetStatus() const override;

    // Three separate conditions: the quest is running, the settings allow voting, and the voting
    // service has its own campaign active.
    bool IsVotingActive() const override { return InProgress() && IsVotingEnabled() && _voting->IsActive(); }
    bool IsVotingEnabled() const override { return _votingSettings->Enabled; }
    bool InProgress() const override { return _campaign->StateId() == liveops::CampaignState::InProgress; }
    int SecondsLeft() const override;
    // The object changes with the phase, so ask again rather than hold on to it across a state
    // change.
    std::shared_ptr<liveops::ICampaignState> CampaignState() const override { return _campaign->CurrentState(); }

    int CompletedTilesCount() const override;
    // Zero until progress has been handed to the models, which OnStateChanged uses as the sign
    // that it must be created.
    int GoalTilesCount() const override { return std::ssize(_missions->GetMissions()); }
    bool HasAnyMissionProgress() const override { return CompletedTilesCount() > 0; }
    // The first test keeps an empty mission list from counting as completed. With missions
    // present, it is true once at least one is completed and there is no current one left.
    bool IsAllMissionsCompleted() const override { return HasAnyMissionProgress() && !_missions->GetCurrentMission(); }
    bool CheckMissionIsFinished(int missionId) const override;
    std::int64_t GetMissionRegularDecorationCost(tiles::BlockSizeType size,
                                                 HomesteadInventoryItemPriceType type) const override {
        return _prices->GetHomesteadBlockCostByType(size, type);
    }

    int HomesteadIntroHiddenCoins() const override { return _data->HomesteadIntroHiddenCoins; }
    void SetHomesteadIntroHiddenCoins(int tokens) override { _data->HomesteadIntroHiddenCoins = tokens; }
    bool WasShown() const override { return _data->WasShown; }
    // Saves on each call, even when the value is the same as before.
    void SetWasShown(bool wasShown) override { Store(_data->WasShown, wasShown); }
    bool TokensIntroWasShown() const override { return _data->IntroWasShown; }
    void SetTokensIntroWasShown(bool wasShown) override { Store(_data->IntroWasShown, wasShown); }
    bool CampaignIntroWasShown() const override { return _data->CampaignIntroWasShown; }
    // The currency may be given once the player has seen the campaign's intro, and just while the
    // quest is running, not while it waits or after it has finished.
    bool CanOfferHomesteadCurrency() const override { return IsActive() && InProgress() && CampaignIntroWasShown(); }
    void SetCampaignIntroWasShown(bool wasShown) override { Store(_data->CampaignIntroWasShown, wasShown); }
    DateTime TeaserShownDate() const override { return _data->TeaserShownDate; }
    void SetTeaserShownDate(DateTime date) override { Store(_data->TeaserShownDate, date); }
    bool IsTutorialCompleted() const override { return _data->TutorialCompleted; }
    void MarkTutorialCompleted() override { Store(_data->TutorialCompleted, true); }
    // Read by the waiting state to skip a closed quest and by the finished state to pass over its
    // ending.
    bool IsRewardCollected() const override { return _data->RewardCollected; }

    QuestPtr GetQuest() const override;
    HomesteadMissionResultData GetMissionRewardData(int missionId, int multiplier) const override;
    // Gives false and an empty chest when the mission has none.
    bool TryToGetCurrentChest(HomesteadChestRewardData& chest, int missionId) const override;
    // Pairs the price of the mission's rare blocks with the price list of common items.
    DecorationCost GetMissionDecorationCost(int missionId) const override;
    std::optional<std::string> GetCurrentMissionStoryLine() const override;
    void SetRewardCollected() override;

private:
    // Both arguments must have exactly the same type, since T is deduced from each. The field has
    // to be part of the saved record, or the save that follows would not include it.
    template <class T>
    void Store(T& field, T value) {
        field = value;
        _progress->SaveProgress();
    }

    Task<> Run(std::stop_token stopToken);
    // True when the record was begun afresh for a new quest.
    bool TakeRecord();
    void OnStateChanged(liveops::CampaignState state);
    // Needs an active campaign, as it builds the missions from GetQuest. It replaces any progress
    // in the record, so call it just when there is none.
    void CreateQuestProgress();
    // Needs QuestProgress to be set. The models receive the record's own objects, so both sides
    // work on the same data.
    void HandOutQuestProgress();
    // Throws FeatureNotActiveException, so callers that may run outside a campaign should test
    // IsActive first.
    void RequireActive() const;
    // Prices a factor by the player's current decoration cost, moved on by tilesAhead steps. The
    // same factor is therefore worth a different amount as the player's cost index changes.
    int CoinValueOf(float factor, int tilesAhead = 0) const;

    std::shared_ptr<progress::ILocalPlayerProgressDataService> _progress;
    std::shared_ptr<progress::IEconomicService> _economy;
    std::shared_ptr<progress::IGameModel> _gameModel;
    std::shared_ptr<IHomesteadModel> _missions;
    std::shared_ptr<IHomesteadCurrencyModel> _currency;
    std::shared_ptr<IHomesteadEconomicModel> _prices;
    std::shared_ptr<IHomesteadFreeCardsModel> _freeCards;
    std::shared_ptr<IHomesteadMissionsBlocksModel> _placedCards;
    std::shared_ptr<net::ISegmentedDataService> _segments;
    std::shared_ptr<voting::IVotingService> _voting;
    std::shared_ptr<const HomesteadVotingSettings> _votingSettings;
    // Not const, because Initialize writes the server's id and dates into it.
    std::shared_ptr<HomesteadStaticData> _staticData;
    std::shared_ptr<HomesteadCampaignStateMachine> _campaign;
    // Begins as a default record, so the flag getters have something to read before TakeRecord
    // puts the saved or reset one in its place.
    std::shared_ptr<HomesteadFeatureData> _data = std::make_shared<HomesteadFeatureData>();
};

}  // namespace brim::homestead
