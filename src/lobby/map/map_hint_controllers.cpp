#include "lobby/map/map_hint_controllers.h"

#include "core/panner_contract.h"
#include "core/show_map_event.h"
#include "engine/time/timer.h"
#include "frame/local_storage.h"
#include "hud/widgets/anywhere_click.h"
#include "lobby/flow/lobby_events.h"
#include "progress/models/game_model.h"
#include "tiles/data/game_data.h"

namespace brim::lobby {

void MapTilesIndicatorController::OnStart() {
    if (_gameModel->IsTutorialActive() || _gameModel->GetCurrentMapBoughtTilesAmount() > 0) {
        return;
    }
    const auto* firstRealMap = _gameData->GetMapDescriptionByIndex(1);
    if (firstRealMap && firstRealMap->id == _gameModel->CurrentMapDescription()->id) {
        _view->FadeIn(_tipHandPosition);
    } else {
        _view->FadeInWithDelay();
    }
}

void MapTilesIndicatorController::AddEventHandlers() {
    _panner->DoPan.Add(this, [this] { _view->FadeOut(); });
    _pinchZoom->DoPinchZoom.Add(this, [this] { _view->FadeOut(); });
}

void MapTilesIndicatorController::RemoveEventHandlers() {
    _panner->DoPan.RemoveAll(this);
    _pinchZoom->DoPinchZoom.RemoveAll(this);
}

bool MapTilesIndicatorController::HandleEvent(const frame::ControllerEvent& event) {
    if (!event.Is<TileClickedEvent>()) {
        return false;
    }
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
// over, so the ribbon looks a frame after each turn it gets whether another popup has come in behind it.
Task<> MapUnlockedWidgetController::ShowWhenQuiet() {
    do {
        _turn.reset();
        co_await NextFrame();
        if (StopToken().stop_requested()) {
            co_return;
        }
        co_await _turn.emplace(StopToken()).Ready();
        if (StopToken().stop_requested()) {
            co_return;
        }
        co_await NextFrame();
        if (StopToken().stop_requested()) {
            co_return;
        }
    } while (hud::PopupTurns::Current().HasWaiting());

    // A notice, not a popup: it holds no turn while it is up, so nothing waits on it, even off the map.
    _turn.reset();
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
    _turn.reset();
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
