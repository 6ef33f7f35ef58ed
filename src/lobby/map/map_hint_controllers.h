#pragma once

#include <optional>

#include "engine/time/timer.h"
#include "frame/controllers/controller.h"
#include "hud/popups/popup_turns.h"
#include "lobby/map/map_hints_contract.h"

namespace brim::frame {
class ILocalStorage;
}

namespace brim::progress {
class IGameModel;
}

namespace brim::core {
struct GameData;
}  // namespace brim::core

namespace brim::core {
class IPanner;
class IPinchZoom;
}  // namespace brim::core

namespace brim::lobby {

// Invites the player to tap a tile, on a map where none has been opened. Its argument is where the hand points.
class MapTilesIndicatorController final : public frame::ControllerBase, public frame::IControllerArgsProvider<Vec3> {
public:
    MapTilesIndicatorController(std::shared_ptr<core::IPanner> panner, std::shared_ptr<core::IPinchZoom> pinchZoom,
                                std::shared_ptr<IMapTilesIndicatorView> view,
                                std::shared_ptr<progress::IGameModel> gameModel,
                                std::shared_ptr<const core::GameData> gameData)
        : _panner(std::move(panner)),
          _pinchZoom(std::move(pinchZoom)),
          _view(std::move(view)),
          _gameModel(std::move(gameModel)),
          _gameData(std::move(gameData)) {}

    void SetArg(Vec3 tipHandPosition) override { _tipHandPosition = tipHandPosition; }

protected:
    void OnStart() override;
    void OnStop() override { _view->Deactivate(); }
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;
    bool HandleEvent(const frame::ControllerEvent& event) override;

private:
    Task<> ShowWhenQuiet();
    void Dismiss();
    // Where the tile that the hand points at shows now.
    Vec3 TipHandPositionNow() const;

    const std::shared_ptr<core::IPanner> _panner;
    const std::shared_ptr<core::IPinchZoom> _pinchZoom;
    const std::shared_ptr<IMapTilesIndicatorView> _view;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<const core::GameData> _gameData;
    Vec3 _tipHandPosition{0};
    std::optional<Vec3> _onPlan;  // The same place, on the map's plan.
    bool _dismissed = false;
};

// Announces each newly unlocked map once, with a ribbon that leads there. The ribbon gives way to every popup that
// the map shows as it opens.
class MapUnlockedWidgetController final : public frame::ControllerBase {
public:
    static constexpr auto ViewedMapIdKey = "MapUnlockedWidgetController_ViewedMapIdKey";
    static constexpr auto AutoHideDelay = TimeSpan::FromMilliseconds(4000);

    MapUnlockedWidgetController(std::shared_ptr<frame::ILocalStorage> localStorage,
                                std::shared_ptr<progress::IGameModel> gameModel,
                                std::shared_ptr<IMapUnlockedWidget> mapUnlockedWidget)
        : _localStorage(std::move(localStorage)),
          _gameModel(std::move(gameModel)),
          _mapUnlockedWidget(std::move(mapUnlockedWidget)) {}

protected:
    void OnStart() override;
    void OnStop() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override { _mapUnlockedWidget->Clicked.RemoveAll(this); }
    bool HandleEvent(const frame::ControllerEvent& event) override;

private:
    std::string LastUnlockedMapId() const;
    Task<> ShowWhenQuiet();
    void Hide();

    const std::shared_ptr<frame::ILocalStorage> _localStorage;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<IMapUnlockedWidget> _mapUnlockedWidget;
    Timer _autoHide;
};

}  // namespace brim::lobby
