#pragma once

#include "core/scene_index.h"
#include "lobby/flow/main_game_result.h"
#include "lobby/flow/scene_controller.h"

namespace brim::voting {

using OpenVotingOthers = std::shared_ptr<const lobby::OpenVotingOthersMainGameResult>;

// The scene in which the player votes on other players' tiles. It leads back to the scene that opened it.
class VotingOtherSceneController final : public lobby::SceneController<frame::UnitControllerResult>,
                                         public frame::IControllerArgsProvider<OpenVotingOthers> {
public:
    explicit VotingOtherSceneController(std::shared_ptr<services::IAnalyticsService> analytics)
        : SceneController(std::move(analytics)) {}

    void SetArg(OpenVotingOthers data) override { _data = std::move(data); }

private:
    int SceneId() const override { return core::SceneIndex::VotingOthers; }
    Task<> Process() override;

    OpenVotingOthers _data;
};

}  // namespace brim::voting
