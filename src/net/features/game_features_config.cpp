/*
 * Finds a feature's settings block in the locally stored configuration and reads it into the
 * caller's record, answering false where that cannot be done.
 */
#include "net/features/game_features_config.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/data/json.h"
#include "frame/local_storage.h"
#include "net/communication_settings.h"

namespace brim::net {

void FeatureConfig::Fields(FieldList& fields) {
    fields("id", id);
    fields("enabled", enabled);
    fields("FeatureConfigData", FeatureConfigData);
}

bool GameFeaturesConfigService::ReadFeatureConfig(int id, ValueRef target) const {
    if (!_settings->EnableServerCommunication) {
        return false;
    }
    const auto config = _storage->GetData<GameFeaturesConfig>(kGameFeaturesConfigKey);
    // The entries are keyed by text, so the id takes a linear search. Among duplicates the first
    // one counts, even if its block is missing.
    const auto entry = std::ranges::find(config, id, [](const auto& each) { return each.second.id; });
    if (entry == config.end() || !entry->second.FeatureConfigData || !entry->second.FeatureConfigData->is_object()) {
        return false;
    }
    try {
        ReadJson(*entry->second.FeatureConfigData, target);
        return true;
    } catch (const JsonException&) {
        // GetFeatureConfig discards the record on false, so a half-filled one does not reach its
        // caller.
        return false;
    }
}

}  // namespace brim::net
