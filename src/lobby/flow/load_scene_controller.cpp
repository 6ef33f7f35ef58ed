#include "lobby/flow/load_scene_controller.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "hud/views/loading_screen_contract.h"

namespace brim::lobby {
namespace {

bool IsCancellation(const std::exception_ptr& error) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
    }
    return false;
}

}  // namespace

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

// The clock's first word comes before the load has begun, and finds nothing to do.
void LoadSceneController::OnClockUpdated(TimeSpan elapsed) {
    if (!_load) {
        return;
    }
    if (_load->Progress == SceneLoad::kReadyToActivate && !_load->AllowSceneActivation) {
        _load->AllowSceneActivation = true;
    }
    // A load unloaded before it came is over too, though it never got as far as done.
    if (!_load->IsDone && _load->Completion.GetTask().IsPending()) {
        return;
    }
    _clock->OnUpdated.RemoveAll(this);
    const auto error = _load->Completion.GetTask().Error();
    if (IsCancellation(error)) {
        // Unloaded before it came: nobody waits for it any more, and the clock need not wake the game for it.
        _clock->Release();
        return;
    }
    Logger.Debug(fmt::format("Loading takes {} ms", elapsed.TotalMilliseconds()));
    error ? Fail(error) : Complete();
}

}  // namespace brim::lobby
