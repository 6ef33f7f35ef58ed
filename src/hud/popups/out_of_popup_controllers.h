#pragma once

#include "frame/controllers/controller.h"
#include "hud/ads/ad_controllers.h"
#include "hud/popups/popup_contract.h"
#include "progress/models/brimfield_reward.h"

namespace brim::hud {
class IPopupManager;
}
namespace brim::progress {
class IEconomicService;
class IGameModel;
struct GameResourcesConfig;
}  // namespace brim::progress
namespace brim::services {
class CoinsVideoReward;
class EnergyVideoReward;
class MapVideoLimits;
}  // namespace brim::services

namespace brim::hud {

class AtoBHelper;
class IAudioManager;

// A popup that offers a video, as often as the last unlocked map allows.
class IVideoOfferPopup : public virtual IPopup {
public:
    // To be set before the popup is shown.
    virtual void SetLastUnlockedMapID(const std::string& mapId) = 0;

    Event<> AdRewardSubmitted;
};

class IOutOfCoinsPopup : public virtual IVideoOfferPopup {
public:
    virtual void SetCoinsRVAmount(float coins) = 0;
};

class IOutOfEnergyPopup : public virtual IVideoOfferPopup {};

// What the two offers have in common, so that the container can hand it over in one piece.
struct VideoOfferServices {
    VideoOfferServices(std::shared_ptr<hud::IPopupManager> backdrop, std::shared_ptr<IAudioManager> audio,
                       std::shared_ptr<services::IAnalyticsService> analytics,
                       std::shared_ptr<progress::IGameModel> gameModel, std::shared_ptr<const AtoBHelper> flights,
                       std::shared_ptr<services::MapVideoLimits> limits)
        : Backdrop(std::move(backdrop)),
          Audio(std::move(audio)),
          Analytics(std::move(analytics)),
          GameModel(std::move(gameModel)),
          Flights(std::move(flights)),
          Limits(std::move(limits)) {}

    std::shared_ptr<hud::IPopupManager> Backdrop;
    std::shared_ptr<IAudioManager> Audio;
    std::shared_ptr<services::IAnalyticsService> Analytics;
    std::shared_ptr<progress::IGameModel> GameModel;
    std::shared_ptr<const AtoBHelper> Flights;
    std::shared_ptr<services::MapVideoLimits> Limits;
};

// Offers a video to a player who has run out of something: video, claim popup, flight. Takes the text that analytics
// name as its cause. It has no submit button, so `Submitted` is false however it ends.
class OutOfResourcePopupController : public frame::ControllerWithResultBase<PopupControllerResult>,
                                     public frame::IControllerArgsProvider<std::string> {
public:
    void SetArg(std::string triggeredBy) override { _triggeredBy = std::move(triggeredBy); }

protected:
    using Claim = Task<frame::OperationResult<RVPopupControllerResult>>;

    OutOfResourcePopupController(progress::BrimfieldRewardTypes rewardType, std::shared_ptr<IVideoOfferPopup> popup,
                                 std::shared_ptr<const VideoOfferServices> services)
        : _services(std::move(services)), _rewardType(rewardType), _popup(std::move(popup)) {}

    // Sets up the reward kind and the view, and says which video is on offer.
    virtual AdRewardShowArgs PrepareOffer() = 0;
    virtual Claim ShowClaimPopup(std::int64_t amount) = 0;
    virtual void HandleRewardVideoLimits(int playCountPerDate) = 0;

    void OnStart() final;
    void OnStop() final;
    void AddEventHandlers() final;
    void RemoveEventHandlers() final;

    const std::shared_ptr<const VideoOfferServices> _services;

private:
    void Finish() { Complete(PopupControllerResult(false)); }
    void OnAdRewardSubmitted() { FailOnError(WatchVideo()); }
    Task<> WatchVideo();
    Task<> PayReward();

    const progress::BrimfieldRewardTypes _rewardType;
    const std::shared_ptr<IVideoOfferPopup> _popup;
    AdRewardShowArgs _offer;
    std::string _triggeredBy;
};

class OutOfCoinsPopupController final : public OutOfResourcePopupController {
public:
    OutOfCoinsPopupController(std::shared_ptr<IOutOfCoinsPopup> popup,
                              std::shared_ptr<const VideoOfferServices> services,
                              std::shared_ptr<services::CoinsVideoReward> videoReward,
                              std::shared_ptr<progress::IEconomicService> economy);

private:
    AdRewardShowArgs PrepareOffer() override;
    Claim ShowClaimPopup(std::int64_t amount) override;
    void HandleRewardVideoLimits(int playCountPerDate) override;

    const std::shared_ptr<IOutOfCoinsPopup> _coinsPopup;
    const std::shared_ptr<services::CoinsVideoReward> _videoReward;
    const std::shared_ptr<progress::IEconomicService> _economy;
};

class OutOfEnergyPopupController final : public OutOfResourcePopupController {
public:
    OutOfEnergyPopupController(std::shared_ptr<IOutOfEnergyPopup> popup,
                               std::shared_ptr<const VideoOfferServices> services,
                               std::shared_ptr<services::EnergyVideoReward> videoReward,
                               std::shared_ptr<const progress::GameResourcesConfig> config);

private:
    AdRewardShowArgs PrepareOffer() override;
    Claim ShowClaimPopup(std::int64_t amount) override;
    void HandleRewardVideoLimits(int playCountPerDate) override;

    const std::shared_ptr<services::EnergyVideoReward> _videoReward;
    const std::shared_ptr<const progress::GameResourcesConfig> _config;
};

}  // namespace brim::hud
