#pragma once

#include "homestead/tile/tile_screen_contract.h"

namespace brim::services {
class IAnalyticsService;
}

namespace brim::homestead {

// Shows the screen that suits a mission's place in the vote, and then each screen that the last one names.
class HomesteadTileScreenController final : public frame::ControllerWithResultBase<HomesteadTileViewResult>,
                                            public frame::IControllerArgsProvider<HomesteadTileViewResult> {
public:
    HomesteadTileScreenController(std::shared_ptr<services::IAnalyticsService> analytics,
                                  std::shared_ptr<IHomesteadService> homesteadService)
        : _analytics(std::move(analytics)), _homesteadService(std::move(homesteadService)) {}

    void SetArg(HomesteadTileViewResult data) override { _data = data; }

private:
    void OnStart() override { FailOnError(Run()); }
    bool HandleEvent(const frame::ControllerEvent& event) override;

    Task<> Run();
    Task<frame::OperationResult<HomesteadTileViewResult>> ShowScreen();

    const std::shared_ptr<services::IAnalyticsService> _analytics;
    const std::shared_ptr<IHomesteadService> _homesteadService;
    HomesteadTileViewResult _data;
};

}  // namespace brim::homestead
