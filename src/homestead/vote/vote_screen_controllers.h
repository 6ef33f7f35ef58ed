/*
 * Declares the base and two concrete controllers for the screens of a tile in the vote, and the
 * bundle of tile builder views they share. A concrete screen passes its view to the base under a
 * wider type and keeps it under its own type to fill it. In OnStart it calls the base, sets its
 * values and then calls ShowScreen; each path out goes through Complete with a result that names
 * the mission.
 */
#pragma once

#include "homestead/tile/tile_screen_contract.h"
#include "homestead/vote/vote_screens_contract.h"
#include "voting/core/voting_service_contract.h"

namespace brim::tiles {
// The declared types are held by shared pointer, which needs no full definition here. Code that
// calls them has to include their contracts.
class IShareTileButton;
}
namespace brim::core {
class ITimerService;
}
namespace brim::tiles {
class IBlockSelector;
}

namespace brim::homestead {

class IHomesteadTileBuilderView;
class IHomesteadTopPanelView;

// The views that a vote's screens borrow from the tile builder.
struct VoteTileStage {
    // The pointers are taken by value and moved, so a caller that still needs one passes a copy.
    VoteTileStage(std::shared_ptr<homestead::IHomesteadTileBuilderView> tile,
                  std::shared_ptr<homestead::IHomesteadTopPanelView> topPanel,
                  std::shared_ptr<tiles::IBlockSelector> blockSelector,
                  std::shared_ptr<tiles::IShareTileButton> shareButton)
        : Tile(std::move(tile)),
          TopPanel(std::move(topPanel)),
          BlockSelector(std::move(blockSelector)),
          ShareButton(std::move(shareButton)) {}

    // Moves into the screen's own container when the screen is shown.
    const std::shared_ptr<homestead::IHomesteadTileBuilderView> Tile;
    // Its logo is switched off with ShowScreen and on again when the controller stops.
    const std::shared_ptr<homestead::IHomesteadTopPanelView> TopPanel;
    const std::shared_ptr<tiles::IBlockSelector> BlockSelector;
    const std::shared_ptr<tiles::IShareTileButton> ShareButton;
};

// Base of the screens that show a tile which has gone to the vote. The token counter and the logo make way for them.
class HomesteadVoteTileScreenBaseController : public homestead::HomesteadTileViewBaseController {
protected:
    // The background comes as a plain view because the base does no more than switch it on and
    // off.
    HomesteadVoteTileScreenBaseController(std::shared_ptr<homestead::IHomesteadService> homestead,
                                          std::shared_ptr<voting::IVotingService> voting,
                                          std::shared_ptr<VoteTileStage> stage,
                                          std::shared_ptr<IVoteTileScreenView> screen,
                                          std::shared_ptr<frame::IView> background);

    void OnStart() override;
    void OnStop() override;

    // Puts the screen up, with the tile in it and a button to share it.
    void ShowScreen(std::string shareTriggeredBy);
    // The result carries the mission alone, without a next status such as the countdown hands on.
    void BackToTrail() { Complete(homestead::HomesteadTileViewResult(_data.MissionId)); }
    std::string VotableId() const;

    const std::shared_ptr<voting::IVotingService> _voting;

private:
    // Private, so derived screens reach the borrowed views through ShowScreen and OnStop rather
    // than directly.
    const std::shared_ptr<VoteTileStage> _stage;
    // The same object that a derived class holds as its own view.
    const std::shared_ptr<IVoteTileScreenView> _screen;
    const std::shared_ptr<frame::IView> _background;
};

// Counts down to the end of the vote, then hands over to its result.
class HomesteadVoteTilePendingController final : public HomesteadVoteTileScreenBaseController {
public:
    HomesteadVoteTilePendingController(std::shared_ptr<homestead::IHomesteadService> homestead,
                                       std::shared_ptr<voting::IVotingService> voting,
                                       std::shared_ptr<VoteTileStage> stage,
                                       std::shared_ptr<IVotingPendingScreenView> view,
                                       std::shared_ptr<IVotePendingBackgroundView> background,
                                       std::shared_ptr<core::ITimerService> timer);

private:
    void OnStart() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;
    // Runs on each timer update and once at the start, and ends the screen itself when no time is
    // left.
    void CountDown();
    void EndWith(homestead::TrailTileStatus next);

    const std::shared_ptr<IVotingPendingScreenView> _view;
    const std::shared_ptr<core::ITimerService> _timer;
    // Empty when there is nothing to count: either no end date was given or the screen has already
    // ended.
    std::optional<DateTime> _pendingEnd;
};

// A tile whose rewards have been collected, with its score.
class HomesteadVoteCompleteController final : public HomesteadVoteTileScreenBaseController {
public:
    HomesteadVoteCompleteController(std::shared_ptr<homestead::IHomesteadService> homestead,
                                    std::shared_ptr<voting::IVotingService> voting,
                                    std::shared_ptr<VoteTileStage> stage,
                                    std::shared_ptr<IVotingCompleteScreenView> view,
                                    std::shared_ptr<IVotePendingBackgroundView> background);

private:
    void OnStart() override;
    void AddEventHandlers() override;
    // The subscription made in AddEventHandlers is the only one, so this is all there is to undo.
    void RemoveEventHandlers() override { _view->Submit.RemoveAll(this); }

    const std::shared_ptr<IVotingCompleteScreenView> _view;
};

}  // namespace brim::homestead
