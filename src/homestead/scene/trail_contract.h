#pragma once

#include "engine/async/task.h"
#include "engine/gfx/texture.h"
#include "engine/scene/scene_object.h"
#include "frame/view.h"
#include "homestead/model/homestead_feature_data.h"
#include "homestead/model/homestead_static_data.h"
#include "homestead/model/homestead_trail_tile_status.h"
#include "homestead/scene/trail_tile_state_provider.h"

// Tile i and chest i of the trail belong to the mission whose id is i.
namespace brim::homestead {

class IHomesteadTrailTileView {
public:
    virtual ~IHomesteadTrailTileView() = default;

    virtual int HomesteadMissionId() const = 0;
    virtual SceneObject& Transform() const = 0;
    virtual SceneObject& TutorialPlaceholder() const = 0;

    // Shows CurrentTileState.
    virtual void ApplyState() = 0;
    virtual void SetVoteTrailTileIcon(Sprite voteStateIcon) = 0;
    virtual void ResetVoteTrailTileIcon() = 0;
    virtual void Complete() = 0;
    virtual void Activate() = 0;

    // What a tap on the tile reports.
    HomesteadTrailTileDto Dto() const {
        return {HomesteadMissionId(), CurrentTileState ? CurrentTileState->TrailTileStatus() : TrailTileStatus::Idle};
    }

    std::shared_ptr<ITrailTileState> CurrentTileState;
};

class IHomesteadTrailView : public virtual frame::IView {
public:
    using Tile = std::shared_ptr<IHomesteadTrailTileView>;

    virtual std::vector<Tile> TrailTiles() const = 0;
    // Null outside the trail.
    virtual Tile GetTile(int index) const = 0;
    virtual void SetData(const std::vector<HomesteadMissionData>& missions, const HomesteadQuestData& quest) = 0;
    virtual void ActivateNextMission(int missionId) = 0;
    virtual void MissionToolTipEnable(int missionId, bool enabled) = 0;

    // Each ends with its animation.
    virtual AnyTask CompleteMission(int missionId) = 0;
    virtual Task<> OpenChest(const HomesteadChestRewardData& chest) = 0;
    virtual Task<> OpenGrandChest() = 0;

    Event<HomesteadTrailTileDto> OnMissionClicked;
    Event<> TrailAnimationFinished;
};

// Shows the grand prize, and whether it has been claimed.
class IHomesteadTrailBottomPanel : public virtual frame::IView {
public:
    virtual void SetData(int stars, int packs, double coins) = 0;
    virtual void SetClaimed(bool claimed) = 0;
};

}  // namespace brim::homestead
