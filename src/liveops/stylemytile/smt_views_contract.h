#pragma once

#include "frame/view.h"
#include "hud/popups/popup_contract.h"
#include "progress/models/smt_tile_reward.h"

namespace brim::liveops {

class SmtRewardItem;

// The way to the next Style My Tile map, on the map screen.
class ISmtWidget : public virtual frame::IView {
public:
    // That map is open, and is not the one on screen.
    virtual void SetIsReady(bool isReady) = 0;
    virtual void SetIsWithoutAnim(bool isWithoutAnim) = 0;
    virtual void SetIsFirstGiftCollected(bool isCollected) = 0;
    virtual void SetIsSecondGiftCollected(bool isCollected) = 0;
    virtual void SetProgress(float value01, const std::string& valueText) = 0;

    Event<> Clicked;
};

class ISmtLable : public virtual frame::IView {};

class ISmtRewardPopup : public virtual hud::IPopup, public virtual hud::INotSkippablePopup {
public:
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetDescription(const std::string& description) = 0;
    virtual std::shared_ptr<SmtRewardItem> AddNewItem(const progress::SmtTileReward& reward) = 0;
    virtual void CleanContainer() = 0;
};

}  // namespace brim::liveops
