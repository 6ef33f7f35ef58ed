#pragma once

#include "homestead/model/trail_tile_status.h"
#include "tiles/builder/tile_builder_data.h"

namespace brim::homestead {

// Which tile screen to open, and afterwards how it ended.
struct HomesteadTileViewResult : tiles::TileBuilderResult {
    explicit HomesteadTileViewResult(int missionId = -1, bool completed = false,
                                     TrailTileStatus screenType = TrailTileStatus::Idle)
        : MissionId(missionId), Completed(completed), ScreenType(screenType) {}

    static HomesteadTileViewResult Empty() { return HomesteadTileViewResult(); }

    int MissionId;
    bool Completed;
    TrailTileStatus ScreenType;
};

// What every tile screen is opened with.
struct HomesteadTileRenderData {
    int MissionId = 0;
    bool IsCompleted = false;
};

}  // namespace brim::homestead
