#pragma once

#include <string>

#include "engine/core/math.h"
#include "frame/controllers/controller_result.h"

namespace brim::lobby {

// How a lobby ended. It travels in a shared_ptr, and the main scene's loop asks for its class.
struct LobbyResult : frame::IControllerResult {
    virtual ~LobbyResult() = default;
};

struct OpenTileLobbyResult : LobbyResult {
    OpenTileLobbyResult() = default;
    OpenTileLobbyResult(Vec2i coords, bool spendEnergy, std::string triggeredBy)
        : Coords(coords), SpendEnergy(spendEnergy), TriggeredBy(std::move(triggeredBy)) {}

    Vec2i Coords;
    bool SpendEnergy = false;  // The tile was paid for just now.
    std::string TriggeredBy;
};

struct ReloadLobbyResult : LobbyResult {};
struct OpenHomesteadFeatureLobbyResult : LobbyResult {};

}  // namespace brim::lobby
