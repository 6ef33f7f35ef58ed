/*
 * Brings in the player's record and then the base scene. LoadUserDataController settles whether
 * the device's record or the server's goes on, and the preloading and the scene come after that
 * choice. Within it the order matters: what is owed moves across before the record is handed to
 * the progress service, and the first-launch energy and the economy's set-up follow once it is in
 * place.
 */
#include "startup/chain/load_controllers.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_data.h"
#include "core/scene_index.h"
#include "engine/scene/scenes.h"
#include "engine/text/number_format.h"
#include "lobby/flow/load_scene_controller.h"
#include "lobby/overview/map_preview.h"
#include "net/account/user_data_contract.h"
#include "progress/economy/economy.h"
#include "progress/economy/game_resources_config.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "progress/record/player_progress_data.h"
#include "progress/store/progress_data_service.h"
#include "services/analytics/analytics_service_contract.h"
#include "tiles/views/feature_looks.h"

namespace brim::startup {

LoadController::LoadController(std::shared_ptr<const core::GameData> gameData,
                               std::shared_ptr<progress::IGameModel> gameModel)
    : _gameData(std::move(gameData)), _gameModel(std::move(gameModel)) {}

Task<> LoadController::Run() {
    co_await CreateAndAddController<LoadUserDataController>();
    // The tutorial check inside depends on the player's data, so this has to follow that load; it
    // precedes the scene's load so that the two can overlap.
    if (!StopToken().stop_requested()) {
        PreloadFirstScreen();
    }
    co_await CreateAndAddController<lobby::LoadSceneController>(core::SceneIndex::Base);
    if (!StopToken().stop_requested()) {
        Scenes::SetActive(core::SceneIndex::Base);
        Complete();
    }
}

// The sky behind every screen of the main scene is made while the scenes load, first, as its scene is drawn as soon as
// it is built. The maps overview comes up first unless the tutorial runs, and its cards are decoded then too.
void LoadController::PreloadFirstScreen() const {
    // Comes before the tutorial check because the sky is needed either way.
    tiles::PrepareSky();
    if (_gameModel->IsTutorialActive()) {
        return;
    }
    std::vector<std::string> shown;
    for (const auto& map : _gameData->maps) {
        if (!map.hidden) {
            shown.push_back(map.id);
        }
    }
    lobby::MapsOverviewScreenConfiguration::PreloadMapPreviewIcons(shown);
}

LoadUserDataController::LoadUserDataController(
    std::shared_ptr<net::IUserDataService> userDataService,
    std::shared_ptr<services::IAnalyticsService> analyticsService,
    std::shared_ptr<progress::ILocalPlayerProgressDataService> progressService,
    std::shared_ptr<progress::IPacksModel> packsModel,
    std::shared_ptr<const progress::GameResourcesConfig> resourcesConfig,
    std::shared_ptr<progress::IEconomicService> economicService)
    : _userDataService(std::move(userDataService)),
      _analyticsService(std::move(analyticsService)),
      _progressService(std::move(progressService)),
      _packsModel(std::move(packsModel)),
      _resourcesConfig(std::move(resourcesConfig)),
      _economicService(std::move(economicService)) {}

Task<> LoadUserDataController::Run() {
    const auto local = _progressService->ProgressData();
    const auto reply = co_await _userDataService->GetUserData(StopToken());
    // Without a reply the local record goes on. The check also guards the uses of the reply below,
    // since serverWins can only be true when there is one.
    const bool serverWins = reply && net::ServerCopyWins(*local, *reply);
    Logger.Debug(fmt::format("Get data from server. Is available and newer than local : {0}", ToText(serverWins)));
    if (serverWins) {
        Logger.Warn("Rewrite user progress with data from server.");
    }
    // Whichever goes on takes what the other still owes the player.
    const bool carried =
        serverWins ? net::TakeWhatIsOwed(*reply->userData, *local) : reply && net::TakeWhatTheCopyOwes(*local, *reply);
    // True when the record that goes on has taken something from the other, whichever way that
    // went.
    if (carried) {
        Logger.Info(serverWins ? "Keep what this device was still owed over the server's copy."
                               : "Keep what the server's copy was still owed over this device's record.");
    }
    const auto chosen = serverWins ? reply->userData : local;
    // Noted whichever record won, and before the handover, so that the progress service receives
    // the record with the note already made.
    if (reply) {
        net::NoteServerCopy(*chosen, *reply);
    }
    _progressService->UpdateProgress(chosen, serverWins);
    // The chosen record now differs from both copies that it came from. It is saved and flushed at
    // once, and only after UpdateProgress, so that the service writes this record and not the one
    // it held before.
    if (carried) {
        _progressService->SaveProgress();
        _progressService->FlushProgress();
    }
    // Asked after the chosen record is in place, so that the energy goes to the record in play and
    // not to one about to be replaced.
    if (_progressService->IsFirstLaunch()) {
        GrantFirstLaunchEnergy();
    }
    _economicService->InitLegacyEconomic();
    Complete();
}

void LoadUserDataController::GrantFirstLaunchEnergy() {
    _packsModel->UpdatePacks(_resourcesConfig->StartEnergy, true);
    // Sent after the packs are updated, so that the reported count includes the grant.
    _analyticsService->SendEnergyUpdateEvent(NameOf(progress::BlockEnergyType::Package),
                                             progress::TriggeredByBlockEnergy::FirstLaunchEnergyTrigger,
                                             _packsModel->PacksCollected());
}

}  // namespace brim::startup
