/*
 * Answers which background, coloring sounds and map music to use while campaigns run. Each
 * question is a separate search by trait, so with several active campaigns the music may come from
 * one and the background from another.
 */
#pragma once

#include "liveops/crm/crm_campaign_contract.h"
#include "tiles/views/tile_views_contract.h"

namespace brim::liveops {

// The look and sounds of the first active campaign that brings its own.
class CrmCampaignLooks final : public Object, public tiles::ICampaignLooks {
public:
    explicit CrmCampaignLooks(std::shared_ptr<ICrmFeatureServiceProvider> campaigns)
        : _campaigns(std::move(campaigns)) {}

    std::string GetActiveFeatureWithSpecialBackgroundId() const override {
        // The id is empty when no active campaign has the trait.
        const auto campaign = _campaigns->FindActive(&ICrmCampaignService::HasSpecialBackground);
        return campaign ? campaign->Id() : std::string();
    }

    // Both keys come from the same campaign. Without one neither argument is touched, so the
    // caller puts the usual sounds there first.
    void ChooseColoringSounds(std::string& coloring, std::string& openTile) const override {
        if (const auto campaign = _campaigns->FindActive(&ICrmCampaignService::HasSpecialColoringSound)) {
            coloring = campaign->AudioConfig().Coloring;
            openTile = campaign->AudioConfig().OpenTile;
        }
    }

    std::string ChooseMapMusic(const std::string& usual) const override {
        const auto campaign = _campaigns->FindActive(&ICrmCampaignService::HasSpecialMusic);
        return campaign ? campaign->AudioConfig().Background : usual;
    }

private:
    const std::shared_ptr<ICrmFeatureServiceProvider> _campaigns;
};

}  // namespace brim::liveops
