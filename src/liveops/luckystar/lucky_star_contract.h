#pragma once

#include "liveops/crm/crm_campaign_contract.h"

namespace brim::liveops {

// Rezoz Azaz, the feature LuckyStar: one goal in stars. Vodod Ezeru, with its three chases, is LuckyStarV2.
class IVododEzerUervice : public virtual ICrmCampaignService {};

}  // namespace brim::liveops
