/*
 * Declares the controller that runs the lobby, taking LobbyData in and giving a LobbyResult out.
 * SetArg has to come before the start, as OnStart chooses the first screen from the data. Derived
 * classes can replace FirstLobbyInit and open a map, while the screen swap and the current screen
 * stay private, so that the rule of one screen is kept in one place.
 */
#pragma once

#include <optional>

#include "frame/controllers/controller.h"
#include "lobby/flow/lobby_data.h"
#include "lobby/flow/lobby_result.h"

namespace brim::progress {
class IGameModel;
class IStarsModel;
}  // namespace brim::progress

namespace brim::services {
class IAnalyticsService;
}

namespace brim::core {
struct GameData;
struct MapDescription;
}  // namespace brim::core

namespace brim::hud {
class ILoadingScreenView;
}  // namespace brim::hud

namespace brim::core {
class IPanner;
}

namespace brim::lobby {

struct MainSceneFeatureSlots;

// The game between two tiles. It unlocks the maps that the stars have earned, runs the panels, and shows one screen at
// a time: the maps overview, a map or its gallery. It ends when the player has chosen a tile.
class LobbyController : public frame::ControllerWithResultBase<std::shared_ptr<LobbyResult>>,
                        public frame::IControllerArgsProvider<LobbyData> {
public:
    LobbyController(std::shared_ptr<progress::IGameModel> gameModel, std::shared_ptr<progress::IStarsModel> starsModel,
                    std::shared_ptr<const core::GameData> gameData,
                    std::shared_ptr<services::IAnalyticsService> analyticsService,
                    std::shared_ptr<core::IPanner> panner, std::shared_ptr<const MainSceneFeatureSlots> slots,
                    std::shared_ptr<hud::ILoadingScreenView> loadingScreen)
        : _gameModel(std::move(gameModel)),
          _gameData(std::move(gameData)),
          _analyticsService(std::move(analyticsService)),
          _starsModel(std::move(starsModel)),
          _panner(std::move(panner)),
          _slots(std::move(slots)),
          _loadingScreen(std::move(loadingScreen)) {}

    void SetArg(LobbyData data) override { Data = data; }

protected:
    // Lets derived classes read the slots, while the pointer itself stays private.
    const MainSceneFeatureSlots& Slots() const { return *_slots; }

protected:
    void OnStart() override;
    bool HandleEvent(const frame::ControllerEvent& event) override;
    // Called by OnStart after the first screen was asked for and before the lobby features start.
    // An override that does not call this one loses both the rate-us check and the panner's entry
    // into the lobby.
    virtual void FirstLobbyInit();

    void InitLastUnlockedMap();
    void CreateControllers();
    // Makes a new navigator on each call, even when a map is already the current screen.
    void ShowMapNavigator(std::string loadingMapId, bool reloadWorld, std::string triggeredBy);

    LobbyData Data;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<const core::GameData> _gameData;
    const std::shared_ptr<services::IAnalyticsService> _analyticsService;

private:
    void RefreshMap(const core::MapDescription& mapDescription);
    void ShowGallery();
    // Takes its data by value, since it is used after a wait, when a reference to the caller's
    // object might no longer hold.
    Task<> ShowMapsOverview(std::optional<LobbyData> data);
    Task<> TryToOpenRateUsPopup();

    // Defined in the source file, so it can be used only there, where the screen types are known.
    template <class TScreen, class... TArg>
    void AddScreenController(TArg... arg);

    const std::shared_ptr<progress::IStarsModel> _starsModel;
    const std::shared_ptr<core::IPanner> _panner;
    const std::shared_ptr<const MainSceneFeatureSlots> _slots;
    const std::shared_ptr<hud::ILoadingScreenView> _loadingScreen;
    // Null until the first screen is added, which for the overview may be some time after OnStart.
    // It is kept by the base type, and a cast tells whether it is the overview.
    std::shared_ptr<ControllerBase> _currentScreenController;
};

}  // namespace brim::lobby
