#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/shape.h"
#include "net/bonuses/sku_id.h"
#include "net/bonuses/user_bonus_sku_data_dto.h"

namespace brim::net {

enum class BonusTypeId : std::int64_t { None = -1, Promotion = 29, Compensation = 30, Voting = 777 };

struct UserBonusSkuUnitDto {
    SkuId SkuType() const { return static_cast<SkuId>(skuId); }

    UserBonusSkuDataDto skuData;
    int skuId = 0;

    void Fields(FieldList& fields) {
        fields("skuData", skuData);
        fields("skuId", skuId);
    }
};

// What a bonus and the receipt for it have in common. The time stamps are carried as received.
struct UserBonusHeader {
    BonusTypeId BonusType() const { return static_cast<BonusTypeId>(bonusTypeId); }

    std::int64_t id = 0;
    std::int64_t createdTs = 0;
    std::int64_t bonusTypeId = 0;
    std::int64_t activeFromTs = 0;
    std::int64_t activeToTs = 0;

    void Fields(FieldList& fields) {
        fields("id", id);
        fields("createdTs", createdTs);
        fields("bonusTypeId", bonusTypeId);
        fields("activeFromTs", activeFromTs);
        fields("activeToTs", activeToTs);
    }
};

// Base of the records that a kind of bonus keeps in its `additionalData`.
struct BaseAdditionalData {};

// A gift or a reward that waits on the server to be collected.
template <class TAdditionalData>
struct TypedUserBonusDto : UserBonusHeader {
    TAdditionalData additionalData;
    std::vector<UserBonusSkuUnitDto> skuUnits;

    void Fields(FieldList& fields) {
        UserBonusHeader::Fields(fields);
        fields("additionalData", additionalData);
        fields("skuUnits", skuUnits);
    }
};

using UserBonusDto = TypedUserBonusDto<Json>;

struct CollectUserBonusResponse : UserBonusHeader {
    Json additionalData;
    std::string status;
    std::vector<Json> skuUnitResults;

    void Fields(FieldList& fields) {
        UserBonusHeader::Fields(fields);
        fields("additionalData", additionalData);
        fields("status", status);
        fields("skuUnitResults", skuUnitResults);
    }
};

// A bonus that comes round again and again. Claiming it makes a bonus that can be collected.
struct UserRegularBonusDto {
    std::int64_t bonusTypeId = 0;
    std::int64_t timeToNextBonusInSec = 0;
    std::vector<UserBonusSkuUnitDto> skuUnits;

    void Fields(FieldList& fields) {
        fields("bonusTypeId", bonusTypeId);
        fields("timeToNextBonusInSec", timeToNextBonusInSec);
        fields("skuUnits", skuUnits);
    }
};

struct UserRegularBonusResponse {
    std::vector<UserRegularBonusDto> bonuses;

    void Fields(FieldList& fields) { fields("bonuses", bonuses); }
};

struct ConvertRegularBonusToCollectResponse {
    std::int64_t bonusId = 0;

    void Fields(FieldList& fields) { fields("bonusId", bonusId); }
};

}  // namespace brim::net
