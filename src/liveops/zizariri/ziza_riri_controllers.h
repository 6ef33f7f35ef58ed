#pragma once

#include "liveops/crm/campaign_widget_controller.h"
#include "liveops/zizariri/ziza_riri_contract.h"

namespace brim::progress {
class IStarsModel;
}
namespace brim::services {
class IAnalyticsService;
}
namespace brim::tiles {
class ITileBuilderModel;
}

namespace brim::liveops {

// Runs under the tile screen, and counts the tile when its last star is earned. A tile counts once: stars that reach
// it once it is complete, or that reach a tile opened complete, count nothing.
class ZizaRiriOnTileController : public frame::ControllerBase {
protected:
    ZizaRiriOnTileController(std::shared_ptr<IZizaRiriService> service,
                             std::shared_ptr<services::IAnalyticsService> analyticsService,
                             std::shared_ptr<tiles::ITileBuilderModel> tileBuilderModel,
                             std::shared_ptr<progress::IStarsModel> starsModel)
        : _service(std::move(service)),
          _analyticsService(std::move(analyticsService)),
          _tileBuilderModel(std::move(tileBuilderModel)),
          _starsModel(std::move(starsModel)) {}

private:
    void OnStart() override;
    void OnStop() override;
    void OnStarsChanged();

    const std::shared_ptr<IZizaRiriService> _service;
    const std::shared_ptr<services::IAnalyticsService> _analyticsService;
    const std::shared_ptr<tiles::ITileBuilderModel> _tileBuilderModel;
    const std::shared_ptr<progress::IStarsModel> _starsModel;
    bool _isTileCounted = false;
};

// The widget on the map. It cheers once for the tiles counted since it last showed, and opens the info popup.
class ZizaRiriWidgetController : public CampaignWidgetController {
protected:
    ZizaRiriWidgetController(std::shared_ptr<IZizaRiriService> service, const Widgets& widgets,
                             std::shared_ptr<core::ITimerService> timerService)
        : CampaignWidgetController(service, widgets, std::move(timerService)), _service(service) {}

private:
    std::string TimeText(TimeSpan left) const override;
    void OnShown() override;
    void OnStop() override;

    const std::shared_ptr<IZizaRiriService> _service;
};

// The variants differ only in the service that they ask the container for.

template <class TService>
class ZizaRiriOnTileControllerOf : public ZizaRiriOnTileController {
public:
    ZizaRiriOnTileControllerOf(std::shared_ptr<TService> service,
                               std::shared_ptr<services::IAnalyticsService> analytics,
                               std::shared_ptr<tiles::ITileBuilderModel> tile,
                               std::shared_ptr<progress::IStarsModel> stars)
        : ZizaRiriOnTileController(std::move(service), std::move(analytics), std::move(tile), std::move(stars)) {}
};

template <class TService>
class ZizaRiriWidgetControllerOf : public ZizaRiriWidgetController {
public:
    ZizaRiriWidgetControllerOf(std::shared_ptr<TService> service, Widgets widgets,
                               std::shared_ptr<core::ITimerService> timer)
        : ZizaRiriWidgetController(std::move(service), widgets, std::move(timer)) {}
};

using ZizaRiriRegularOnTileController = ZizaRiriOnTileControllerOf<IZizaRiriRegularService>;
using ZizaRiriReskinOnTileController = ZizaRiriOnTileControllerOf<IZizaRiriReskinService>;
using ZizaRiriRegularWidgetController = ZizaRiriWidgetControllerOf<IZizaRiriRegularService>;
using ZizaRiriReskinWidgetController = ZizaRiriWidgetControllerOf<IZizaRiriReskinService>;

}  // namespace brim::liveops
