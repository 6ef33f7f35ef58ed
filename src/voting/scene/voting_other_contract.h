#pragma once

#include "engine/scene/scene_object.h"
#include "hud/popups/popup_contract.h"
#include "progress/models/brimfield_reward.h"
#include "voting/others/voting_other_service_contract.h"

namespace brim::voting {

// A choice is also the key of its tile in the pair.
inline constexpr int kTopTile = 1;
inline constexpr int kBottomTile = 2;

// Of a block's picture, to one unit of its offset.
inline constexpr float PixelsPerUnit = 100;

using VotedBlocks = std::vector<VotingOtherTileBlockViewData>;

class IVotingOtherBackButton : public virtual frame::IView {
public:
    Event<> Clicked;
};

class IVotingOtherSkipButton : public virtual frame::IView {
public:
    Event<> Clicked;
};

class IVotingOtherIntroPopup : public virtual hud::IPopup {};

class IVotingOtherPairView : public virtual frame::IView {
public:
    virtual void SetIsButtonsEnabled(bool isEnabled) = 0;
    virtual ui::Node& TutorialHiglightTransform() const = 0;
    virtual ui::Node& TutorialPointerTransform() const = 0;

    virtual void FillTopTile(VotedBlocks blocks, float score) = 0;
    virtual void FillBottomTile(VotedBlocks blocks, float score) = 0;
    // While the pair shown rests: makes beside the game what its choice will draw, and the pair that comes next.
    virtual void PrepareDrawing(VotedBlocks nextTop, VotedBlocks nextBottom) = 0;
    virtual void ShowNoContent() = 0;

    // Cuts short whatever animation the pair is in, and so ends the wait for it.
    virtual void ShowHidedPair() = 0;
    virtual Task<> ShowPairFlyOutAnim() = 0;
    virtual Task<> ShowPairAppearanceAnim(std::stop_token stopToken) = 0;
    virtual Task<> ShowPairChoiceAnim(int choice, Vec3 likeFlyEndPoint, std::stop_token stopToken, bool shouldFly) = 0;

    Event<> TryAgainClicked;
    Event<int> TileChosen;
};

class IVotingPrizeScreen : public virtual frame::IView {
public:
    virtual Vec3 FirstItemPoint() const = 0;
    virtual Vec3 SecondItemPoint() const = 0;

    // An item without a value is left out.
    virtual void SetFirstItem(std::int64_t value, progress::BrimfieldRewardTypes type) = 0;
    virtual void SetSecondItem(std::int64_t value, progress::BrimfieldRewardTypes type) = 0;

    Event<> ClaimClicked;
    Event<> BoxClicked;
};

}  // namespace brim::voting
