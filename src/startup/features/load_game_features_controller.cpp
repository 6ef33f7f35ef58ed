/*
 * Works out which features are on for this session. The configuration comes from the download or,
 * failing that, from local storage. Its disabled entries are subtracted from the full set of
 * features, and the session gets what is left.
 */
#include "startup/features/load_game_features_controller.h"

#include <algorithm>

#include "engine/runtime.h"
#include "frame/local_storage.h"
#include "net/account/game_session.h"
#include "net/communication_settings.h"
#include "net/http/remote_downloader.h"

namespace brim::startup {
namespace {

// The entry's own id decides, not its key in the map. The cast is unchecked: an id that matches no
// known feature stays in the list and later removes nothing.
std::vector<core::GameFeature> SwitchedOff(const net::GameFeaturesConfig& config) {
    std::vector<core::GameFeature> off;
    for (const auto& [key, entry] : config) {
        if (!entry.enabled) {
            off.push_back(static_cast<core::GameFeature>(entry.id));
        }
    }
    return off;
}

// Keeps the enum's order. With features 1, 2 and 3 and an off list of 2 and 9, the result is 1 and
// 3.
std::vector<core::GameFeature> AllFeaturesBut(const std::vector<core::GameFeature>& offFeatures) {
    std::vector<core::GameFeature> features;
    for (const auto& entry : EntriesOf<core::GameFeature>()) {
        if (const auto feature = static_cast<core::GameFeature>(entry.Value);
            std::ranges::count(offFeatures, feature) == 0) {
            features.push_back(feature);
        }
    }
    return features;
}

}  // namespace

Task<> LoadGameFeaturesController::Run() {
    const auto config = co_await GetRemoteConfig();
    // The controller may have been stopped while the download was awaited; then neither the
    // session nor the controller's result is touched.
    if (!StopToken().stop_requested()) {
        _session->SetFeatures(AllFeaturesBut(config ? SwitchedOff(*config) : GameFeatureOff::Features));
        Complete();
    }
}

Task<std::shared_ptr<net::GameFeaturesConfig>> LoadGameFeaturesController::GetRemoteConfig() {
    const auto downloaded = co_await _downloader->Download<net::GameFeaturesConfig>(Url(), StopToken());
    if (downloaded) {
        // Readers find the copy in the store at once; the start-up need not wait for it to reach the disk.
        _storage->Write(net::kGameFeaturesConfigKey, ValueRef::To(*downloaded), frame::LocalDataStorageFormat::Json,
                        frame::ILocalStorage::Durability::Deferred);
        co_return downloaded;
    }
    // This is reached only when the download gave nothing. The stored copy may be null as well,
    // and Run then uses the built-in off list.
    co_return _storage->GetData<std::shared_ptr<net::GameFeaturesConfig>>(net::kGameFeaturesConfigKey);
}

const std::string& LoadGameFeaturesController::Url() const {
    return kIsDebugBuild ? _settings->FeaturesConfigDevUrl : _settings->FeaturesConfigUrl;
}

}  // namespace brim::startup
