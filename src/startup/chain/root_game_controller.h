#pragma once

#include "lobby/flow/main_game_result.h"
#include "lobby/flow/save_data_controller.h"

namespace brim::startup {

// Runs one content scene after another, each named by the result of the last. The save events of every scene end here.
class RootGameController final : public lobby::SaveDataController {
public:
    using SaveDataController::SaveDataController;

protected:
    void OnStart() override { LifeCycle(); }

private:
    Task<> LifeCycle();

    // Gives the scene to run next, or none.
    Task<lobby::SceneResult> RunScene(lobby::SceneResult open, lobby::SceneResult previous, bool isStartApp);
};

}  // namespace brim::startup
