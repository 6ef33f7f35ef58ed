#pragma once

#include <vector>

#include "frame/controllers/controller.h"
#include "startup/features/game_features_config.h"
#include "startup/game_feature.h"

namespace brim::startup {

class GameSession;
class IRemoteDownloader;

// The features that are off when there is no configuration at all.
namespace GameFeatureOff {
inline const std::vector<GameFeature> Features;
}

// Downloads the feature configuration, or falls back on the stored copy, and tells the session what is switched on.
// A feature is on unless an entry switches it off.
class LoadGameFeaturesController final : public frame::ControllerWithUnitResult {
public:
    LoadGameFeaturesController(std::shared_ptr<frame::ILocalStorage> storage,
                               std::shared_ptr<IRemoteDownloader> downloader,
                               std::shared_ptr<const net::CommunicationSettings> settings,
                               std::shared_ptr<GameSession> session)
        : _storage(std::move(storage)),
          _downloader(std::move(downloader)),
          _settings(std::move(settings)),
          _session(std::move(session)) {}

protected:
    void OnStart() override { FailOnError(Run()); }

private:
    Task<> Run();
    Task<std::shared_ptr<GameFeaturesConfig>> GetRemoteConfig();
    const std::string& Url() const;

    const std::shared_ptr<frame::ILocalStorage> _storage;
    const std::shared_ptr<IRemoteDownloader> _downloader;
    const std::shared_ptr<const net::CommunicationSettings> _settings;
    const std::shared_ptr<GameSession> _session;
};

}  // namespace brim::startup
