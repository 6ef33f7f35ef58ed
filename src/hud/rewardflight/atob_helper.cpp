/*
 * Translates a reward type into what its flight needs: a body template and a motion preset, both
 * taken from the shared configuration.
 */
#include "hud/rewardflight/atob_helper.h"

namespace brim::hud {

using progress::BrimfieldRewardTypes;

ObjectTemplate AtoBHelper::GetMovingObjectByReward(BrimfieldRewardTypes rewardType) const {
    const auto& templates = _configuration->Templates;
    switch (rewardType) {
        case BrimfieldRewardTypes::Coins: return templates.CoinMovingObject;
        case BrimfieldRewardTypes::Stars: return templates.StarMovingObject;
        case BrimfieldRewardTypes::Packs: return templates.PackMovingObject;
        case BrimfieldRewardTypes::HomesteadCurrency: return templates.HomesteadCurrencyMovingObject;
        case BrimfieldRewardTypes::CrmDecorations: return templates.CrmDecorationCurrencyMovingObject;
        // An empty template is a valid answer: AtoBItem::InitBody then adds no body.
        default: return {};
    }
}

core::AtoBRewardData AtoBHelper::GetInitData(std::int64_t rewardValue, BrimfieldRewardTypes type,
                                             MotionsPresetEnum motionType) const {
    // The type travels as an int, the same cast that GetLaunchData uses for its Id, so the two
    // records can be matched. The motion is null for an unlisted preset.
    return {rewardValue, _configuration->GetMotionPresetData(motionType), static_cast<int>(type),
            GetMovingObjectByReward(type)};
}

}  // namespace brim::hud
