#pragma once

#include "engine/core/per_run.h"

namespace brim::lobby {

// What the player's fingers are doing to the map. The panner and the zoom write it; taps and hints heed it.
struct MapGestures {
    static MapGestures& Current() { return PerRun<MapGestures>(); }

    bool IsPanning = false;
    bool IsPinching = false;
};

}  // namespace brim::lobby
