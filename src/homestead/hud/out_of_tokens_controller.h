#pragma once

#include "homestead/model/homestead_economy.h"
#include "hud/popups/collect_items_from_rv_popup_controller.h"
#include "hud/rewardflight/atob_helper.h"
#include "services/ads/video_rewards.h"
#include "services/analytics/analytics_service_contract.h"

namespace brim::homestead {

class IHomesteadOutOfTokensPopupView : public virtual hud::IPopup {
public:
    virtual void SetRvTokenRewardValue(float tokens) = 0;

    Event<> AdRewardSubmitted;
    Event<> BackToMapClicked;
};

enum class HomesteadOutOfTokensAction { BackToMap = 1, Closed = 2 };

struct HomesteadOutOfTokensPopupControllerResult : frame::IControllerResult {
    explicit HomesteadOutOfTokensPopupControllerResult(HomesteadOutOfTokensAction action) : Action(action) {}

    HomesteadOutOfTokensAction Action;
};

// Tells a player who cannot pay for a card where tokens come from, and offers a video while today's last.
// Takes the text that analytics name as its cause. After a video, watched or not, it ends as Closed.
class HomesteadOutOfTokensPopupController final
    : public frame::ControllerWithResultBase<HomesteadOutOfTokensPopupControllerResult>,
      public frame::IControllerArgsProvider<std::string> {
public:
    HomesteadOutOfTokensPopupController(Identified<IHomesteadOutOfTokensPopupView, "OutOfTokens"> generalView,
                                        Identified<IHomesteadOutOfTokensPopupView, "OutOfTokensRV"> videoView,
                                        std::shared_ptr<services::IAnalyticsService> analytics,
                                        std::shared_ptr<const hud::AtoBHelper> flights,
                                        std::shared_ptr<services::HomesteadTokensVideoReward> videoReward,
                                        std::shared_ptr<hud::IAudioManager> audio,
                                        std::shared_ptr<IHomesteadEconomicModel> economy);

    void SetArg(std::string triggeredBy) override { _triggeredBy = std::move(triggeredBy); }
    bool CanGiveReward() const { return _videoReward->CanPlayVideo(); }

private:
    void OnStart() override;
    void OnStop() override;
    void Finish(HomesteadOutOfTokensAction action) { Complete(HomesteadOutOfTokensPopupControllerResult(action)); }
    Task<> WatchVideo();
    Task<> PayReward(std::int64_t tokens);

    const std::shared_ptr<IHomesteadOutOfTokensPopupView> _generalView;
    const std::shared_ptr<IHomesteadOutOfTokensPopupView> _videoView;
    const std::shared_ptr<services::IAnalyticsService> _analytics;
    const std::shared_ptr<const hud::AtoBHelper> _flights;
    const std::shared_ptr<services::HomesteadTokensVideoReward> _videoReward;
    const std::shared_ptr<hud::IAudioManager> _audio;
    const std::shared_ptr<IHomesteadEconomicModel> _economy;
    std::shared_ptr<IHomesteadOutOfTokensPopupView> _view;
    std::string _triggeredBy;
};

// Pays for a tokens video that answered with its reward but was not paid for, as when the game ended at its claim. It
// runs as the trail shows: the tokens are spent nowhere else.
class UnrewardedTokensWatchController final : public frame::ControllerWithUnitResult {
public:
    UnrewardedTokensWatchController(std::shared_ptr<const hud::AtoBHelper> flights,
                                    std::shared_ptr<services::HomesteadTokensVideoReward> videoReward,
                                    std::shared_ptr<IHomesteadEconomicModel> economy)
        : _flights(std::move(flights)), _videoReward(std::move(videoReward)), _economy(std::move(economy)) {}

private:
    void OnStart() override;
    Task<> ApplyReward();

    const std::shared_ptr<const hud::AtoBHelper> _flights;
    const std::shared_ptr<services::HomesteadTokensVideoReward> _videoReward;
    const std::shared_ptr<IHomesteadEconomicModel> _economy;
};

// Takes the number of tokens.
class HomesteadCollectTokensRVPopupController final : public hud::CollectItemsFromRVPopupController,
                                                      public frame::IControllerArgsProvider<float> {
public:
    HomesteadCollectTokensRVPopupController(std::shared_ptr<hud::IAudioManager> audio,
                                            std::shared_ptr<services::IAnalyticsService> analytics,
                                            Identified<hud::ICollectItemsFromRVPopup, "HomesteadTokensFromRV"> popup)
        : CollectItemsFromRVPopupController(std::move(audio), std::move(analytics), std::move(popup.Value)) {}

    void SetArg(float tokens) override;
};

}  // namespace brim::homestead
