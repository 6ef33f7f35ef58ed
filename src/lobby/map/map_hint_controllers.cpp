#include "lobby/map/map_hint_controllers.h"

#include "core/game_data.h"
#include "core/panner_contract.h"
#include "core/show_map_event.h"
#include "engine/time/timer.h"
#include "frame/local_storage.h"
#include "hud/widgets/anywhere_click.h"
#include "lobby/flow/lobby_events.h"
#include "lobby/map/tile_manager.h"
#include "progress/models/game_model.h"

namespace brim::lobby {

void MapTilesIndicatorController::OnStart() {
    if (_gameModel->IsTutorialActive() || _gameModel->GetCurrentMapBoughtTilesAmount() > 0) {
        return;
    }
    // The map is framed anew before the hint shows, as widgets come and go or the window changes: the hand's place is
    // kept on the map's plan, where its tile stays whatever the framing.
    if (const auto map = TileManager::Instance(); map && _tipHandPosition != Vec3(0)) {
        _onPlan = map->Plan().InverseTransformPoint(_tipHandPosition);
    }
    ShowWhenQuiet();
}

Vec3 MapTilesIndicatorController::TipHandPositionNow() const {
    const auto map = TileManager::Instance();
    return map && _onPlan ? map->Plan().TransformPoint(*_onPlan) : _tipHandPosition;
}

// Not under the popups that the map shows as it opens: the hint comes once they are all closed, unless the player has
// moved the map or tapped a tile meanwhile.
Task<> MapTilesIndicatorController::ShowWhenQuiet() {
    co_await hud::PopupTurns::Quiet(StopToken());
    if (StopToken().stop_requested() || _dismissed) {
        co_return;
    }
    const auto* firstRealMap = _gameData->GetMapDescriptionByIndex(1);
    if (firstRealMap && firstRealMap->id == _gameModel->CurrentMapDescription()->id) {
        _view->FadeIn(TipHandPositionNow());
    } else {
        _view->FadeInWithDelay();
    }
}

void MapTilesIndicatorController::Dismiss() {
    _dismissed = true;
    _view->FadeOut();
}

void MapTilesIndicatorController::AddEventHandlers() {
    _panner->DoPan.Add(this, [this] { Dismiss(); });
    _pinchZoom->DoPinchZoom.Add(this, [this] { Dismiss(); });
}

void MapTilesIndicatorController::RemoveEventHandlers() {
    _panner->DoPan.RemoveAll(this);
    _pinchZoom->DoPinchZoom.RemoveAll(this);
}

bool MapTilesIndicatorController::HandleEvent(const frame::ControllerEvent& event) {
    if (!event.Is<TileClickedEvent>()) {
        return false;
    }
    _dismissed = true;
    _view->Deactivate();
    return true;
}

void MapUnlockedWidgetController::OnStart() {
    const auto lastUnlocked = LastUnlockedMapId();
    const auto viewed = _localStorage->GetData<std::optional<std::string>>(ViewedMapIdKey).value_or(lastUnlocked);
    Logger.Info("Viewed Map Id:  " + viewed);
    Logger.Info("Last Unlocked Map Id: " + lastUnlocked);
    if (viewed != lastUnlocked) {
        ShowWhenQuiet();
    } else {
        _localStorage->SetData(ViewedMapIdKey, lastUnlocked);
    }
}

// The popups of the map's entry take their turns as the map opens, and those of its features once the entry is
// over: the ribbon waits for them all.
Task<> MapUnlockedWidgetController::ShowWhenQuiet() {
    co_await hud::PopupTurns::Quiet(StopToken());
    if (StopToken().stop_requested()) {
        co_return;
    }
    // A notice, not a popup: it holds no turn while it is up, so nothing waits on it, even off the map.
    // Seen only once it is up, so a map left before then announces it again.
    _localStorage->SetData(ViewedMapIdKey, LastUnlockedMapId());
    _mapUnlockedWidget->SetActiveAnimated(true);
    _autoHide.Once(AutoHideDelay, [this] { Hide(); });
    CreateAndStart<hud::AnywhereClickHandlerController>();
}

void MapUnlockedWidgetController::Hide() {
    _mapUnlockedWidget->SetActiveAnimated(false);
}

void MapUnlockedWidgetController::OnStop() {
    _autoHide.Stop();
    _mapUnlockedWidget->SetActive(false);
}

void MapUnlockedWidgetController::AddEventHandlers() {
    _mapUnlockedWidget->Clicked.Add(this, [this] { DispatchBubblingEvent(core::ShowMapEvent(LastUnlockedMapId())); });
}

bool MapUnlockedWidgetController::HandleEvent(const frame::ControllerEvent& event) {
    if (!event.Is<hud::AnywhereClickEvent>()) {
        return false;
    }
    Hide();
    return true;
}

std::string MapUnlockedWidgetController::LastUnlockedMapId() const {
    return _gameModel->LastUnlockedMapDescription()->id;
}

}  // namespace brim::lobby
