/*
 * Loads a scene on top of the open ones, behind the loading screen. The load is started with its
 * activation held back, and the clock's updates carry it on: one lets it activate, and one that
 * finds it done ends the controller with success or the load's error.
 */
#include "startup/chain/load_scene_controller.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "lobby/views/loading_screen_contract.h"

namespace brim::startup {

void LoadSceneController::OnStart() {
    _loadingScreen->SetActive(true);
    _clock->StartStopWatch();
    _clock->OnUpdated.Add(this, &LoadSceneController::OnClockUpdated);
    _load = Scenes::LoadAsync(_sceneIndex, LoadSceneMode::Additive);
    _load->AllowSceneActivation = false;
}

void LoadSceneController::OnStop() {
    _loadingScreen->SetActiveAnimated(false);
    _clock->Release();
}

void LoadSceneController::OnClockUpdated(TimeSpan elapsed) {
    if (_load->Progress == SceneLoad::kReadyToActivate) {
        _load->AllowSceneActivation = true;
    }
    if (_load->IsDone) {
        Logger.Debug(fmt::format("Loading takes {} ms", elapsed.TotalMilliseconds()));
        // Removed before the controller ends, so that a further update cannot end it twice.
        _clock->OnUpdated.RemoveAll(this);
        const auto error = _load->Completion.GetTask().Error();
        error ? Fail(error) : Complete();
    }
}

}  // namespace brim::startup
