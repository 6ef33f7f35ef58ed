#pragma once

#include "engine/core/event.h"

namespace brim::core {

// Moves the world map under the player's finger.
class IPanner {
public:
    virtual ~IPanner() = default;

    // Stops the glide, resets position and zoom, and keeps the map still while a tile is open.
    virtual void EnteredGameMode() = 0;
    virtual void EnterLobby() = 0;

    Event<> DoPan;
};

class IPinchZoom {
public:
    virtual ~IPinchZoom() = default;

    Event<> DoPinchZoom;
};

}  // namespace brim::core
