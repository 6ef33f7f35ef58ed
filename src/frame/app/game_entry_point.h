#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace brim::frame {

class IGameInitializer {
public:
    virtual ~IGameInitializer() = default;
    virtual void Run() = 0;
};

// The one place where the game's logic starts: in the first frame of the loader scene.
class GameEntryPoint : public Component {
public:
    explicit GameEntryPoint(std::shared_ptr<IGameInitializer> gameInitializer)
        : _gameInitializer(std::move(gameInitializer)) {}

protected:
    void Start() override { _gameInitializer->Run(); }

private:
    std::shared_ptr<IGameInitializer> _gameInitializer;
};

}  // namespace brim::frame
