/*
 * Keeps the pumpkin count in the campaign's saved record and offers it both as a currency and as
 * the target of a reward flight. Add and ApplyReward both end in UpdateAmount, which stores the
 * new total and saves it before it raises Changed. InitializeData must have supplied the source
 * before an amount is read or written.
 */
#pragma once

#include "core/reward_model.h"
#include "liveops/halloween/halloween_contract.h"
#include "liveops/halloween/halloween_feature_progress_data.h"
#include "progress/store/progress_data_service.h"

namespace brim::liveops {

// A flying pumpkin is credited as it takes off, and announced as it lands.
class CrmDecorationCurrencyModel final : public Object,
                                         public ICrmDecorationCurrencyModel,
                                         public core::IAtoBRewardModel {
public:
    explicit CrmDecorationCurrencyModel(std::shared_ptr<progress::ILocalPlayerProgressDataService> progressDataService)
        : _progressDataService(std::move(progressDataService)) {}

    double Amount() const override { return _currencyData()->Amount; }
    void Add(double amount, bool notify) override { UpdateAmount(Amount() + amount, notify); }
    void InitializeData(DataSource currencyData) override { _currencyData = std::move(currencyData); }

    void UpdateAmount(double amount, bool notify) override {
        _currencyData()->Amount = amount;
        _progressDataService->SaveProgress();
        if (notify) {
            Changed(amount);
        }
    }

    int RewardId() const override { return static_cast<int>(progress::BrimfieldRewardTypes::CrmDecorations); }
    // Credits silently, so that Applied can raise Changed later. With 4 pumpkins and a reward of
    // 1, the record holds 5 at once, but listeners hear of 5 from Applied.
    void ApplyReward(double rewardAmount) override { Add(rewardAmount, false); }
    double GetRewardedResourceValue() const override { return Amount(); }

    void Applied(const core::AtoBRewardData& data) override {
        AppliedToUser(data);
        Changed(Amount());
    }

private:
    const std::shared_ptr<progress::ILocalPlayerProgressDataService> _progressDataService;
    DataSource _currencyData;
};

}  // namespace brim::liveops
