/*
 * Tells the container which class stands behind each interface of the progress code, in separate
 * steps for settings, storage, models and services. Most steps only register bindings, while the
 * settings are loaded on the spot and the game manager is built on the spot. That makes
 * AddGameManager() the step that needs the others' bindings in place.
 */
#include "progress/progress_installer.h"

#include "engine/di/container.h"
#include "engine/resources/resources.h"
#include "platform/preference_store.h"
#include "progress/economy/economic_service.h"
#include "progress/economy/economy_models.h"
#include "progress/manager/game_manager.h"
#include "progress/models/balance_models.h"
#include "progress/models/game_model_impl.h"
#include "progress/store/game_settings_handler.h"
#include "progress/store/local_player_progress_data_service.h"
#include "progress/store/preference_local_storage.h"

namespace brim::progress {

void InstallProgressSettings(Container& application) {
    // LoadSettings runs during this call, not when a config is first asked for, so the resources
    // must be readable by now.
    application.BindInstance(resources::LoadSettings<GameResourcesConfig>("game_resources"));
    application.BindInstance(resources::LoadSettings<EconomicConfig>("economic"));
}

void InstallLocalStorage(Container& application) {
    // The lambda puts off Current() until the container resolves the store.
    application.Bind<platform::PreferenceStore>().ToMethod(
        [](Container&) { return platform::PreferenceStore::Current(); });
    application.Bind<frame::ILocalStorage>().To<PreferenceLocalStorage>();
}

void InstallProgressModels(Container& application) {
    application.Bind<IGameModel>().To<GameModel>();
    application.Bind<IOnlineEconomyModel>().To<OnlineEconomyModel>();
    application.Bind<IOfflineEconomyModel>().To<OfflineEconomyModel>();
    application.Bind<IEconomicModel>().To<EconomicModel>();
    application.Bind<IUserModel>().To<UserModel>();
    // The three balances share IAtoBRewardModel, which thus has three bindings. Code that wants
    // one particular balance asks for its own interface.
    application.Bind<IStarsModel, core::IAtoBRewardModel>().To<StarsModel>();
    application.Bind<ICoinsModel, core::IAtoBRewardModel>().To<CoinsModel>();
    application.Bind<IPacksModel, core::IAtoBRewardModel>().To<PacksModel>();
}

void InstallProgressServices(Container& application) {
    // IService gets two bindings here, and the record's holder has to stay ahead of the economy.
    application.Bind<frame::IService, ILocalPlayerProgressDataService>().To<LocalPlayerProgressDataService>();
    application.Bind<frame::IService, IEconomicService>().To<EconomicService>();
    application.Bind<progress::INotificationSettingsHandler>().To<GameSettingsHandler>();
}

void AddGameManager(Container& application, SceneObject& sceneRoot) {
    const auto manager = application.Instantiate<GameManager>();
    sceneRoot.AddChild("GameManager").Attach(manager);
    // Binds the very object attached above, so the scene and whoever asks the container share one
    // manager.
    application.Bind<IGameManager, GameManager>().ToInstance(manager);
}

}  // namespace brim::progress
