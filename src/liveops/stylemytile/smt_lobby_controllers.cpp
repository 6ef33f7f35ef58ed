/*
 * Runs Style My Tile in the lobby: the progress widget, the hand-out of gifts, the tile
 * highlights, the dressed cards of the overview and the gallery, and the invitation popup. Each
 * controller asks the shared service at start whether the feature is active and does none of the
 * feature's work there if it is not. The widget and the progress gifts both pass through
 * IsWidgetAllowed, so their conditions stay the same. Taps can lead to an event that names a map,
 * to the explanation popup, or to one after the other.
 */
#include "liveops/stylemytile/smt_lobby_controllers.h"

#include "core/map_data.h"
#include "core/show_map_event.h"
#include "liveops/stylemytile/explanation_popup_controller.h"
#include "liveops/stylemytile/smt_reward_controllers.h"
#include "liveops/stylemytile/smt_views.h"
#include "lobby/flow/lobby_events.h"
#include "lobby/gallery/tile_preview.h"
#include "lobby/overview/map_preview.h"

namespace brim::liveops {

namespace {

// A card named "Map" becomes "Map(SmT)". Calling it twice on one card appends the tag twice.
void MarkName(SceneObject& card) {
    card.SetName(card.Name() + "(SmT)");
}

// Neither during the first-time tutorial nor on the maps that are set to go without it.
bool IsWidgetAllowed(const progress::IGameModel& gameModel, const SmtFeatureCommonConfiguration& configuration) {
    // The tutorial is tested first, so the current map's description is not touched while one is
    // active. Otherwise a current map has to exist, because its description is dereferenced.
    return !gameModel.IsTutorialActive() &&
           std::ranges::count(configuration.UnallowedMapIds, gameModel.CurrentMapDescription()->id) == 0;
}

}  // namespace

void SmtWidgetController::OnStart() {
    // Start returns before showing anything for an inactive feature, for no uncompleted map left,
    // and for a tutorial or map that rules the widget out. The service is asked for the next map
    // only while it is active.
    const auto next = _styleMyTileService->IsActive() ? _styleMyTileService->GetNearestUncompletedMap() : std::nullopt;
    if (!next || !IsWidgetAllowed(*_gameModel, *_featureConfiguration)) {
        return;
    }
    ShowProgress();
    ShowGifts();
    _smtWidget->SetActive(true);
    ShowReadiness(*next);
}

void SmtWidgetController::OnStop() {
    _smtWidget->SetActive(false);
    _smtWidget->SetProgress(0, "");
}

void SmtWidgetController::AddEventHandlers() {
    if (_styleMyTileService->IsActive()) {
        _smtProgressModel->CollectedGiftsChanged.Add(this, &SmtWidgetController::ShowGifts);
        _starsModel->StarsChanged.Add(this, &SmtWidgetController::ShowProgress);
        _smtWidget->Clicked.Add(this, &SmtWidgetController::OnClicked);
    }
}

void SmtWidgetController::RemoveEventHandlers() {
    _smtProgressModel->CollectedGiftsChanged.RemoveAll(this);
    _starsModel->StarsChanged.RemoveAll(this);
    _smtWidget->Clicked.RemoveAll(this);
}

void SmtWidgetController::ShowProgress() {
    const auto way = _styleMyTileService->GetProgress();
    _smtWidget->SetProgress(way.PercentProgress, fmt::format("{0}/{1}", way.CurrentAmountStars, way.RequiredStars));
}

void SmtWidgetController::ShowGifts() {
    const int collected = _styleMyTileService->GetCollectedGifts();
    _smtWidget->SetIsFirstGiftCollected(collected > 0);
    _smtWidget->SetIsSecondGiftCollected(collected > 1);
}

void SmtWidgetController::ShowReadiness(const progress::WorldState& map) {
    // Unlocked is not enough to be ready: a map that was also the last one loaded does not count.
    _smtWidget->SetIsReady(map.IsMapUnlocked && map.MapId != _gameModel->LastMapLoaded());
    // The flag has to be read before it is set below. An unlocked map shown for the first time is
    // thus reported as not yet triggered, and on later showings as triggered. Setting it first
    // would lose that first animation. A locked map leaves the flag alone.
    _smtWidget->SetIsWithoutAnim(_smtProgressModel->IsMapReadyTriggered(map.MapId));
    if (map.IsMapUnlocked) {
        _smtProgressModel->SetMapReadyTriggered(map.MapId);
    }
}

void SmtWidgetController::OnClicked() {
    Logger.TraceFormat("[Quillet] {0} widget was clicked", NameOf(core::GameFeature::StyleMyTile));
    // Asked anew on each click, so that the click acts on the map that is nearest now and not on
    // the one found at start.
    const auto next = _styleMyTileService->GetNearestUncompletedMap();
    if (!next || next->MapId == _gameModel->CurrentMapData()->Name) {
        return;
    }
    if (next->IsMapUnlocked) {
        DispatchBubblingEvent(core::ShowMapEvent(next->MapId, kStyleMyTileTrigger));
    } else {
        CreateAndAddController<ExplanationPopupController>("SmtWidgetClicked");
    }
}

void SmtGiftsController::OnStart() {
    if (!_styleMyTileService->IsActive()) {
        return;
    }
    // Created ahead of the widget's conditions, so owed tile prizes are handled even on a map or
    // during a tutorial where the widget and the progress gifts stay away.
    CreateAndAddController<SmtOwedTileRewardController>();
    if (_styleMyTileService->GetNearestUncompletedMap() && IsWidgetAllowed(*_gameModel, *_featureConfiguration)) {
        CreateAndAddController<SmtProgressRewardController>();
    }
}

void SmTileHighlightController::OnStart() {
    if (!_styleMyTileService->IsActive()) {
        return;
    }
    // A snapshot taken at start: a tile completed later keeps its old flags in this list.
    std::vector<lobby::StyleMyTilePlacement> placements;
    for (const auto& tile : _styleMyTileService->GetTiles(_gameModel->CurrentMapDescription()->id)) {
        placements.push_back(
            {Vec2(tile.x, tile.y), tile.tileState->IsTileHasColoredBlocks(), tile.tileState->IsTileCompleted()});
    }
    if (!placements.empty()) {
        _tileManager->LoadStyleMyTiles(std::move(placements));
    }
}

void SmtFeatureForMosController::OnStart() {
    if (!_styleMyTileService->IsActive()) {
        return;
    }
    CreateAndAddController<SmtOwedTileRewardController>();
    for (const auto& map : _gameData->maps) {
        if (const auto card = _mapsOverviewScreen->GetPreview(map.id); card && _styleMyTileService->IsOnMap(map.id)) {
            Decorate(*card, map);
        }
    }
}

void SmtFeatureForMosController::Decorate(lobby::MapPreview& card, const core::MapDescription& map) {
    MarkName(card.Owner());
    // Index 0 puts the background before the children that the container already has.
    _configuration->BackgroundTemplate(card.UIContainter()).SetSiblingIndex(0);

    const auto button = _configuration->SmtButtonTemplate(card.UIContainter()).Get<SmtButton>();
    button->Initialize(map.id);
    if (_gameModel->GetWorldState(map).IsMapUnlocked) {
        // Only a locked map's button gets a handler, so the explanation opens just for maps that
        // are still closed.
        button->SetUnclickable(true);
    } else {
        button->Clicked.Add(this, &SmtFeatureForMosController::OnLockedMapClicked);
    }
}

// The stars that open it are earned on the last unlocked map.
Task<> SmtFeatureForMosController::OnLockedMapClicked() {
    // The popup may stay open for long and this controller may be stopped meanwhile, so the stop
    // token is tested before anything else. Result() is read only for a completed answer, and one
    // that was not submitted dispatches nothing.
    const auto answer = co_await CreateAndAddController<ExplanationPopupController>("SmtButtonOnMapsOverviewScreen");
    if (!StopToken().stop_requested() && answer.IsCompleted() && answer.Result().Submitted) {
        DispatchBubblingEvent(lobby::CompleteMosEvent(_gameModel->LastAvailableWorldState().MapId));
    }
}

void SmtFeatureForGalleryController::OnStart() {
    if (!_styleMyTileService->IsActive()) {
        return;
    }
    for (int index = 0; index < _galleryView->CountOfPreviews(); ++index) {
        const auto card = _galleryView->GetPreviewAt(index);
        if (_styleMyTileService->IsOnTile({card->Coords().x, card->Coords().y}, _gameModel->CurrentMapData()->Name)) {
            Decorate(*card);
        }
    }
}

void SmtFeatureForGalleryController::OnStop() {
    // The exchange empties the member before the loop starts, so a second OnStop finds no logos
    // and destroys none twice.
    for (const auto& logo : std::exchange(_logos, {})) {
        logo->Destroy();
    }
}

void SmtFeatureForGalleryController::Decorate(lobby::TilePreview& card) {
    MarkName(card.Owner());
    card.AddMaterialToBackground(_configuration->GradinetMaterial);
    if (card.IsAcquire()) {
        card.ChangeButtonBackground(_configuration->PreviewButtonBackground);
    }
    card.ChangeAcquire(_configuration->AcquireStates(card.UIContainter()).Get<lobby::TilePreviewAcquireStates>());
    // Kept so that OnStop can destroy it.
    _logos.push_back(Shared(&_configuration->Logo(card.UIContainter())));
}

void SmtCrmPopupController::OnStart() {
    if (_styleMyTileService->IsActive()) {
        // Stored before the base start, so the map is already there if the base class asks
        // IsSpecialCondition while starting. An inactive feature leaves it empty, and the
        // condition is then false.
        _nearestUncompletedSmtMap = _styleMyTileService->GetNearestUncompletedMap();
    }
    BaseCrmPopupController::OnStart();
}

bool SmtCrmPopupController::IsSpecialCondition() const {
    return !_gameModel->IsTutorialActive() && _nearestUncompletedSmtMap &&
           _gameModel->CurrentMapDescription()->id == AvailableCrmMapId;
}

void SmtCrmPopupController::SetDescription() {
    // Needs a stored map, which IsSpecialCondition checks for and this method does not.
    const auto map = std::ranges::find(_gameData->maps, _nearestUncompletedSmtMap->MapId, &core::MapDescription::id);
    // The pattern comes from the configuration, so fmt cannot check it at compile time, and
    // fmt::runtime is needed to accept it. A pattern that asks for more than the one argument
    // makes fmt throw. A map id that the game data lacks gives an empty name.
    Popup->SetDescriptions(
        fmt::format(fmt::runtime(_configuration->PlayNowDescription), map == _gameData->maps.end() ? "" : map->name));
}

void SmtCrmPopupController::SetIcon() {
    Popup->SetLogoIcon(kit::Picture(_configuration->LogoSprite));
    Popup->SetAccent(kSmtAccent);
}

}  // namespace brim::liveops
