#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ordered_map.h"
#include "engine/data/shape.h"

namespace brim::localserver {

// A bonus before it belongs to anyone. Its units and its data go to the game as they are written.
struct Bonus {
    std::int64_t BonusTypeId = 0;
    Json SkuUnits = Json::array();
    std::optional<Json> AdditionalData;

    void Fields(FieldList& fields) {
        fields("bonusTypeId", BonusTypeId);
        fields("skuUnits", SkuUnits);
        fields("additionalData", AdditionalData);
    }
};

struct RegularBonus : Bonus {
    std::int64_t PeriodSeconds = 0;

    void Fields(FieldList& fields) {
        Bonus::Fields(fields);
        fields("periodSeconds", PeriodSeconds);
    }
};

struct Page {
    std::string Title;
    std::string Text;

    void Fields(FieldList& fields) {
        fields("Title", Title);
        fields("Text", Text);
    }
};

// Each player's Homestead quest opens on the day of their first contact.
struct HomesteadSettings {
    int CampaignId = 0;  // Below 1 there is no quest.
    int WindowDays = 0;

    void Fields(FieldList& fields);
};

// Rewards are lists of units, as in a bonus.
struct VotingSettings {
    std::string CampaignId;  // That of the first quest. Another quest's ends in its own number.
    std::string Level;       // The map from which tiles are composed when other players' run short. Empty for none.
    int PendingSeconds = 0;

    int VotesGoal = 0;
    int RoundsPerCap = 0;
    int CoolDownSeconds = 0;
    Json RoundReward = Json::array();

    // A tile of three stars or more gets the first. Four add tokens, and five the mission's rare.
    // A lower score gets only an offer of that rare.
    Json PassReward = Json::array();
    int GoodScoreTokens = 0;
    std::vector<std::int64_t> RareCards;  // One for each mission.
    std::int64_t OfferPrice = 0;
    std::int64_t OfferFullPrice = 0;

    void Fields(FieldList& fields);
};

// What an operator would set. The shipped values are in assets/settings/local_server.json.
struct ServerSettings {
    static ServerSettings Shipped();

    // Every player gets each gift once. A new name makes a new gift.
    OrderedMap<std::string, Bonus> Gifts;
    std::vector<RegularBonus> RegularBonuses;

    // The segment features that are on, for everyone.
    std::vector<std::string> ActiveFeatureIds;

    // By segment-data key, what everyone's segment holds.
    OrderedMap<std::string, Json> SegmentValues;

    HomesteadSettings Homestead;
    VotingSettings Voting;

    Json FeaturesConfig = Json::object();
    Json StoreVersions = Json::object();

    // What the game's links show, by the last part of their path.
    OrderedMap<std::string, Page> Pages;

    void Fields(FieldList& fields);
};

}  // namespace brim::localserver
