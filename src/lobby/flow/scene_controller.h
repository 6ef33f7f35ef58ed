#pragma once

#include "frame/controllers/controller.h"

namespace brim::services {
class IAnalyticsService;
}

namespace brim::lobby {

// The stay of a content scene on top of those that start-up keeps loaded.
class SceneVisit : public Object {
public:
    explicit SceneVisit(std::shared_ptr<services::IAnalyticsService> analyticsService)
        : _analyticsService(std::move(analyticsService)) {}

    // Loads the scene, makes it the active one, and gives the controller its save controller.
    Task<> Enter(std::shared_ptr<frame::ControllerBase> controller, int sceneId);
    void Leave(int sceneId);

private:
    void GameManagerOnUpdatedEnergyAmount(const std::string& blockEnergyType, const std::string& triggeredBy,
                                          int energyAmount);

    const std::shared_ptr<services::IAnalyticsService> _analyticsService;
    int _prevActiveSceneIndex = -1;
};

// Runs one content scene: loads it as it starts, hands over to Process, and unloads it as it stops.
// An error on the way fails its result.
template <class TResult>
class SceneController : public frame::ControllerWithResultBase<TResult> {
protected:
    explicit SceneController(std::shared_ptr<services::IAnalyticsService> analyticsService)
        : _visit(std::move(analyticsService)) {}

    virtual int SceneId() const = 0;

    // The scene's own flow, begun once the scene is ready. It ends the scene by completing this controller.
    virtual Task<> Process() = 0;

    void OnStart() override { this->FailOnError(Run()); }
    void OnStop() override { _visit.Leave(SceneId()); }

private:
    Task<> Run() {
        co_await _visit.Enter(Shared(this), SceneId());
        if (!this->StopToken().stop_requested()) {
            co_await Process();
        }
    }

    SceneVisit _visit;
};

}  // namespace brim::lobby
