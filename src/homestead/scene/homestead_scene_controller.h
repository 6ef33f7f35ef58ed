#pragma once

#include "core/scene_index.h"
#include "lobby/flow/main_game_result.h"
#include "lobby/flow/scene_controller.h"

namespace brim::homestead {

// Runs the mode in its scene, and then names the main game as the next one, or the vote if the player asked for it.
class HomesteadSceneController final : public lobby::SceneController<lobby::SceneResult> {
public:
    explicit HomesteadSceneController(std::shared_ptr<services::IAnalyticsService> analytics)
        : SceneController(std::move(analytics)) {}

private:
    int SceneId() const override { return core::SceneIndex::Homestead; }
    Task<> Process() override;
    bool HandleEvent(const frame::ControllerEvent& event) override;
};

}  // namespace brim::homestead
