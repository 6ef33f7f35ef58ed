/*
 * Offers the coins, packs, stars and user flags of the player's record as separate models. They
 * share one data service, and each getter reads straight from the current record. Three of them
 * are also reward targets, found by their reward id, whose ApplyReward adds to the balance without
 * notifying the interface.
 */
#pragma once

#include "core/reward_model.h"
#include "progress/models/brimfield_reward.h"
#include "progress/models/resource_models.h"
#include "progress/store/progress_data_service.h"

namespace brim::progress {

// A model that keeps nothing itself, and so sees at once a record that was swapped for the server's.
class RecordModel : public Object {
public:
    explicit RecordModel(std::shared_ptr<ILocalPlayerProgressDataService> playerProgressDataService)
        : _playerProgressDataService(std::move(playerProgressDataService)) {}

protected:
    // Dereferenced unchecked: the service must already have a record when a model is used. Do not
    // keep the reference, as the record can be swapped.
    PlayerProgressData& Record() const { return *_playerProgressDataService->ProgressData(); }
    void Save() const { _playerProgressDataService->SaveProgress(); }

private:
    std::shared_ptr<ILocalPlayerProgressDataService> _playerProgressDataService;
};

// Coins are a double and are added without truncation, unlike packs and stars.
class CoinsModel : public RecordModel, public ICoinsModel, public core::IAtoBRewardModel {
public:
    using RecordModel::RecordModel;

    double CoinsCollected() const override { return Record().GameWealth.PaidCoins.Amount; }
    // Writes the same balance back, which saves it and raises CoinsChanged; useful for refreshing
    // listeners after silent additions.
    void UpdateCoins() override { UpdateCoins(CoinsCollected(), true); }
    void UpdateCoins(double amount, bool notify) override;
    void AddCoins(double amount, bool notify) override { UpdateCoins(CoinsCollected() + amount, notify); }

    int RewardId() const override { return static_cast<int>(BrimfieldRewardTypes::Coins); }
    void ApplyReward(double rewardAmount) override { AddCoins(rewardAmount, false); }
    double GetRewardedResourceValue() const override { return CoinsCollected(); }
};

// Packs are the player's energy: the balance is the record's BlockEnergy amount, the same one
// GameManager changes. A reward of 2.9 adds 2.
class PacksModel : public RecordModel, public IPacksModel, public core::IAtoBRewardModel {
public:
    using RecordModel::RecordModel;

    int PacksCollected() const override { return Record().GameWealth.BlockEnergy.Amount; }
    void UpdatePacks() override { UpdatePacks(PacksCollected(), true); }
    void UpdatePacks(int amount, bool notify) override;
    void AddPacks(int amount, bool notify) override;

    int RewardId() const override { return static_cast<int>(BrimfieldRewardTypes::Packs); }
    void ApplyReward(double rewardAmount) override;
    double GetRewardedResourceValue() const override { return PacksCollected(); }
};

// Besides StarsChanged for the interface, this model reports each actual change of the total with
// its size, even for silent rewards.
class StarsModel : public RecordModel, public IStarsModel, public core::IAtoBRewardModel {
public:
    using RecordModel::RecordModel;

    int StarsCollected() const override { return Record().StarsCollected; }
    void UpdateStars() override { UpdateStars(StarsCollected(), true); }
    void UpdateStars(int amount, bool notifyUi);
    void AddStars(int amount, bool notify) override;

    int RewardId() const override { return static_cast<int>(BrimfieldRewardTypes::Stars); }
    void ApplyReward(double rewardAmount) override;
    double GetRewardedResourceValue() const override { return StarsCollected(); }
};

// The setters here only change the record. Nothing is stored until something else asks for a save.
class UserModel : public RecordModel, public IUserModel {
public:
    using RecordModel::RecordModel;

    bool IsAcceptGDPR() const override { return Record().IsAcceptGDPR; }
    void SetIsAcceptGDPR(bool accepted) override { Record().IsAcceptGDPR = accepted; }
    std::uint32_t SessionIndex() const override { return Record().SessionIndex; }
    void SetSessionIndex(std::uint32_t index) override { Record().SessionIndex = index; }
};

}  // namespace brim::progress
