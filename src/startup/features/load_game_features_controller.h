#pragma once

#include <vector>

#include "core/game_feature.h"
#include "frame/controllers/controller.h"
#include "net/features/game_features_config.h"

namespace brim::net {
class GameSession;
class IRemoteDownloader;
}  // namespace brim::net

namespace brim::startup {

// The features that are off when there is no configuration at all.
namespace GameFeatureOff {
inline const std::vector<core::GameFeature> Features;
}

// Downloads the feature configuration, or falls back on the stored copy, and tells the session what is switched on.
// A feature is on unless an entry switches it off.
class LoadGameFeaturesController final : public frame::ControllerWithUnitResult {
public:
    LoadGameFeaturesController(std::shared_ptr<frame::ILocalStorage> storage,
                               std::shared_ptr<net::IRemoteDownloader> downloader,
                               std::shared_ptr<const net::CommunicationSettings> settings,
                               std::shared_ptr<net::GameSession> session)
        : _storage(std::move(storage)),
          _downloader(std::move(downloader)),
          _settings(std::move(settings)),
          _session(std::move(session)) {}

protected:
    void OnStart() override { FailOnError(Run()); }

private:
    Task<> Run();
    Task<std::shared_ptr<net::GameFeaturesConfig>> GetRemoteConfig();
    const std::string& Url() const;

    const std::shared_ptr<frame::ILocalStorage> _storage;
    const std::shared_ptr<net::IRemoteDownloader> _downloader;
    const std::shared_ptr<const net::CommunicationSettings> _settings;
    const std::shared_ptr<net::GameSession> _session;
};

}  // namespace brim::startup
