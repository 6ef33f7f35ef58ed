#pragma once

#include "core/scene_index.h"
#include "lobby/flow/main_game_result.h"
#include "lobby/flow/scene_controller.h"

namespace brim::hud {
class IAudioManager;
}

namespace brim::progress {
class IGameModel;
}

namespace brim::lobby {

// The main scene: the lobby, a tile, the lobby again, until a feature asks for its own scene.
// Its argument says whether the game has just started.
class MainGameSceneController final : public lobby::SceneController<SceneResult>,
                                      public frame::IControllerArgsProvider<bool> {
public:
    MainGameSceneController(std::shared_ptr<hud::IAudioManager> audioManager,
                            std::shared_ptr<services::IAnalyticsService> analyticsService,
                            std::shared_ptr<progress::IGameModel> gameModel)
        : SceneController(std::move(analyticsService)),
          _audioManager(std::move(audioManager)),
          _gameModel(std::move(gameModel)) {}

    void SetArg(bool isStartApp) override { _isStartApp = isStartApp; }

protected:
    void OnStart() override;
    void OnStop() override;
    bool HandleEvent(const frame::ControllerEvent& event) override;
    int SceneId() const override { return core::SceneIndex::MainGame; }
    Task<> Process() override;

private:
    Task<> LobbyLoop();

    const std::shared_ptr<hud::IAudioManager> _audioManager;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    bool _isStartApp = false;
};

}  // namespace brim::lobby
