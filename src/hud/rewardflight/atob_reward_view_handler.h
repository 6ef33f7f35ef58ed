#pragma once

#include "frame/text/text_adapter.h"
#include "hud/rewardflight/reward_view.h"
#include "progress/models/brimfield_reward.h"

namespace brim::hud {

// Makes a landing place of any object, for as long as that object is showing. The text is optional.
class AtoBRewardViewHandler : public Component, public IAtoBRewardView {
public:
    AtoBRewardViewHandler(progress::BrimfieldRewardTypes type, SceneObject& point,
                          std::shared_ptr<frame::RichFormatedText> text = nullptr)
        : _type(type), _point(Shared(&point)), _text(std::move(text)) {}

    int RewardId() const override { return static_cast<int>(_type); }
    bool IsActiveReward() const override { return Owner().ActiveInHierarchy(); }
    Vec3 APoint() const override { return {_point->WorldRect().Center(), 0}; }
    void SetResourceAmount(double amount) override;

private:
    progress::BrimfieldRewardTypes _type;
    std::shared_ptr<SceneObject> _point;
    std::shared_ptr<frame::RichFormatedText> _text;
};

}  // namespace brim::hud
