#include "hud/gifts/update_app_reward_popup_controller.h"

#include "frame/local_storage.h"
#include "frame/text/versions_comparator.h"
#include "hud/panels/coins_view_contract.h"
#include "hud/rewardflight/atob_controller.h"
#include "platform/device.h"
#include "progress/models/brimfield_reward.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "progress/store/progress_data_service.h"

namespace brim::hud {

UpdateAppRewardPopupController::UpdateAppRewardPopupController(
    std::shared_ptr<IUpdateAppRewardPopup> popup, std::shared_ptr<frame::ILocalStorage> localStorage,
    std::shared_ptr<hud::ICoinsView> coinsView, std::shared_ptr<const AtoBConfiguration> flights,
    std::shared_ptr<progress::ICoinsModel> coins, std::shared_ptr<progress::IGameModel> gameModel,
    std::shared_ptr<progress::ILocalPlayerProgressDataService> progress)
    : _popup(std::move(popup)),
      _localStorage(std::move(localStorage)),
      _coinsView(std::move(coinsView)),
      _flights(std::move(flights)),
      _coins(std::move(coins)),
      _gameModel(std::move(gameModel)),
      _progress(std::move(progress)) {}

void UpdateAppRewardPopupController::OnStart() {
    const auto previous = _localStorage->GetData<SavedAppVersionData>();
    const bool wasUpdated = previous && IsOlderThanThisVersion(previous->SavedAppVersion);
    if (wasUpdated && _gameModel->IsTutorialActive()) {
        Complete();  // The old version stays stored, so the gift waits.
        return;
    }
    const SavedAppVersionData running{platform::Device::Current().ApplicationVersion};
    if (!wasUpdated) {
        _localStorage->SetData(running);
        Complete();
        return;
    }
    // The counter keeps the old balance until the coins land on it, however often the balance is shown meanwhile.
    _coins->AddCoins(RewardAmount, /*notify=*/false);
    // The version that marks the gift as given reaches the file in one write with its coins: a game killed before
    // that write gives it at the next launch, and one killed after has paid it.
    const frame::ILocalStorage::Entry given(std::string(SavedAppVersionData::kTypeName), running);
    _progress->SaveProgressWith(std::span(&given, 1));
    _notLanded.emplace(static_cast<int>(progress::BrimfieldRewardTypes::Coins), static_cast<double>(RewardAmount));
    _popup->SetCoinsAmountValue(RewardAmount);
    _popup->SetActive(true);
}

void UpdateAppRewardPopupController::OnStop() {
    _popup->SetActive(false);
    // A flight that was cut short, or never flown, has left the counter holding coins back.
    if (_notLanded) {
        _notLanded.reset();
        ShowCoins();
    }
}

void UpdateAppRewardPopupController::AddEventHandlers() {
    _popup->Submitted.Add(this, &UpdateAppRewardPopupController::OnPopupAnswered);
    _popup->Closed.Add(this, &UpdateAppRewardPopupController::OnPopupAnswered);
}

void UpdateAppRewardPopupController::RemoveEventHandlers() {
    _popup->Submitted.RemoveAll(this);
    _popup->Closed.RemoveAll(this);
}

bool UpdateAppRewardPopupController::IsOlderThanThisVersion(const std::string& version) const {
    try {
        return frame::VersionsComparator::Compare(version, platform::Device::Current().ApplicationVersion) < 0;
    } catch (const FormatException&) {
        Logger.Error("The stored version cannot be read: " + version);
        return false;
    }
}

Task<> UpdateAppRewardPopupController::FlyCoins() {
    _popup->SetActive(false);
    AtoBDataExtended flight;
    flight.segment = AtoBUtiles::CalculateSegment(_popup->Point(), _coinsView->Point());
    flight.count = _popup->CoinsParticlesCount();
    flight.movingObject = _flights->Templates.CoinMovingObject;
    flight.motionData = _flights->DefaultMotionPresetData();
    flight.onCompleteItem = [this] { OnCompleteItem(); };
    co_await CreateAndAddController<AtoBController>(std::move(flight));
    _notLanded.reset();
    _coins->UpdateCoins();
    Complete();
}

void UpdateAppRewardPopupController::OnCompleteItem() {
    const int remaining = _popup->CoinsParticlesCount() - ++_reachedParticlesCount;
    const auto heldBack = remaining > 0 ? RewardAmount - RewardAmount / remaining : 0;
    _notLanded->Set(static_cast<double>(heldBack));
    ShowCoins();
}

void UpdateAppRewardPopupController::ShowCoins() {
    _coinsView->SetCoinAmount(
        RewardsInFlight::Current().Shown(progress::BrimfieldRewardTypes::Coins, _coins->CoinsCollected()));
}

}  // namespace brim::hud
