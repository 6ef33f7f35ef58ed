#pragma once

#include "engine/gfx/texture.h"
#include "engine/scene/scene_object.h"
#include "homestead/model/homestead_static_data.h"
#include "hud/popups/popup_contract.h"

namespace brim::homestead {

// A popup that lists a reward. A slot with nothing in it is hidden.
class IHomesteadRewardPopup : public virtual hud::IPopup {
public:
    virtual void SetPacksReward(double value) = 0;
    virtual void SetCoinsReward(double value) = 0;
};

class IHomesteadMissionPopupView : public virtual IHomesteadRewardPopup {
public:
    virtual ui::Node& TutorialPlaceholder() const = 0;
    virtual void SetTitle(std::string value) = 0;
    virtual void SetIcon(Sprite image) = 0;
    virtual void SetDescriptionValues(double rareItemsCount) = 0;
    virtual void SetActiveFreeItem(bool isActive) = 0;
};

// One whose reward has been won, and flies from its button.
class IHomesteadPayoutPopup : public virtual IHomesteadRewardPopup, public virtual hud::IBesierPointable {
public:
    virtual void SetFreeItems(const std::vector<Sprite>& sprites) = 0;
};

class IHomesteadMissionCompletePopupView : public virtual IHomesteadPayoutPopup {
public:
    virtual void SetIcon(Sprite image) = 0;

    // Comes before the amounts.
    virtual void SetRewardMultiplier(int missionRewardMultiplier) = 0;
};

class IHomesteadMissionChestPopupView : public virtual IHomesteadPayoutPopup {
public:
    virtual void SetChestType(HomesteadTrailChestType type) = 0;
};

}  // namespace brim::homestead
