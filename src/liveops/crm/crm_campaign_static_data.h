#pragma once

#include "core/campaign_calendar.h"
#include "engine/di/container.h"
#include "engine/resources/resources.h"
#include "net/segments/campaign_value_dto.h"
#include "progress/models/brimfield_reward.h"

namespace brim::liveops {

// Base of a campaign's settings. The id and the dates are not in its file: they come from the calendar.
struct CrmCampaignStaticData : core::CampaignWindow {
    // Takes the server's id and dates, if it has a campaign for the player.
    bool TryOverrideWindow(const net::CampaignValueDto& value) {
        if (value.Id() < 1) {
            return false;
        }
        static_cast<core::CampaignWindow&>(*this) = {value.Id(), value.StartDate(), value.EndDate()};
        return true;
    }

    int StartCampaignStarsCondition = 0;

    void Fields(FieldList& fields) { fields("StartCampaignStarsCondition", StartCampaignStarsCondition); }
};

// A built-in prize. Its coins value is a multiplier.
struct CampaignChestData {
    // That of the first reward of the type, or 0.
    double ValueOf(progress::BrimfieldRewardTypes type) const;
    std::vector<progress::BrimfieldRewardTypes> Types() const;

    std::vector<progress::BrimfieldReward> Rewards;

    void Fields(FieldList& fields) { fields("Rewards", Rewards); }
};

// Built-in rewards in the server's terms: coins multiply the price so many tiles ahead, and all else is packs.
std::vector<net::RewardSku> ToRewardUnits(const std::vector<progress::BrimfieldReward>& rewards, int tilesAhead);
int PacksOf(const std::vector<net::RewardSku>& units);

// Binds "settings/<name>.json" with the feature's current window filled in.
template <std::derived_from<CrmCampaignStaticData> TData>
void BindCampaignSettings(Container& application, std::string name, core::GameFeature feature) {
    application.Bind<TData>().ToMethod([name, feature](Container& container) {
        const auto data = resources::LoadSettings<TData>(name);
        static_cast<core::CampaignWindow&>(*data) = container.Resolve<core::CampaignCalendar>()->CurrentWindow(feature);
        return data;
    });
}

}  // namespace brim::liveops
