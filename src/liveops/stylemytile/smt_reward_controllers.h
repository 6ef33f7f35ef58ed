/*
 * Declares the reward side of Style My Tile: the data that goes into the popup, the result that
 * comes out, the popup's controller and the controllers that pay. The tile, owed and progress
 * controllers all reach the popup through SmtRewardController, so crediting and flights are
 * handled in one place. Controllers with a Run coroutine start it from OnStart and pass its task
 * to FailOnError.
 */
#pragma once

#include "hud/popups/popup_controller.h"
#include "hud/rewardflight/atob_helper.h"
#include "liveops/stylemytile/smt_settings.h"
#include "liveops/stylemytile/smt_views_contract.h"
#include "liveops/stylemytile/style_my_tile_contract.h"
#include "lobby/tutorial/screen_blocker_contract.h"
#include "tiles/views/tile_views_contract.h"

namespace brim::liveops {

// Travels from a paying controller through SmtRewardController to the popup's controller. Type
// picks the texts, and Rewards gives both the lines in the popup and the flights.
struct SmtRewardPopupData {
    SmtRewardPopupType Type = SmtRewardPopupType::Tile;
    std::vector<progress::SmtTileReward> Rewards;
};

// SmtRewardController takes the starting points of its flights from here, in the order of the
// popup's lines.
struct SmtRewardPopupResult : hud::PopupControllerResult {
    using PopupControllerResult::PopupControllerResult;

    // Each reward with where its line stood. The lines themselves go with the popup.
    std::vector<std::pair<progress::SmtTileReward, Vec3>> Items;
};

// Lists rewards. The only way out is to collect them.
class SmtRewardPopupController final : public hud::PopupController<ISmtRewardPopup, SmtRewardPopupResult>,
                                       public frame::IControllerArgsProvider<SmtRewardPopupData> {
public:
    // The base class gets nullptr in place of the analytics, and this class sends the opened and
    // closed events itself through _analyticsService.
    SmtRewardPopupController(std::shared_ptr<const std::vector<SmtRewardPopupTexts>> rewardPopupTexts,
                             std::shared_ptr<ISmtRewardPopup> rewardPopup,
                             std::shared_ptr<services::IPopupAnalytics> analyticsService,
                             std::shared_ptr<hud::IAudioManager> audioManager)
        : PopupController(std::move(audioManager), nullptr, std::move(rewardPopup)),
          _rewardPopupTexts(std::move(rewardPopupTexts)),
          _analyticsService(std::move(analyticsService)) {}

    // Has to be called before OnStart, which reads the rewards and the type from _data.
    void SetArg(SmtRewardPopupData data) override { _data = std::move(data); }

protected:
    void OnStart() override;
    void OnStop() override;
    void FillAdditionalFields(SmtRewardPopupResult& result) override;
    void SendOpenedPopupEvent() override;
    // Unlike the opened event, this one also reports the amounts by reward type and whether the
    // result was submitted.
    void SendClosedPopupEvent() override;

private:
    const std::shared_ptr<const std::vector<SmtRewardPopupTexts>> _rewardPopupTexts;
    const std::shared_ptr<services::IPopupAnalytics> _analyticsService;
    SmtRewardPopupData _data;
    // One line for each entry of _data.Rewards, filled in OnStart and emptied in OnStop.
    std::vector<std::shared_ptr<SmtRewardItem>> _rewardItems;
};

// Credits rewards, shows them in the popup, and flies them from there to their counters.
class SmtRewardController final : public frame::ControllerWithUnitResult,
                                  public frame::IControllerArgsProvider<SmtRewardPopupData> {
public:
    SmtRewardController(std::shared_ptr<IStyleMyTileService> styleMyTileService,
                        std::shared_ptr<hud::AtoBHelper> atoBHelper)
        : _styleMyTileService(std::move(styleMyTileService)), _atoBHelper(std::move(atoBHelper)) {}

    void SetArg(SmtRewardPopupData data) override { _data = std::move(data); }

protected:
    // OnStart cannot await, so it returns at Run's first real wait while the coroutine goes on.
    // FailOnError takes the task, so that a later error is not lost.
    void OnStart() override { FailOnError(Run()); }

private:
    // Completes at once without crediting when the feature is inactive, so a caller has to check
    // for that before it records a payout.
    Task<> Run();

    const std::shared_ptr<IStyleMyTileService> _styleMyTileService;
    const std::shared_ptr<hud::AtoBHelper> _atoBHelper;
    SmtRewardPopupData _data;
};

// Pays for a completed tile, once its celebration is over. The player cannot leave meanwhile. A prize that a stop
// keeps from being paid here stays owed, and SmtOwedTileRewardController pays it in the lobby.
class SmtTileRewardController final : public frame::ControllerWithUnitResult,
                                      public frame::IControllerArgsProvider<std::shared_ptr<progress::TileState>> {
public:
    // Passed as the time limit for the celebration's animation, so that an animation that does not
    // end cannot hold back the prize.
    static constexpr auto MaxDelayBeforeRewardPopup = TimeSpan::FromSeconds(8);

    SmtTileRewardController(std::shared_ptr<IStyleMyTileService> styleMyTileService,
                            std::shared_ptr<lobby::IScreenBlocker> screenBlocker,
                            std::shared_ptr<tiles::ITileProgressView> tileProgressView,
                            std::shared_ptr<ISmtProgressModel> smtProgressModel)
        : _styleMyTileService(std::move(styleMyTileService)),
          _screenBlocker(std::move(screenBlocker)),
          _tileProgressView(std::move(tileProgressView)),
          _smtProgressModel(std::move(smtProgressModel)) {}

    // Run reads the coordinates and the map id through this pointer without a check, so it must
    // not be null.
    void SetArg(Args tileState) override { _tileState = std::move(tileState); }

protected:
    void OnStart() override { FailOnError(Run()); }

private:
    // Takes the prize only after the celebration. A stop during that wait returns before
    // TakeTileReward, which is why the prize is still owed afterwards.
    Task<> Run();
    // Keeps the screen blocked for as long as it runs and switches off the tutorial hand's tip,
    // which it does not switch on again.
    Task<> WaitForCelebration();

    const std::shared_ptr<IStyleMyTileService> _styleMyTileService;
    const std::shared_ptr<lobby::IScreenBlocker> _screenBlocker;
    const std::shared_ptr<tiles::ITileProgressView> _tileProgressView;
    const std::shared_ptr<ISmtProgressModel> _smtProgressModel;
    std::shared_ptr<progress::TileState> _tileState;
};

// Pays the prizes of completed tiles that were never paid, one after another, once the lobby shows.
class SmtOwedTileRewardController final : public frame::ControllerWithUnitResult {
public:
    SmtOwedTileRewardController(std::shared_ptr<IStyleMyTileService> styleMyTileService,
                                std::shared_ptr<ISmtProgressModel> smtProgressModel)
        : _styleMyTileService(std::move(styleMyTileService)), _smtProgressModel(std::move(smtProgressModel)) {}

protected:
    void OnStart() override { FailOnError(Run()); }

private:
    // Completes without asking for a popup turn when nothing is owed. The list is read again after
    // the wait for the turn, so the loop works on what is owed by then.
    Task<> Run();

    const std::shared_ptr<IStyleMyTileService> _styleMyTileService;
    const std::shared_ptr<ISmtProgressModel> _smtProgressModel;
};

// Hands out the gifts that the player's stars have reached, one after another.
class SmtProgressRewardController final : public frame::ControllerWithUnitResult {
public:
    SmtProgressRewardController(std::shared_ptr<IStyleMyTileService> styleMyTileService,
                                std::shared_ptr<ISmtProgressModel> smtProgressModel)
        : _styleMyTileService(std::move(styleMyTileService)), _smtProgressModel(std::move(smtProgressModel)) {}

protected:
    void OnStart() override { FailOnError(Run()); }

private:
    // Counts the gifts towards the map found when the run began. Each gift is recorded just before
    // its own popup, so a stop between two gifts leaves the later ones unrecorded and still
    // available.
    Task<> Run();

    const std::shared_ptr<IStyleMyTileService> _styleMyTileService;
    const std::shared_ptr<ISmtProgressModel> _smtProgressModel;
};

}  // namespace brim::liveops
