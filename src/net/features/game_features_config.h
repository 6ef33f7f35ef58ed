#pragma once

#include <memory>
#include <string>

#include "engine/core/ordered_map.h"
#include "engine/data/shape.h"

namespace brim::frame {
class ILocalStorage;
}

namespace brim::net {

struct CommunicationSettings;

// One entry of the remote configuration.
struct FeatureConfig {
    int id = 0;  // A GameFeature.
    bool enabled = false;
    std::shared_ptr<Json> FeatureConfigData;

    void Fields(FieldList& fields);
};

// The keys mean nothing.
using GameFeaturesConfig = OrderedMap<std::string, FeatureConfig>;
inline constexpr auto kGameFeaturesConfigKey = "GameFeaturesConfig";

class IGameFeaturesConfigService {
public:
    virtual ~IGameFeaturesConfigService() = default;

    // The settings block of a feature, switched on or not; null when there is none that reads as a T.
    template <class T>
    std::shared_ptr<T> GetFeatureConfig(int id) const {
        auto config = std::make_shared<T>();
        return ReadFeatureConfig(id, ValueRef::To(*config)) ? config : nullptr;
    }

protected:
    virtual bool ReadFeatureConfig(int id, ValueRef target) const = 0;
};

// Reads from the copy that start-up has stored.
class GameFeaturesConfigService final : public IGameFeaturesConfigService {
public:
    GameFeaturesConfigService(std::shared_ptr<const net::CommunicationSettings> settings,
                              std::shared_ptr<frame::ILocalStorage> storage)
        : _settings(std::move(settings)), _storage(std::move(storage)) {}

private:
    bool ReadFeatureConfig(int id, ValueRef target) const override;

    const std::shared_ptr<const net::CommunicationSettings> _settings;
    const std::shared_ptr<frame::ILocalStorage> _storage;
};

}  // namespace brim::net
