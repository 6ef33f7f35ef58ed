/*
 * Runs a campaign in which earned stars fill a chain of chases, each with its own chest. The
 * service fits goals and chests to the player's star total and keeps them as parallel lists in the
 * saved record. The model works out each chase from those lists and one running star count, which
 * OnStarsChanged moves and CollectChase leaves alone. The state machine delays the win until the
 * earlier chests are taken, and restarts the chain if enough of the window is left.
 */
#include "liveops/vododezeru/vodod_ezeru_v2_service.h"

#include "liveops/vododezeru/vodod_ezeru_v2_segment.h"
#include "net/segments/segmented_data_contract.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"

namespace brim::liveops {
namespace {

using progress::BrimfieldRewardTypes;

const auto Log = frame::LogManager::GetLogger("VododEzeruV2Service");

CrmCampaignAudioConfig VododEzeruV2AudioConfig() {
    using namespace VododEzeruV2AudioMap;
    return {.OpenIntroPopupSound = CRM_POPUP,
            .SubmitIntroPopupSound = CRM_SUBMIT_CLICK,
            .OpenCRMPopupSound = CRM_POPUP,
            .SubmitCRMPopupSound = CRM_SUBMIT_CLICK,
            .OpenEndPopupSound = END_POPUP,
            .SubmitEndPopupSound = CLOSE_CLICK,
            .OpenWinPopupSound = PRIZE_REACHED_POPUP,
            .SubmitWinPopupSound = CLAIM_CLICK,
            .ClosePopupSound = CLOSE_CLICK};
}

// A saved list may be absent, or short.
template <class TList>
TList::value_type EntryOf(const std::optional<TList>& list, int index) {
    // A missing entry reads as 0 or false, so a chase without saved data has no goal, an empty
    // chest and no mark of being taken.
    return list && index >= 0 && index < std::ssize(*list) ? (*list)[index] : typename TList::value_type{};
}

// The win would start the chain over, so it waits for the chests before the last to be taken.
class VododEzeruInProgressState final : public CrmCampaignInProgressState {
public:
    using CrmCampaignInProgressState::CrmCampaignInProgressState;

private:
    bool IsWon() const override {
        // DueChase looks only at chases before the current one, so the last chest cannot block its
        // own win. The reference cast throws std::bad_cast for a service of another kind.
        return Service().IsGoalAchieved() && !dynamic_cast<IVododEzeruV2Service&>(Service()).DueChase();
    }
};

}  // namespace

// Reads the record as a chain of chases.
class VododEzeruV2CrmCampaignModel final : public CrmCampaignModelBase {
public:
    VododEzeruV2CrmCampaignModel(const VododEzeruV2CrmCampaignStaticData& staticData,
                                 CampaignRecord<VododEzeruV2FeatureProgressData> record)
        : CrmCampaignModelBase(staticData), _last(staticData.ChasesCount() - 1), _record(std::move(record)) {}

    int GoalValue() const override { return StarsBefore(_last + 1); }
    int ProgressValue() const override { return _record->ProgressValue; }
    std::string GoalType() const override { return "Stars"; }
    // The goal and the prizes come from lists with an entry a chase, so there is no single value
    // to set. FitToPlayer refills the lists instead.
    void SetGoalValue(int) override { throw InvalidOperationException(""); }
    void SetGrandPrizeValue(int) override { throw InvalidOperationException(""); }

    // The chest of the chase filled last; before any is, the first.
    double GetRewardAmount(BrimfieldRewardTypes type) const override {
        // With goals of 10, 20 and 30, 12 stars make chase 1 current, so the chest is that of
        // chase 0. At 60 the current index stays on the last, hence the separate test.
        const auto chase = ChaseAt(ProgressValue() >= GoalValue() ? _last : std::max(CurrentChaseIndex() - 1, 0));
        switch (type) {
            case BrimfieldRewardTypes::Coins: return chase.Coins;
            case BrimfieldRewardTypes::Packs: return chase.Packs;
            default: return 0;
        }
    }

    CrmCampaignPopupDto GetDto() const override {
        auto dto = CrmCampaignModelBase::GetDto();
        dto.Tiers = _record->Goals.value_or(std::vector<int>());
        return dto;
    }

    std::vector<CampaignMilestone> CrmCampaignMilestones() const override {
        std::vector<CampaignMilestone> milestones;
        for (int index = 0; index <= _last; ++index) {
            const auto chase = ChaseAt(index);
            auto& milestone = milestones.emplace_back(
                Milestone(chase.IsCollected, {BrimfieldRewardTypes::Coins, BrimfieldRewardTypes::Packs}));
            milestone.Goal = chase.Goal;
            milestone.Status = chase.Progress;
        }
        return milestones;
    }

    int LastChaseIndex() const { return _last; }

    int CurrentChaseIndex() const {
        int index = 0;
        // A filled chase is passed at once: with goals of 10 and 20, the tenth star already makes
        // chase 1 current. The bound keeps the index inside the chain when every goal is met.
        while (index < _last && ProgressValue() >= StarsBefore(index + 1)) {
            ++index;
        }
        return index;
    }

    Chase ChaseAt(int index) const {
        const int goal = EntryOf(_record->Goals, index);
        // Progress is the chase's own share of the total: 25 stars against goals of 10, 20 and 30
        // give 10, 15 and 0.
        return {.Index = index,
                .Goal = goal,
                .Progress = std::max(0, std::min(ProgressValue() - StarsBefore(index), goal)),
                .Coins = EntryOf(_record->CoinsRewards, index),
                .Packs = EntryOf(_record->PacksRewards, index),
                .IsCollected = EntryOf(_record->RewardsCollected, index)};
    }

private:
    int StarsBefore(int chase) const {
        int stars = 0;
        for (int index = 0; index < chase; ++index) {
            stars += EntryOf(_record->Goals, index);
        }
        return stars;
    }

    // Comes from the static chest list, not from the record, so a short saved list does not
    // shorten the chain.
    const int _last;
    const CampaignRecord<VododEzeruV2FeatureProgressData> _record;
};

std::vector<net::MilestoneRewardConditionDto> VododEzeruV2CrmCampaignStaticData::GetChases(
    int userProgressValue) const {
    // The first row that covers the star total and has a milestone for each chase wins. A row of
    // another length is passed over.
    for (const auto& row : RewardConditionsOverride) {
        if (row.IsInRange(userProgressValue) && std::ssize(row.milestones) == ChasesCount()) {
            return row.milestones;
        }
    }
    // A total equal to the separator already falls in the second segment.
    const auto& goals = userProgressValue < RequiredStarsAfterSeparator ? GoalsSegment1 : GoalsSegment2;
    std::vector<net::MilestoneRewardConditionDto> chases;
    for (const auto& chest : CampaignRewardsList) {
        // The number of chases built so far is the index of the next goal. The goals must be at
        // least as many as the chests, or at() throws std::out_of_range.
        chases.push_back({goals.at(chases.size()), ToRewardUnits(chest.Rewards, AdditionalValueForCoinsRewardAmount)});
    }
    return chases;
}

void VododEzeruV2CrmCampaignStaticData::Fields(FieldList& fields) {
    CrmCampaignStaticData::Fields(fields);
    fields("RequiredStarsAfterSeparator", RequiredStarsAfterSeparator);
    fields("AdditionalValueForCoinsRewardAmount", AdditionalValueForCoinsRewardAmount);
    fields("GoalsSegment1", GoalsSegment1);
    fields("GoalsSegment2", GoalsSegment2);
    fields("CampaignRewardsList", CampaignRewardsList);
}

std::shared_ptr<ICampaignState> VododEzeruCampaignStateMachine::CreateCampaign(CampaignState state) {
    if (state == CampaignState::InProgress) {
        return std::make_shared<VododEzeruInProgressState>(_timerService);
    }
    return CrmCampaignStateMachine::CreateCampaign(state);
}

bool VododEzeruCampaignStateMachine::IsCampaignComplete(std::stop_token stopToken) {
    if (StateId() != CampaignState::Completed) {
        return false;
    }
    // A service of another type cannot be reset here, so its campaign simply completes, as does
    // one with too little time left.
    auto* service = dynamic_cast<VododEzeruV2Service*>(Service());
    const auto tooLittle = TimeSpan::FromHours(CrmCampaignConstants::START_CAMPAIGN_HOURS_TO_END_CONDITION);
    if (!service || service->CampaignModel()->EndDate() - DateTime::Now() <= tooLittle) {
        return true;
    }
    // The old state is disposed of before the record is reset, and the reset comes before Init is
    // entered, so that the new run starts from a fitted chain. The change is announced last, with
    // the id that holds after Enter.
    CurrentState()->Dispose();
    service->ResetCampaignProgress();
    Enter(CampaignState::Init, stopToken);
    TriggerStateChange(StateId());
    return false;
}

VododEzeruV2Service::VododEzeruV2Service(std::shared_ptr<VododEzeruCampaignStateMachine> campaign,
                                         std::shared_ptr<const CrmCampaignDependencies> dependencies,
                                         std::shared_ptr<const VododEzeruV2CrmCampaignStaticData> staticData,
                                         std::shared_ptr<net::ISegmentedDataService> segmentedDataService)
    : CrmCampaignServiceBase(core::GameFeature::LuckyStarV2, std::move(campaign), *dependencies,
                             VododEzeruV2AudioConfig()),
      _segmentedDataService(std::move(segmentedDataService)),
      _staticData(*staticData) {}

Task<> VododEzeruV2Service::ApplyServerOverride() {
    const auto reply = co_await _segmentedDataService->GetSegmentedVariations<VododEzeruV2Dto>(VododEzeruV2Dto::kKey);
    // The reward rows are taken only along with an accepted window. Without a reply, or with a
    // refused window, the goals and chests stay as they were.
    if (reply && _staticData.TryOverrideWindow(reply->values.VododEzeru)) {
        _staticData.RewardConditionsOverride = reply->values.VododEzeru.rewardConditions;
    }
}

std::shared_ptr<ICrmCampaignModel> VododEzeruV2Service::LoadModel() {
    _progressData = CampaignRecord<VododEzeruV2FeatureProgressData>::Of(_with.Progress, *this, _staticData.Id,
                                                                        [this](auto& record) { FitToPlayer(record); });
    _with.Stars->StarsModelChanged.Add(this, &VododEzeruV2Service::OnStarsChanged);
    return std::make_shared<VododEzeruV2CrmCampaignModel>(_staticData, _progressData);
}

void VododEzeruV2Service::ResetCampaignProgress() {
    Log.Warn("Reset Campaign Progress");
    const auto record = _with.Progress->ProgressData()->ResetFeatureData<VododEzeruV2FeatureProgressData>(*this);
    record->CampaignId = _staticData.Id;
    FitToPlayer(*record);
    Save();
}

void VododEzeruV2Service::FitToPlayer(VododEzeruV2FeatureProgressData& record) const {
    auto& goals = record.Goals.emplace();
    auto& coins = record.CoinsRewards.emplace();
    auto& packs = record.PacksRewards.emplace();
    for (const auto& chase : _staticData.GetChases(_with.Stars->StarsCollected())) {
        goals.push_back(chase.goal);
        coins.push_back(CoinsOf(chase.reward));
        packs.push_back(PacksOf(chase.reward));
    }
    // Marks already set survive a new fit. The resize adds false for new chases and drops marks
    // past the end: true, false fitted to three chases becomes true, false, false.
    record.RewardsCollected = record.RewardsCollected.value_or(std::deque<bool>());
    record.RewardsCollected->resize(goals.size());
}

void VododEzeruV2Service::OnStarsChanged(int change) {
    // Once the goal is reached the count is frozen, so a later loss of stars cannot undo it. At 58
    // of 60, a gain of 5 stores 60; a loss larger than the count stores 0.
    if (InProgress() && !IsGoalAchieved()) {
        _progressData->ProgressValue = std::max(0, std::min(Model().ProgressValue() + change, Model().GoalValue()));
        Save();
    }
}

// The goals are fitted anew at each launch, and may come to lie below the progress.
bool VododEzeruV2Service::IsGoalAchieved() const {
    // Absent lists add up to a goal of 0, and the first test keeps a count of 0 from passing as a
    // win.
    return Model().ProgressValue() > 0 && Model().ProgressValue() >= Model().GoalValue();
}

bool VododEzeruV2Service::IsRewardCollected() const {
    return Model().ChaseAt(Model().LastChaseIndex()).IsCollected;
}

void VododEzeruV2Service::SetIntroWasShown() {
    ThrowIfNotActive();
    _progressData->IntroWasShown = true;
    Save();
}

void VododEzeruV2Service::SetRewardCollected(bool force) {
    ThrowIfNotActive();
    // A forced call marks the last chest even short of the goal. Otherwise the earliest due chest
    // is marked, or nothing if none is due.
    if (force || IsGoalAchieved()) {
        CollectChase(Model().LastChaseIndex());
    } else if (const auto due = DueChase()) {
        CollectChase(due->Index);
    }
}

std::string VododEzeruV2Service::GetGoFromCtaButtonMapId() const {
    const auto mapId = _with.Game->FirstUncompletedMapId();
    return mapId != _with.Game->LastMapLoaded() || StateId() == CampaignState::Intro ? mapId : std::string();
}

Chase VododEzeruV2Service::CurrentChase() const {
    return Model().ChaseAt(Model().CurrentChaseIndex());
}

std::optional<Chase> VododEzeruV2Service::DueChase() const {
    // Chases below the current index are filled by the way that index is found, so only the mark
    // is left to check.
    for (int index = 0; index < Model().CurrentChaseIndex(); ++index) {
        if (const auto chase = Model().ChaseAt(index); !chase.IsCollected) {
            return chase;
        }
    }
    return std::nullopt;
}

void VododEzeruV2Service::CollectChase(int index) {
    // The mark is set before the event, because the widget answers the event by asking for
    // DueChase again and must find this chest taken. Absent marks or an index outside the chain
    // throw before anything is announced or saved.
    _progressData->RewardsCollected.value().at(index) = true;
    ChaseRewardCollected();
    Save();
}

const VododEzeruV2CrmCampaignModel& VododEzeruV2Service::Model() const {
    // The cast is unchecked and relies on LoadModel building this type, so the model has to be
    // loaded before any call that reads it.
    return static_cast<const VododEzeruV2CrmCampaignModel&>(*_campaignModel);
}

}  // namespace brim::liveops
