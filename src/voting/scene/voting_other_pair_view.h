/*
 * Lets a player pick between two tiles shown together. The outer view holds two tile views and
 * passes blocks, scores and button states down to them; a tile view joins a button, a tilemap, a
 * bar of stars, a like and a description under one animator. The longer animations are coroutines,
 * so a caller can await the end of one before it takes the next step. The parts are pointers that
 * stay null until they are set, so a view has to be built before the calls that use them.
 */
#pragma once

#include "engine/kit/kit.h"
#include "frame/view_component.h"
#include "voting/scene/voting_other_contract.h"

namespace brim::engine {
class Animator;
}
namespace brim::hud {
class AwaitableAnimatorHelper;
class IViewAudioManager;
}  // namespace brim::hud

namespace brim::voting {

class VoteStarsBarView;
class VotingOtherTilemapView;

// One tile of a pair, on a card that is its button. Its score stays hidden until the player has chosen.
class VotingOtherTileView final : public Component {
public:
    explicit VotingOtherTileView(std::shared_ptr<hud::IViewAudioManager> audio) : _audio(std::move(audio)) {}

    // Switches the pointer on the button's node and touches nothing else, so the look of the tile
    // stays as the animator left it.
    void SetIsButtonEnabled(bool isEnabled) { _button->Owner().SetTakesPointer(isEnabled); }
    void DrawTile(VotedBlocks blocks, float score);
    // Makes beside the game, while this tile rests, what its choice and the next tile will draw.
    void PrepareDrawing(VotedBlocks next);
    void ShowNoContent();
    void ShowNoContentDesc();
    // The trigger is a plain string, so it has to match the name given to the animator's state;
    // the compiler can't check it.
    void ShowHiddenTile() { Show("Hide"); }
    Task<> ShowAppearAnimation();
    Task<> ShowLikedTileAnimated();
    Task<> ShowDimmedTileAnimated();
    Task<> ShowFlyLikeTrail(Vec3 finalWorldPos);

    Event<> Clicked;
    Event<> TryAgainClicked;

protected:
    void Build(ui::Node& root) override;

private:
    // How much of each part shows.
    struct Pose {
        // The defaults describe a resting tile: card and scale full, with stars, like and
        // description out of sight. A state names just what differs, so a Pose with Stars = 1 is a
        // resting tile that shows its stars.
        float Card = 1;
        float Scale = 1;
        float Stars = 0;
        float Like = 0;
        bool Description = false;
    };

    void AddStates(Animator& animator);
    void Strike(const Pose& pose);
    void Show(const std::string& trigger);

    const std::shared_ptr<hud::IViewAudioManager> _audio;
    kit::Button _button;
    std::shared_ptr<VotingOtherTilemapView> _tilemap;
    std::shared_ptr<VoteStarsBarView> _starsBarView;
    std::shared_ptr<ui::Node> _like;
    std::shared_ptr<ui::Node> _description;
    std::shared_ptr<hud::AwaitableAnimatorHelper> _animator;
};

// Two tiles, one above the other.
class VotingOtherPairView final : public frame::ViewComponent, public IVotingOtherPairView {
public:
    explicit VotingOtherPairView(std::shared_ptr<hud::IViewAudioManager> audio) : _audio(std::move(audio)) {}

    void SetIsButtonsEnabled(bool isEnabled) override;
    // Hands out a reference into a node held by a shared pointer, so _stage must be set before
    // this is asked for, and the reference must not outlive the node.
    ui::Node& TutorialHiglightTransform() const override { return *_stage; }
    ui::Node& TutorialPointerTransform() const override { return *_pointerPlace; }
    // The blocks come by value and are moved on, so a caller that gives them up pays for no copy
    // at this step.
    void FillTopTile(VotedBlocks blocks, float score) override { _topTile->DrawTile(std::move(blocks), score); }
    void FillBottomTile(VotedBlocks blocks, float score) override { _bottomTile->DrawTile(std::move(blocks), score); }
    void PrepareDrawing(VotedBlocks nextTop, VotedBlocks nextBottom) override;
    void ShowNoContent() override;
    void ShowHidedPair() override;
    Task<> ShowPairFlyOutAnim() override;
    Task<> ShowPairAppearanceAnim(std::stop_token stopToken) override;
    Task<> ShowPairChoiceAnim(int choice, Vec3 likeFlyEndPoint, std::stop_token stopToken, bool shouldFly) override;

protected:
    void Build(ui::Node& root) override;

private:
    std::shared_ptr<VotingOtherTileView> AddTile(ui::Node& pair, std::string name, int choice);
    void ShowDivider(bool isShown);

    const std::shared_ptr<hud::IViewAudioManager> _audio;
    std::shared_ptr<ui::Node> _stage;
    std::shared_ptr<ui::Node> _divider;
    std::shared_ptr<ui::Node> _pointerPlace;
    kit::Label _question;
    std::shared_ptr<VotingOtherTileView> _topTile;
    std::shared_ptr<VotingOtherTileView> _bottomTile;
    std::shared_ptr<hud::AwaitableAnimatorHelper> _pairAnimator;
};

}  // namespace brim::voting
