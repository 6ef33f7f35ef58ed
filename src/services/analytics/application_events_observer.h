#pragma once

#include "engine/time/date_time.h"
#include "frame/app/application_events.h"

namespace brim::core {
struct GameData;
}  // namespace brim::core

namespace brim::services {

class IAnalyticsService;
class ITileInventoryModel;

// Reports the end of a session whenever the game is left, and a new one when the player has been away long enough.
class ApplicationEventsObserver final : public Object, public frame::IObserver {
public:
    static constexpr double SessionLostInMinutes = 5.0;

    ApplicationEventsObserver(std::shared_ptr<const core::GameData> gameData,
                              std::shared_ptr<ITileInventoryModel> tileInventory,
                              std::shared_ptr<frame::ApplicationEvents> appEvents,
                              std::shared_ptr<IAnalyticsService> analytics)
        : _gameData(std::move(gameData)),
          _tileInventory(std::move(tileInventory)),
          _appEvents(std::move(appEvents)),
          _analytics(std::move(analytics)) {}

    void Start() override;
    void Stop() override;

private:
    void OnFocusLost();
    void OnFocusRestore();
    void ReportSessionEnd();

    std::shared_ptr<const core::GameData> _gameData;
    std::shared_ptr<ITileInventoryModel> _tileInventory;
    std::shared_ptr<frame::ApplicationEvents> _appEvents;
    std::shared_ptr<IAnalyticsService> _analytics;
    DateTime _focusLostTime;
};

}  // namespace brim::services
