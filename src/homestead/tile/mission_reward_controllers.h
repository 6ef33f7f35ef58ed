/*
 * Declares the controllers that pay a reward and those of the popups that present it.
 * HomesteadPayoutController is a template method: its private Run does the crediting, showing and
 * flying, and calls the virtual Prepare and ShowPopup for what differs between a mission and a
 * chest. Each derived payout controller creates its own popup controller and passes on the full
 * reward data as the argument. The popup's result carries back the point from which the flight
 * starts. Arguments have to be set through SetArg before a controller starts.
 */
#pragma once

#include "homestead/model/homestead_constants.h"
#include "homestead/tile/mission_popups_contract.h"
#include "hud/popups/popup_controller.h"
#include "hud/rewardflight/prize_controller.h"
#include "progress/models/brimfield_reward.h"

namespace brim::services {
class IAnalyticsService;
}

namespace brim::homestead {

// These types are used here only through shared_ptr, which accepts incomplete types; the source
// file includes the full definitions it calls.
class IHomesteadAnalyticsService;
class IHomesteadFreeCardsModel;
class IHomesteadInventoryModel;
class IHomesteadModel;
class IHomesteadRareModel;
class IHomesteadService;

// Credits a reward with its free cards, shows it in a popup, and then flies its coins and packs to their counters.
class HomesteadPayoutController : public hud::PrizeController {
protected:
    // What Run needs to credit a reward, whatever its source. It is an aggregate filled by
    // position, so reordering the fields changes what the derived classes return.
    struct Payout {
        CardIds FreeCardIds;
        // May carry a fraction, which Run cuts off when it credits the coins.
        float Coins = 0;
        int Packs = 0;
        // Names the cause of the payout in the energy event that Run sends for the packs.
        std::string TriggeredBy;
    };
    using Claim = Task<frame::OperationResult<hud::RVPopupControllerResult>>;

    HomesteadPayoutController(std::shared_ptr<IHomesteadFreeCardsModel> freeCards,
                              std::shared_ptr<services::IAnalyticsService> analytics,
                              std::shared_ptr<const hud::AtoBHelper> flights)
        : hud::PrizeController(std::move(flights)),
          _freeCards(std::move(freeCards)),
          _analytics(std::move(analytics)) {}

    // Called once, first in Run. It may change state, as the chest does when it marks itself
    // opened, and it must leave ready whatever ShowPopup will pass on.
    virtual Payout Prepare() = 0;
    // Called after the reward has been credited. Run awaits the returned task and takes the
    // starting point of the flight from its result.
    virtual Claim ShowPopup() = 0;

private:
    // Final, so derived classes can't change the order of the steps and vary only the two hooks.
    void OnStart() final { FailOnError(Run()); }
    Task<> Run();

    const std::shared_ptr<IHomesteadFreeCardsModel> _freeCards;
    const std::shared_ptr<services::IAnalyticsService> _analytics;
};

// Pays a mission, twice over when its tile has all the rares it asks for. Takes the mission's id.
class HomesteadMissionCompleteController final : public HomesteadPayoutController,
                                                 public frame::IControllerArgsProvider<int> {
public:
    HomesteadMissionCompleteController(std::shared_ptr<IHomesteadFreeCardsModel> freeCards,
                                       std::shared_ptr<services::IAnalyticsService> analytics,
                                       std::shared_ptr<const hud::AtoBHelper> flights,
                                       std::shared_ptr<IHomesteadRareModel> rares,
                                       std::shared_ptr<IHomesteadService> homesteadService)
        : HomesteadPayoutController(std::move(freeCards), std::move(analytics), std::move(flights)),
          _rares(std::move(rares)),
          _homesteadService(std::move(homesteadService)) {}

    void SetArg(int missionId) override { _missionId = missionId; }

private:
    Payout Prepare() override;
    Claim ShowPopup() override;

    // Asked in Prepare whether the tile's rare counter is full, which picks the multiplier.
    const std::shared_ptr<IHomesteadRareModel> _rares;
    const std::shared_ptr<IHomesteadService> _homesteadService;
    int _missionId = 0;
    // Filled by Prepare and read by ShowPopup, so the amounts shown are the ones credited.
    HomesteadMissionResultData _reward;
};

// Marks a small chest as opened, and pays what is in it.
class HomesteadMissionChestController final : public HomesteadPayoutController,
                                              public frame::IControllerArgsProvider<HomesteadChestRewardData> {
public:
    HomesteadMissionChestController(std::shared_ptr<IHomesteadFreeCardsModel> freeCards,
                                    std::shared_ptr<services::IAnalyticsService> analytics,
                                    std::shared_ptr<const hud::AtoBHelper> flights,
                                    std::shared_ptr<IHomesteadModel> missions)
        : HomesteadPayoutController(std::move(freeCards), std::move(analytics), std::move(flights)),
          _missions(std::move(missions)) {}

    // Taken by value and moved into place, so a caller that passes a temporary avoids a copy.
    void SetArg(HomesteadChestRewardData chest) override { _chest = std::move(chest); }

private:
    Payout Prepare() override;
    Claim ShowPopup() override;

    const std::shared_ptr<IHomesteadModel> _missions;
    // Prepare and ShowPopup both read it: one for the mission id and the amounts, the other to
    // pass the whole chest to the popup.
    HomesteadChestRewardData _chest;
};

// Lists a reward, and ends with the point from which it flies.
class HomesteadPayoutPopupController
    : public hud::PopupController<IHomesteadPayoutPopup, hud::RVPopupControllerResult> {
protected:
    HomesteadPayoutPopupController(std::shared_ptr<hud::IAudioManager> audio,
                                   std::shared_ptr<IHomesteadAnalyticsService> analytics,
                                   std::shared_ptr<IHomesteadPayoutPopup> popup,
                                   std::shared_ptr<IHomesteadInventoryModel> inventory);

    // Derived classes call this from OnStart, after they have set the view state that the amounts
    // depend on.
    void ShowReward(int packs, float coins, const CardIds& freeCardIds);
    // Adds the view's flight point to the popup's result, where Run picks it up.
    void FillAdditionalFields(hud::RVPopupControllerResult& result) override;

private:
    // Turns free card ids into the sprites that the popup shows.
    const std::shared_ptr<IHomesteadInventoryModel> _inventory;
};

class HomesteadMissionCompletePopupController final
    : public HomesteadPayoutPopupController,
      public frame::IControllerArgsProvider<HomesteadMissionResultData> {
public:
    // The popup is copied into the base rather than moved, because the base is initialised first
    // and _view still needs the pointer afterwards.
    HomesteadMissionCompletePopupController(std::shared_ptr<hud::IAudioManager> audio,
                                            std::shared_ptr<IHomesteadAnalyticsService> analytics,
                                            std::shared_ptr<IHomesteadMissionCompletePopupView> popup,
                                            std::shared_ptr<IHomesteadInventoryModel> inventory)
        : HomesteadPayoutPopupController(std::move(audio), std::move(analytics), popup, std::move(inventory)),
          _view(popup) {}

    void SetArg(HomesteadMissionResultData reward) override { _reward = std::move(reward); }

private:
    std::string TriggeredBy() const override { return HomesteadConstants::TriggeredByHomesteadCompleteMission; }
    std::string PopupOpenSound() const override { return HomesteadAudioMap::PopupOpen; }
    std::string PopupCloseSound() const override { return HomesteadAudioMap::PopupClose; }
    void OnStart() override;

    // The same popup as the base's, kept under its wider interface for the icon and the
    // multiplier.
    const std::shared_ptr<IHomesteadMissionCompletePopupView> _view;
    HomesteadMissionResultData _reward;
};

// Left alone, it claims the chest by itself.
class HomesteadMissionChestPopupController final : public HomesteadPayoutPopupController,
                                                   public frame::IControllerArgsProvider<HomesteadChestRewardData> {
public:
    // As in the completion popup, the pointer is copied to the base so that _view does not end up
    // null.
    HomesteadMissionChestPopupController(std::shared_ptr<hud::IAudioManager> audio,
                                         std::shared_ptr<IHomesteadAnalyticsService> analytics,
                                         std::shared_ptr<IHomesteadMissionChestPopupView> popup,
                                         std::shared_ptr<IHomesteadInventoryModel> inventory)
        : HomesteadPayoutPopupController(std::move(audio), std::move(analytics), popup, std::move(inventory)),
          _view(popup) {}

    void SetArg(HomesteadChestRewardData chest) override { _chest = std::move(chest); }

private:
    std::string TriggeredBy() const override { return HomesteadConstants::TriggeredByHomesteadMissionChest; }
    std::string PopupOpenSound() const override { return HomesteadAudioMap::SmallChestPopup; }
    std::string PopupCloseSound() const override { return HomesteadAudioMap::FlyingCoin; }
    void OnStart() override;
    // Submits the popup after a fixed delay, unless a result has been given by then.
    Task<> CloseAfterAWhile();

    // The base's popup again, under the interface that can set the chest type.
    const std::shared_ptr<IHomesteadMissionChestPopupView> _view;
    HomesteadChestRewardData _chest;
};

}  // namespace brim::homestead
