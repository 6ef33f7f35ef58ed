#pragma once

#include "engine/core/event.h"
#include "engine/gfx/texture.h"
#include "engine/scene/scene_object.h"
#include "frame/view.h"

namespace brim::homestead {

// A screen that frames the player's own tile.
class IVoteTileScreenView : public virtual frame::IView {
public:
    // Where the tile goes.
    virtual const ui::Node& GetRectTransform() const = 0;
};

class IVotingPendingScreenView : public virtual IVoteTileScreenView {
public:
    virtual void SetTime(std::string text) = 0;

    Event<> Submit;
};

class IVotingCompleteScreenView : public virtual IVoteTileScreenView {
public:
    virtual void SetStarProgress(float score) = 0;

    Event<> Submit;
};

// It shows either an offer or the rewards, whichever was filled in last.
class IVotingResultView : public virtual IVoteTileScreenView {
public:
    virtual void SetTokenItem(int value) = 0;
    virtual void SetFinalCoins(int coinValue, float stars) = 0;
    virtual void SetFinalPacks(int packsValue, float stars) = 0;
    virtual void SetSpecialOffer(std::int64_t value, std::int64_t offerPrice, Sprite card) = 0;
    virtual void SetRewardItem(Sprite card, bool isRare) = 0;
    virtual void SetButtonText(std::string text) = 0;
    virtual void SetStarsProgress(float progress) = 0;
    virtual void SetButtonActive(bool isActive) = 0;
    virtual void ResetItemContainers() = 0;

    // Where the rewards set off from.
    virtual Vec3 RewardsPoint() const = 0;

    Event<> Collect;
};

class IVotePendingBackgroundView : public virtual frame::IView {};
class IVoteResultBackgroundView : public virtual frame::IView {};

}  // namespace brim::homestead
