/*
 * Declares the lobby controllers of Style My Tile. They take their dependencies through the
 * constructor, hold them as const shared pointers, and do their work in the lifecycle hooks they
 * override. They do not call one another; what they share is the service, which knows the
 * feature's maps and tiles, and the game model, which knows the current map. Little state is kept
 * between hooks: the gallery controller remembers the logos it added, and the invitation's
 * controller remembers the next map.
 */
#pragma once

#include "core/game_data.h"
#include "frame/controllers/controller.h"
#include "hud/popups/base_crm_popup_controller.h"
#include "liveops/stylemytile/smt_settings.h"
#include "liveops/stylemytile/smt_views_contract.h"
#include "liveops/stylemytile/style_my_tile_contract.h"
#include "lobby/gallery/gallery_contract.h"
#include "lobby/map/tile_manager_contract.h"
#include "lobby/overview/maps_overview_contract.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"

namespace brim::liveops {

// Shows the way to the next Style My Tile map, from the moment the map opens beside the other widgets.
class SmtWidgetController final : public frame::ControllerWithUnitResult {
public:
    SmtWidgetController(std::shared_ptr<ISmtWidget> smtWidget, std::shared_ptr<IStyleMyTileService> styleMyTileService,
                        std::shared_ptr<ISmtProgressModel> smtProgressModel,
                        std::shared_ptr<progress::IGameModel> gameModel,
                        std::shared_ptr<progress::IStarsModel> starsModel,
                        std::shared_ptr<const SmtFeatureCommonConfiguration> featureConfiguration)
        : _smtWidget(std::move(smtWidget)),
          _styleMyTileService(std::move(styleMyTileService)),
          _smtProgressModel(std::move(smtProgressModel)),
          _gameModel(std::move(gameModel)),
          _starsModel(std::move(starsModel)),
          _featureConfiguration(std::move(featureConfiguration)) {}

protected:
    // Progress and gifts are filled in before the widget is activated, so it does not appear with
    // values from an earlier showing. Readiness follows once it is active.
    void OnStart() override;
    void OnStop() override;
    // Attaches handlers only while the feature is active, whereas RemoveEventHandlers detaches
    // without asking. Handlers therefore go away even if the feature has ended in between.
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;

private:
    // Serves both OnStart and the StarsChanged event, so it takes no argument and reads the
    // service afresh each time.
    void ShowProgress();
    // Turns the count of collected gifts into two flags: 0 sets neither, 1 sets the first, and 2
    // or more set both.
    void ShowGifts();
    // Changes state as well as showing it. An unlocked map is marked as triggered, so a second
    // call for the same map can give a different animation setting than the first.
    void ShowReadiness(const progress::WorldState& map);
    // Does nothing when no next map is left or the player is already on it. Otherwise an unlocked
    // map is opened through ShowMapEvent, and a locked one brings up the explanation popup.
    void OnClicked();

    const std::shared_ptr<ISmtWidget> _smtWidget;
    const std::shared_ptr<IStyleMyTileService> _styleMyTileService;
    const std::shared_ptr<ISmtProgressModel> _smtProgressModel;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<progress::IStarsModel> _starsModel;
    // Supplies UnallowedMapIds, the maps on which the widget is not shown.
    const std::shared_ptr<const SmtFeatureCommonConfiguration> _featureConfiguration;
};

// Hands out the Style My Tile prizes owed and the gifts reached since the last visit, once the map has shown what was
// due on entry. The gifts are those of the widget's map, and come only where the widget shows.
class SmtGiftsController final : public frame::ControllerWithUnitResult {
public:
    SmtGiftsController(std::shared_ptr<IStyleMyTileService> styleMyTileService,
                       std::shared_ptr<progress::IGameModel> gameModel,
                       std::shared_ptr<const SmtFeatureCommonConfiguration> featureConfiguration)
        : _styleMyTileService(std::move(styleMyTileService)),
          _gameModel(std::move(gameModel)),
          _featureConfiguration(std::move(featureConfiguration)) {}

protected:
    // Creates the reward controllers and does not wait for them. Their order on screen is not
    // settled here: each asks hud::PopupTurns for a turn before it shows a reward.
    void OnStart() override;

private:
    const std::shared_ptr<IStyleMyTileService> _styleMyTileService;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<const SmtFeatureCommonConfiguration> _featureConfiguration;
};

// Has the map highlight its Style My Tile tiles.
class SmTileHighlightController final : public frame::ControllerWithUnitResult {
public:
    SmTileHighlightController(std::shared_ptr<lobby::ITileManager> tileManager,
                              std::shared_ptr<progress::IGameModel> gameModel,
                              std::shared_ptr<IStyleMyTileService> styleMyTileService)
        : _tileManager(std::move(tileManager)),
          _gameModel(std::move(gameModel)),
          _styleMyTileService(std::move(styleMyTileService)) {}

protected:
    // Hands the tile manager one list with the position of each tile, whether it has colored
    // blocks and whether it is completed. A map without such tiles makes no call at all.
    void OnStart() override;

private:
    const std::shared_ptr<lobby::ITileManager> _tileManager;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<IStyleMyTileService> _styleMyTileService;
};

// Tags the overview's cards of the Style My Tile maps. A locked one explains itself when tapped.
class SmtFeatureForMosController final : public frame::ControllerBase {
public:
    SmtFeatureForMosController(std::shared_ptr<lobby::IMapsOverviewScreen> mapsOverviewScreen,
                               std::shared_ptr<IStyleMyTileService> styleMyTileService,
                               std::shared_ptr<progress::IGameModel> gameModel,
                               std::shared_ptr<const core::GameData> gameData,
                               std::shared_ptr<const SmtFeatureForMosConfiguration> configuration)
        : _mapsOverviewScreen(std::move(mapsOverviewScreen)),
          _styleMyTileService(std::move(styleMyTileService)),
          _gameModel(std::move(gameModel)),
          _gameData(std::move(gameData)),
          _configuration(std::move(configuration)) {}

protected:
    // Walks the maps of the game data and not the cards, so a map for which the screen has no
    // preview is skipped.
    void OnStart() override;

private:
    // Adds a background and a button to the card's own container. The map's unlocked state decides
    // whether the button can be tapped.
    void Decorate(lobby::MapPreview& card, const core::MapDescription& map);
    // Resumes after the popup has given its answer. The event it may then dispatch carries the
    // last available map, not the locked one that was tapped.
    Task<> OnLockedMapClicked();

    const std::shared_ptr<lobby::IMapsOverviewScreen> _mapsOverviewScreen;
    const std::shared_ptr<IStyleMyTileService> _styleMyTileService;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<const core::GameData> _gameData;
    const std::shared_ptr<const SmtFeatureForMosConfiguration> _configuration;
};

// Dresses the gallery's cards of the Style My Tile tiles.
class SmtFeatureForGalleryController final : public frame::ControllerBase {
public:
    SmtFeatureForGalleryController(std::shared_ptr<lobby::IGalleryView> galleryView,
                                   std::shared_ptr<IStyleMyTileService> styleMyTileService,
                                   std::shared_ptr<progress::IGameModel> gameModel,
                                   std::shared_ptr<const SmtFeatureForGalleryConfiguration> configuration)
        : _galleryView(std::move(galleryView)),
          _styleMyTileService(std::move(styleMyTileService)),
          _gameModel(std::move(gameModel)),
          _configuration(std::move(configuration)) {}

protected:
    // Goes through the previews that exist at start, and matches their coordinates against the map
    // that is current then. A preview added later is not dressed by this controller.
    void OnStart() override;
    void OnStop() override;

private:
    // Changes the card in place. The button's background is replaced only where IsAcquire() holds;
    // the other changes apply to each card passed in.
    void Decorate(lobby::TilePreview& card);

    const std::shared_ptr<lobby::IGalleryView> _galleryView;
    const std::shared_ptr<IStyleMyTileService> _styleMyTileService;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<const SmtFeatureForGalleryConfiguration> _configuration;
    // One entry for each card dressed by Decorate, held until OnStop.
    std::vector<std::shared_ptr<SceneObject>> _logos;
};

// The invitation on the first full map, which names the next Style My Tile map.
class SmtCrmPopupController final : public hud::BaseCrmPopupController {
public:
    // Compared with the id of the current map's description. On any other map IsSpecialCondition
    // is false, whichever Style My Tile map comes next.
    static constexpr auto AvailableCrmMapId = "1_OutDoor";

    SmtCrmPopupController(std::shared_ptr<frame::ILocalStorage> localStorage, std::shared_ptr<hud::ICrmPopup> popup,
                          std::shared_ptr<IStyleMyTileService> styleMyTileService,
                          std::shared_ptr<progress::IGameModel> gameModel,
                          std::shared_ptr<const core::GameData> gameData, std::shared_ptr<net::GameSession> gameSession,
                          std::shared_ptr<const SmtFeatureCommonConfiguration> configuration,
                          std::shared_ptr<hud::IAudioManager> audioManager)
        : BaseCrmPopupController(std::move(audioManager), std::move(popup), std::move(localStorage),
                                 std::move(gameSession)),
          _styleMyTileService(std::move(styleMyTileService)),
          _gameModel(std::move(gameModel)),
          _gameData(std::move(gameData)),
          _configuration(std::move(configuration)) {}

protected:
    void OnStart() override;
    // Relies on the map stored by OnStart and does not ask the service again, so a call made
    // before OnStart gives false.
    bool IsSpecialCondition() const override;
    void SetDescription() override;
    void SetIcon() override;

private:
    const std::shared_ptr<IStyleMyTileService> _styleMyTileService;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<const core::GameData> _gameData;
    const std::shared_ptr<const SmtFeatureCommonConfiguration> _configuration;
    // Written by OnStart alone, so the condition and the description speak of the same map. Empty
    // when the feature was inactive at start or no uncompleted map was left.
    std::optional<progress::WorldState> _nearestUncompletedSmtMap;
};

}  // namespace brim::liveops
