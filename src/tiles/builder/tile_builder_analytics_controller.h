/*
 * Declares a controller that is handed a TileBuilderData and then works in its start and stop
 * hooks alone, reading the shared tile model rather than following events.
 */
#pragma once

#include "engine/time/time_span.h"
#include "frame/controllers/controller.h"
#include "services/analytics/analytics_service_contract.h"
#include "services/analytics/smt_analytics_model.h"
#include "tiles/builder/tile_builder_data.h"

namespace brim::tiles {

class ITileBuilderModel;

// Reports one visit to a tile: its start, and at its end what was done, if anything was.
class TileBuilderAnalyticsController final : public frame::ControllerBase,
                                             public frame::IControllerArgsProvider<TileBuilderData> {
public:
    TileBuilderAnalyticsController(std::shared_ptr<services::IAnalyticsService> analyticsService,
                                   std::shared_ptr<services::ISmtAnalyticsModel> smtAnalyticsModel,
                                   std::shared_ptr<ITileBuilderModel> tileBuilderModel);

    // Has to be called before the start, because OnStart already reads the tile type and the
    // trigger from _data.
    void SetArg(TileBuilderData data) override { _data = std::move(data); }

protected:
    void OnStart() override;
    void OnStop() override;

private:
    void SendStartTileAnalytic();
    void SendTilePlayedAnalytics();
    // Empty unless the arguments carry rewards, this visit coloured something and the tile is
    // complete.
    services::RewardAmounts GetExtraRewards() const;

    const std::shared_ptr<services::IAnalyticsService> _analyticsService;
    const std::shared_ptr<services::ISmtAnalyticsModel> _smtAnalyticsModel;
    const std::shared_ptr<ITileBuilderModel> _tileBuilderModel;
    TileBuilderData _data;
    // A reading of the real-time clock, not a duration; set by OnStart.
    TimeSpan _startPlayTime;
};

}  // namespace brim::tiles
