#pragma once

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/kit/kit.h"
#include "frame/view_component.h"
#include "homestead/scene/trail_contract.h"

// What stands along the trail.
namespace brim::homestead {

// A mission: its subject on a patch of meadow, grey until it is reached.
class HomesteadTrailTileView final : public Component, public IHomesteadTrailTileView {
public:
    static constexpr Vec2 kSize{320, 270};
    // How far its name hangs below its box, and its subject stands above.
    static constexpr float kBelow = 8;
    static constexpr float kAbove = 32;

    // The rays that beckon to the current mission turn in `glow`, which lies under every stop of the trail.
    HomesteadTrailTileView(MissionData mission, std::shared_ptr<ui::Node> glow)
        : _mission(std::move(mission)), _glow(std::move(glow)) {}

    int HomesteadMissionId() const override { return _mission.Id; }
    SceneObject& Transform() const override { return Owner(); }
    SceneObject& TutorialPlaceholder() const override { return _ground->Owner(); }

    void ApplyState() override { CurrentTileState->UpdateTileIcon(*this); }
    void SetVoteTrailTileIcon(Sprite voteStateIcon) override;
    void ResetVoteTrailTileIcon() override { SetVoteTrailTileIcon(nullptr); }
    void Activate() override { SetState(ACTIVE); }
    void Complete() override;
    // Without the animation.
    void SetCompleted(bool completed);
    void ToolTipEnable(bool enable) { _tooltip->SetActive(enable); }

    // False when another completion has taken over.
    Task<bool> CompleteAnimResult() const { return _completion.GetTask(); }

    Event<HomesteadTrailTileDto> Clicked;

private:
    enum State { DEFAULT, ACTIVE, COMPLETED };

    void Build(ui::Node& root) override;
    void AddTooltip(ui::Node& root);
    void AddAnimator(ui::Node& root);
    void SetState(State state) { _animator->SetInteger("TileState", state); }
    void Dress(State state);
    void CompleteAnimFinished() { _completion.TrySetResult(true); }

    const MissionData _mission;
    const std::shared_ptr<ui::Node> _glow;
    std::shared_ptr<Animator> _animator;
    std::shared_ptr<ParticleSystem> _sparkles;
    std::shared_ptr<ui::Node> _tooltip;
    std::shared_ptr<ui::Node> _voteBubble;
    std::shared_ptr<ui::Box> _plate;
    kit::Image _voteIcon;
    kit::Image _rays;
    kit::Image _ground;
    kit::Image _subject;
    kit::Image _badge;
    TaskCompletionSource<bool> _completion;
};

// A chest that rattles, and bursts open.
class HomesteadTrailChestView : public frame::ViewComponent {
public:
    void SetType(HomesteadTrailChestType type) { _type = type; }
    // Without the animation.
    void SetCompleted(bool rewardCollected);
    // Ends when it stands open.
    Task<> Collect();

    Event<> ChestOpened;

protected:
    void Build(ui::Node& root) override;

private:
    enum State { DEFAULT = 1, REWARD_COLLECTED = 2 };

    void Show(bool isOpen);
    void OnChestOpened() { ChestOpened(); }

    HomesteadTrailChestType _type = HomesteadTrailChestType::SILVER;
    std::shared_ptr<Animator> _animator;
    std::shared_ptr<ParticleSystem> _sparkles;
    kit::Image _picture;
};

// The chest at the trail's end, on a patch of its own.
class HomesteadTrailGrandPrizeView final : public HomesteadTrailChestView {
    void Build(ui::Node& root) override;
};

}  // namespace brim::homestead
