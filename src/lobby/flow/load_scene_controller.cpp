#include "lobby/flow/load_scene_controller.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "engine/time/precise_stopwatch.h"
#include "hud/views/loading_screen_contract.h"

namespace brim::lobby {

void LoadSceneController::OnStart() {
    _loadingScreen->SetActive(true);
    Load();
}

void LoadSceneController::OnStop() {
    _loadingScreen->SetActiveAnimated(false);
}

// The stage builds the scene at its next step, and the answer follows within that frame.
Task<> LoadSceneController::Load() {
    const PreciseStopwatch stopwatch;
    const auto load = Scenes::LoadAsync(_sceneIndex, LoadSceneMode::Additive);
    std::exception_ptr error;
    try {
        co_await load->Completion.GetTask();
    } catch (const OperationCanceledException&) {
        co_return;  // Unloaded before it came: nobody waits for it any more.
    } catch (...) {
        error = std::current_exception();
    }
    if (!IsRunning()) {
        co_return;
    }
    Logger.Debug(fmt::format("Loading takes {} ms", stopwatch.ElapsedMilliseconds()));
    error ? Fail(error) : Complete();
}

}  // namespace brim::lobby
