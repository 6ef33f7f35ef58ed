/*
 * Ties each settings member to the key it is stored under, and loads the shipped settings as one
 * object. The nested settings are visited through their own Fields, so a single load fills the
 * whole tree.
 */
#include "localserver/server_settings.h"

#include "engine/resources/resources.h"

namespace brim::localserver {

void HomesteadSettings::Fields(FieldList& fields) {
    fields("CampaignId", CampaignId);
    fields("WindowDays", WindowDays);
}

void VotingSettings::Fields(FieldList& fields) {
    // The same key as in the Homestead settings, but here it holds a string, where that one holds
    // a number.
    fields("CampaignId", CampaignId);
    fields("Level", Level);
    fields("PendingSeconds", PendingSeconds);
    fields("VotesGoal", VotesGoal);
    fields("RoundsPerCap", RoundsPerCap);
    fields("CoolDownSeconds", CoolDownSeconds);
    fields("RoundReward", RoundReward);
    fields("PassReward", PassReward);
    fields("GoodScoreTokens", GoodScoreTokens);
    fields("RareCards", RareCards);
    fields("OfferPrice", OfferPrice);
    fields("OfferFullPrice", OfferFullPrice);
}

ServerSettings ServerSettings::Shipped() {
    // Returned by value, so a caller can change its settings without changing anyone else's.
    return *resources::LoadSettings<ServerSettings>("local_server");
}

void ServerSettings::Fields(FieldList& fields) {
    fields("Gifts", Gifts);
    fields("RegularBonuses", RegularBonuses);
    fields("ActiveFeatureIds", ActiveFeatureIds);
    fields("SegmentValues", SegmentValues);
    fields("Homestead", Homestead);
    fields("Voting", Voting);
    fields("FeaturesConfig", FeaturesConfig);
    fields("StoreVersions", StoreVersions);
    fields("Pages", Pages);
}

}  // namespace brim::localserver
