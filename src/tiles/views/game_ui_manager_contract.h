#pragma once

#include <stop_token>

namespace brim::tiles {

// The screen-wide celebrations of the tile screen.
class IGameUIManager {
public:
    virtual ~IGameUIManager() = default;

    // For the finished base layers. The token cuts it short.
    virtual void ShowLevelCompleteAnimation(std::stop_token stopToken) = 0;
    virtual void ExitGame() = 0;

    // For the finished tile.
    virtual void TriggerDecorationsComplete() = 0;
};

}  // namespace brim::tiles
