/*
 * Runs the Halloween campaign on top of the shared CRM classes. The service loads the saved
 * record, fits goal and prizes to the player, and hands the record to a campaign model, which in
 * turn points the pumpkin currency at it. The state machine swaps in three states of its own,
 * which ask the service about the map, the end date and the pauses to ignore. Model and currency
 * share one record, so a credited pumpkin shows in the progress at the next read.
 */
#include "liveops/halloween/halloween_service.h"

#include "core/game_data.h"
#include "core/map_data.h"
#include "engine/text/number_format.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"

namespace brim::liveops {
namespace {

using progress::BrimfieldRewardTypes;
using namespace HalloweenAudioMap;

CrmCampaignAudioConfig HalloweenAudioConfig() {
    return {.OpenIntroPopupSound = CRM_POPUP,
            .SubmitIntroPopupSound = ENTRY,
            .OpenCRMPopupSound = CRM_POPUP,
            .SubmitCRMPopupSound = ENTRY,
            .OpenEndPopupSound = FAIL_POPUP,
            .SubmitEndPopupSound = CLOSE_POPUP,
            .OpenWinPopupSound = WIN_POPUP,
            .SubmitWinPopupSound = CLOSE_POPUP,
            .ClosePopupSound = CLOSE_POPUP,
            .Coloring = COLORING,
            .Background = BACKGROUND,
            .MapEntry = ENTRY,
            .OpenTile = OPEN_TILE};
}

const IHalloweenService& AsHalloween(const ICrmCampaignService& service) {
    // IHalloweenService derives virtually from ICrmCampaignService, and a static_cast cannot go
    // down from a virtual base. The reference form throws std::bad_cast if the service is of
    // another kind, rather than yielding null.
    return dynamic_cast<const IHalloweenService&>(service);
}

class HalloweenNotStartedCampaignState final : public CrmCampaignNotStartedCampaignState {
public:
    using CrmCampaignNotStartedCampaignState::CrmCampaignNotStartedCampaignState;

private:
    bool HandleCampaignCompleted() override {
        const auto& service = AsHalloween(Service());
        // All three must hold: intro seen, result handled, and at least one whole second to the
        // end date. With 3600 seconds left the campaign moves on to PendingComplete; with 0 it
        // sets no state here and returns false. The raw time is used because it does not depend on
        // the campaign being active.
        const bool lingers = service.IsIntroWasShown() && service.IsRewardCollected() && service.SecondsLeftRaw() >= 1;
        if (lingers) {
            SetNextState(CampaignState::PendingComplete);
        }
        return lingers;
    }
};

class HalloweenInProgressState final : public CrmCampaignInProgressState {
public:
    using CrmCampaignInProgressState::CrmCampaignInProgressState;

    void SendEvent(const ICampaignStateEvent& event) override {
        const auto* pause = dynamic_cast<const PauseCampaignStateEvent*>(&event);
        // Only pauses can be held back. For another kind of event the cast gives null, and the
        // first test passes it on before the source is read.
        if (!pause || !AsHalloween(Service()).IsPauseEventSourceIgnored(pause->Source)) {
            CrmCampaignInProgressState::SendEvent(event);
        }
    }
};

// Completes only on the overview: the night must not lift while the player is on the map.
class HalloweenPendingCompleteState final : public CrmState<PendingCompleteState> {
public:
    // Starts no timer, so the end date passing does not by itself complete the campaign; the state
    // waits for an event.
    void Activate(CampaignStateMachineBase& campaign, std::stop_token) override { SetCampaign(campaign); }

    void SendEvent(const ICampaignStateEvent& event) override {
        const auto* change = dynamic_cast<const ScreenChangedCampaignEvent*>(&event);
        // Both are needed: coming to the overview with 10 seconds left changes nothing, and the
        // campaign then completes at a later arrival there, once the time is up.
        if (change && change->Screen == GameScreen::MOS && Service().SecondsLeft() <= 0) {
            SetNextState(CampaignState::Completed);
        }
    }
};

class HalloweenCrmCampaignModel final : public CrmCampaignModelBase {
public:
    HalloweenCrmCampaignModel(const HalloweenCrmCampaignStaticData& staticData,
                              CampaignRecord<HalloweenFeatureProgressData> record,
                              std::shared_ptr<ICrmDecorationCurrencyModel> currencyModel)
        : CrmCampaignModelBase(staticData),
          _chest(staticData.CampaignRewards),
          _record(std::move(record)),
          _currencyModel(std::move(currencyModel)) {
        // Captures the record's handle and not this, so the source stays valid if the campaign
        // model is destroyed before the currency model. The currency part is created at its first
        // use, so a record saved without one reads as 0 pumpkins.
        _currencyModel->InitializeData([record = _record] {
            if (!record->Currency) {
                record->Currency = std::make_shared<CrmDecorationCurrencyData>();
            }
            return record->Currency;
        });
    }

    int GoalValue() const override { return _record->Goal; }
    int ProgressValue() const override {
        // Fractions are cut off and the result is kept between 0 and the goal. With a goal of 50,
        // an amount of 12.9 gives 12, 63 gives 50 and -1 gives 0. The surplus stays in the saved
        // amount.
        return std::max(0, std::min(TruncateToInt(_currencyModel->Amount()), GoalValue()));
    }
    std::string GoalType() const override { return "Pumpkin"; }
    void SetGoalValue(int value) override { _record->Goal = value; }
    void SetGrandPrizeValue(int value) override { _record->CoinsPrize = value; }

    std::vector<CampaignMilestone> CrmCampaignMilestones() const override {
        // The single milestone takes its state from RewardCollected, not from the pumpkin count.
        return {Milestone(_record->RewardCollected, _chest.Types())};
    }

    // Answers from the amounts fixed in the record, so a change in the settings does not by itself
    // alter the prize of a run under way. Types other than coins and packs give 0.
    double GetRewardAmount(BrimfieldRewardTypes type) const override {
        switch (type) {
            case BrimfieldRewardTypes::Coins: return _record->CoinsPrize;
            case BrimfieldRewardTypes::Packs: return _record->PacksPrize;
            default: return 0;
        }
    }

private:
    const CampaignChestData _chest;
    const CampaignRecord<HalloweenFeatureProgressData> _record;
    const std::shared_ptr<ICrmDecorationCurrencyModel> _currencyModel;
};

}  // namespace

// The base class's fields go first, then Halloween's own. The strings are the keys under which the
// settings are read, so renaming a member must leave its string alone.
void HalloweenCrmCampaignStaticData::Fields(FieldList& fields) {
    CrmCampaignStaticData::Fields(fields);
    fields("RequiredStarsAfterSeparator", RequiredStarsAfterSeparator);
    fields("AdditionalValueForCoinsRewardAmount", AdditionalValueForCoinsRewardAmount);
    fields("EligibleBlockIds", EligibleBlockIds);
    fields("GoalsSegment1", GoalsSegment1);
    fields("GoalsSegment2", GoalsSegment2);
    fields("CampaignRewards", CampaignRewards);
    fields("IgnorePauseEventSources", IgnorePauseEventSources);
    fields("MapId", MapId);
}

std::shared_ptr<ICampaignState> HalloweenCampaignStateMachine::CreateCampaign(CampaignState state) {
    switch (state) {
        case CampaignState::NotStarted:
            return std::make_shared<HalloweenNotStartedCampaignState>(_starsModel, _timerService);
        case CampaignState::InProgress: return std::make_shared<HalloweenInProgressState>(_timerService);
        case CampaignState::PendingComplete: return std::make_shared<HalloweenPendingCompleteState>();
        // The remaining states are the shared CRM ones.
        default: return CrmCampaignStateMachine::CreateCampaign(state);
    }
}

HalloweenService::HalloweenService(std::shared_ptr<HalloweenCampaignStateMachine> campaign,
                                   std::shared_ptr<const CrmCampaignDependencies> dependencies,
                                   std::shared_ptr<const HalloweenCrmCampaignStaticData> staticData,
                                   std::shared_ptr<ICrmDecorationCurrencyModel> currencyModel)
    : SingleGoalCampaignService(core::GameFeature::Halloween, std::move(campaign), *dependencies,
                                HalloweenAudioConfig()),
      _staticData(std::move(staticData)),
      _currencyModel(std::move(currencyModel)) {}

std::shared_ptr<ICrmCampaignModel> HalloweenService::LoadModel() {
    // The record must be there before the model is built, because the model copies its handle and
    // sets up the currency with it. FixGoalAndPrize writes through the same _progressData.
    _progressData = CampaignRecord<HalloweenFeatureProgressData>::Of(_with.Progress, *this, _staticData->Id,
                                                                     [this](auto& record) { FitToPlayer(record); });
    return std::make_shared<HalloweenCrmCampaignModel>(*_staticData, _progressData, _currencyModel);
}

void HalloweenService::FitToPlayer(HalloweenFeatureProgressData& record) const {
    const auto& chest = _staticData->CampaignRewards;
    const int price = DecorationValueAhead(_staticData->AdditionalValueForCoinsRewardAmount);
    record.Goal = _staticData->GetGoalsRequiredStars(_with.Stars->StarsCollected());
    // Coins scale with the price worked out for this player, and the product is cut only after
    // multiplying: a chest value of 1.5 at a price of 101 is 151.5, stored as 151. Packs are taken
    // from the chest without the price.
    record.CoinsPrize = TruncateToInt(chest.ValueOf(BrimfieldRewardTypes::Coins) * price);
    record.PacksPrize = TruncateToInt(chest.ValueOf(BrimfieldRewardTypes::Packs));
}

bool HalloweenService::InProgress() const {
    // PendingComplete counts as well, so AddCrmDecorationsCurrencyController's state check still
    // passes after the result has been handled.
    return StateId() == CampaignState::InProgress || StateId() == CampaignState::PendingComplete;
}

CrmCampaignPopupCtaActions HalloweenService::CrmPopupAction() const {
    // Asks for the chosen map, not the loaded one, so the button closes the popup rather than
    // navigating to a map that is already on its way.
    return IsOwnMapChosen() ? CrmCampaignPopupCtaActions::Close : CrmCampaignPopupCtaActions::NavigateToMap;
}

bool HalloweenService::IsDecorationCollectable(int decorationId) const {
    return IsOnEligibleMap() && std::ranges::count(_staticData->EligibleBlockIds, decorationId) > 0;
}

bool HalloweenService::IsOnEligibleMap() const {
    const auto map = _with.Game->CurrentMapData();
    // With no map loaded the answer is false, and so is IsDecorationCollectable, which starts from
    // this test.
    return map && map->Name == _staticData->MapId;
}

bool HalloweenService::IsPauseEventSourceIgnored(PauseStateEventSource source) const {
    return std::ranges::count(_staticData->IgnorePauseEventSources, source) > 0;
}

// A map is chosen a little before its data is loaded.
bool HalloweenService::IsOwnMapChosen() const {
    const auto map = _with.Game->CurrentMapDescription();
    return map && map->id == _staticData->MapId;
}

}  // namespace brim::liveops
