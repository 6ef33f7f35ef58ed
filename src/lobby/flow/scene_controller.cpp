#include "lobby/flow/scene_controller.h"

#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "lobby/flow/load_scene_controller.h"
#include "lobby/flow/save_data_controller.h"
#include "progress/manager/game_manager.h"
#include "services/analytics/analytics_service_contract.h"

namespace brim::lobby {
namespace {

// The pictures that the scene coming next shares with the one left are kept: they are let go of only once the next
// scene, whose load has begun by then, holds its own.
Task<> UnloadAndRelease(int sceneId) {
    co_await Scenes::UnloadAsync(sceneId);
    co_await Yield();  // The scene's views go first, and their pictures with them.
    co_await Scenes::LoadsUnderWayEnded();
    resources::UnloadUnused();
}

}  // namespace

Task<> SceneVisit::Enter(std::shared_ptr<frame::ControllerBase> controller, int sceneId) {
    _prevActiveSceneIndex = Scenes::ActiveIndex();
    co_await controller->CreateAndAddController<LoadSceneController>(sceneId);
    if (controller->StopToken().stop_requested()) {
        co_return;
    }
    Scenes::SetActive(sceneId);
    if (const auto manager = progress::GameManager::Instance()) {
        manager->UpdatedEnergyAmount.Add(this, &SceneVisit::GameManagerOnUpdatedEnergyAmount);
    }
    controller->CreateAndStart<SaveDataController>();
}

void SceneVisit::Leave(int sceneId) {
    if (const auto manager = progress::GameManager::Instance()) {
        manager->UpdatedEnergyAmount.RemoveAll(this);
    }
    Scenes::SetActive(_prevActiveSceneIndex);
    UnloadAndRelease(sceneId);
}

void SceneVisit::GameManagerOnUpdatedEnergyAmount(const std::string& blockEnergyType, const std::string& triggeredBy,
                                                  int energyAmount) {
    _analyticsService->SendEnergyUpdateEvent(blockEnergyType, triggeredBy, energyAmount);
}

}  // namespace brim::lobby
