#pragma once

#include <optional>

#include "liveops/crm/crm_campaign_contract.h"

namespace brim::liveops {

namespace VododEzeruV2AudioMap {
inline constexpr auto CRM_POPUP = "VododEzeruV2_CrmPopup";
inline constexpr auto PRIZE_REACHED_POPUP = "VododEzeruV2_PrizreReachedPopup";
inline constexpr auto END_POPUP = "VododEzeruV2_EndPopup";
inline constexpr auto CLOSE_CLICK = "VododEzeruV2_PopupCloseClick";
inline constexpr auto CLAIM_CLICK = "VododEzeruV2_ClaimClick";
inline constexpr auto CRM_SUBMIT_CLICK = "VododEzeruV2_CrmSubmitClick";
inline constexpr auto STAR_APPEAR = "VododEzeruV2_StarAppear";
inline constexpr auto FLYING_STAR = "VododEzeruV2_FlyingStar";
}  // namespace VododEzeruV2AudioMap

// One link of the chain: a number of stars, counted from the end of the chase before it, and the chest that they win.
struct Chase {
    int Index = 0;
    int Goal = 0;
    int Progress = 0;
    int Coins = 0;
    int Packs = 0;
    bool IsCollected = false;
};

// Vodod Ezeru, the feature LuckyStarV2: a chain of chases for stars. The last chest is the campaign's prize.
class IVododEzeruV2Service : public virtual ICrmCampaignService {
public:
    Event<> ChaseRewardCollected;

    // The one that the next star counts for; at the goal, the last.
    virtual Chase CurrentChase() const = 0;

    // The first that is filled and whose chest has not been taken. Never the last.
    virtual std::optional<Chase> DueChase() const = 0;

    // Marks a chest as taken and saves. It is the caller who pays it.
    virtual void CollectChase(int index) = 0;
};

}  // namespace brim::liveops
