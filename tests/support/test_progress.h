#pragma once

#include "core/game_data.h"
#include "engine/di/container.h"
#include "engine/scene/scenes.h"
#include "frame/local_storage.h"
#include "frame/service.h"
#include "progress/economy/economic_config.h"
#include "progress/economy/economy.h"
#include "progress/economy/game_resources_config.h"
#include "progress/manager/game_manager.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "progress/progress_installer.h"
#include "progress/store/progress_data_service.h"

namespace brim::test {

// The real progress services over the real store, bound and started as for a player who has just reached the lobby:
//
//     TestProgress Progress{Application()};
//
// A map list or settings that are bound beforehand are used. Otherwise there are three maps with no level files, and
// the settings' defaults, which tuning the shipped ones leaves alone: 500 coins and a cap of 12. The packs start at 0.
// For the store alone, call progress::InstallLocalStorage.
struct TestProgress {
    explicit TestProgress(Container& application) {
        BindUnlessBound(application, core::GameData{.maps = {{"0_Tutorial", "Tutorial", 4, 0},
                                                             {"1_OutDoor", "Outdoors", 30, 12},
                                                             {"2_Seaside", "Seaside", 30, 60}}});
        BindUnlessBound(application, core::WorldsData{});
        BindUnlessBound(application, progress::EconomicConfig{});
        Config = BindUnlessBound(application, progress::GameResourcesConfig{});
        if (!application.TryResolve<frame::ILocalStorage>()) {
            progress::InstallLocalStorage(application);
        }
        progress::InstallProgressModels(application);
        progress::InstallProgressServices(application);

        Storage = application.Resolve<frame::ILocalStorage>();
        Service = application.Resolve<progress::ILocalPlayerProgressDataService>();
        Economy = application.Resolve<progress::IEconomicService>();
        Game = application.Resolve<progress::IGameModel>();
        Coins = application.Resolve<progress::ICoinsModel>();
        Packs = application.Resolve<progress::IPacksModel>();
        Stars = application.Resolve<progress::IStarsModel>();

        dynamic_cast<frame::IService&>(*Service).Initialize({});
        dynamic_cast<frame::IService&>(*Economy).Initialize({});
        progress::AddGameManager(application, Scenes::Persistent());
        Manager = progress::GameManager::Instance();
        Manager->Activate();
        Economy->InitLegacyEconomic();
    }

    progress::PlayerProgressData& Record() const { return *Service->ProgressData(); }

    std::shared_ptr<progress::GameResourcesConfig> Config;
    std::shared_ptr<frame::ILocalStorage> Storage;
    std::shared_ptr<progress::ILocalPlayerProgressDataService> Service;
    std::shared_ptr<progress::IEconomicService> Economy;
    std::shared_ptr<progress::IGameModel> Game;
    std::shared_ptr<progress::ICoinsModel> Coins;
    std::shared_ptr<progress::IPacksModel> Packs;
    std::shared_ptr<progress::IStarsModel> Stars;
    std::shared_ptr<progress::GameManager> Manager;

private:
    template <class T>
    static std::shared_ptr<T> BindUnlessBound(Container& application, T fallback) {
        if (!application.TryResolve<T>()) {
            application.BindInstance(std::make_shared<T>(std::move(fallback)));
        }
        return application.Resolve<T>();
    }
};

}  // namespace brim::test
