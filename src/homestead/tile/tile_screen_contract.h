#pragma once

#include "frame/controllers/controller.h"
#include "homestead/model/homestead_trail_tile_status.h"
#include "tiles/builder/tile_builder_data.h"

// What all the screens of a mission's tile share.
namespace brim::homestead {

class IHomesteadService;

// How a tile screen ended. A type other than Idle names the screen that comes next.
struct HomesteadTileViewResult : tiles::TileBuilderResult {
    explicit HomesteadTileViewResult(int missionId = 0, bool completed = false,
                                     TrailTileStatus screenType = TrailTileStatus::Idle)
        : MissionId(missionId), Completed(completed), ScreenType(screenType) {}

    static HomesteadTileViewResult Empty() { return HomesteadTileViewResult(-1); }

    int MissionId;
    bool Completed;
    TrailTileStatus ScreenType;
};

// What a tile screen is opened with.
struct HomesteadTileRenderData {
    int MissionId = 0;
    bool IsCompleted = false;
};

// Base of the tile screens: the campaign cannot end while one is open, and the back button closes it.
class HomesteadTileViewBaseController : public frame::ControllerWithResultBase<HomesteadTileViewResult>,
                                        public frame::IControllerArgsProvider<HomesteadTileRenderData> {
public:
    void SetArg(HomesteadTileRenderData data) override { _data = data; }

protected:
    explicit HomesteadTileViewBaseController(std::shared_ptr<IHomesteadService> homesteadService)
        : _homesteadService(std::move(homesteadService)) {}

    void OnStart() override;
    void OnStop() override;
    bool HandleEvent(const frame::ControllerEvent& event) override;
    virtual void OnBackButtonClicked() {}

    const std::shared_ptr<IHomesteadService> _homesteadService;
    HomesteadTileRenderData _data;
};

}  // namespace brim::homestead
