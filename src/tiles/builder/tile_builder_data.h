#pragma once

#include <memory>
#include <string>

#include "core/tile_type.h"
#include "engine/core/math.h"
#include "frame/controllers/controller_result.h"

namespace brim::services {
class IRewards;
}

namespace brim::tiles {

// The two base layers are free to colour; from the decoration layer up, each block costs coins.
namespace TileBuilderConstants {
inline constexpr int FirstBaseLayer = 0;
inline constexpr int SecondBaseLayer = 1;
inline constexpr int DecorationLayer = 2;
inline constexpr int MaxStarsCount = 3;
}  // namespace TileBuilderConstants

constexpr bool IsDecorationLayer(int height) {
    return height >= TileBuilderConstants::DecorationLayer;
}

// What a tile screen is opened with.
struct TileBuilderData {
    core::TileType TileType = core::TileType::Standart;
    std::shared_ptr<const services::IRewards> AnalyticRewards;
    Vec2i LevelPlacement;      // On the current map.
    bool SpendEnergy = false;  // The tile was paid for in this visit.
    std::string TriggeredBy;
};

// How a tile screen ended; it travels in a shared_ptr. A plain one leads back to the lobby.
struct TileBuilderResult : frame::IControllerResult {
    virtual ~TileBuilderResult() = default;
};

struct RedirectToMapTileBuilderResult : TileBuilderResult {
    explicit RedirectToMapTileBuilderResult(std::string redirectToMapID)
        : RedirectToMapId(std::move(redirectToMapID)) {}

    std::string RedirectToMapId;
};

}  // namespace brim::tiles
