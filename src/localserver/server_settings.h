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

    Json FeaturesConfig = Json::object();
    Json StoreVersions = Json::object();

    // What the game's links show, by the last part of their path.
    OrderedMap<std::string, Page> Pages;

    void Fields(FieldList& fields);
};

}  // namespace brim::localserver
