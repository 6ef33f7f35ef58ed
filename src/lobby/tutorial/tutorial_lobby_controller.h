/*
 * Lays the tutorial's lobby steps, positions 4 to 10, over the ordinary lobby by overriding the
 * base controller's hooks. The views that the steps need come bundled in one struct, while the
 * position, the blocker and the pointing hand are reached through a TutorialStage. The steps are
 * routines, which the stage hosts in a context found by the controller's name, so closing the
 * stage when the lobby stops ends them too.
 */
#pragma once

#include "lobby/flow/lobby_controller.h"
#include "lobby/tutorial/tutorial_stage.h"

namespace brim::frame {
// A forward declaration is enough here, since a shared_ptr to an incomplete type can be held,
// moved and destroyed. Calling a method through one needs the full header.
class ILocalStorage;
}

namespace brim::core {
class IPanner;
}
namespace brim::hud {
class IBottomPanelTutorial;
class IBottomPanelView;
}  // namespace brim::hud

namespace brim::hud {
class ILoadingScreenView;
}

namespace brim::lobby {

class IGalleryButton;
class IGalleryView;
class IMapsOverviewScreen;
class ITileManager;

// What the tutorial points at and presses in the lobby.
struct TutorialLobbyViews {
    TutorialLobbyViews(std::shared_ptr<ITileManager> tiles, std::shared_ptr<hud::ILoadingScreenView> loadingScreen,
                       std::shared_ptr<hud::IBottomPanelView> bottomPanel,
                       std::shared_ptr<hud::IBottomPanelTutorial> mapsButton,
                       std::shared_ptr<IGalleryButton> galleryButton, std::shared_ptr<IGalleryView> gallery,
                       std::shared_ptr<IMapsOverviewScreen> mapsOverview, std::shared_ptr<core::IPanner> panner)
        : Tiles(std::move(tiles)),
          LoadingScreen(std::move(loadingScreen)),
          BottomPanel(std::move(bottomPanel)),
          MapsButton(std::move(mapsButton)),
          GalleryButton(std::move(galleryButton)),
          Gallery(std::move(gallery)),
          MapsOverview(std::move(mapsOverview)),
          Panner(std::move(panner)) {}

    std::shared_ptr<ITileManager> Tiles;
    std::shared_ptr<hud::ILoadingScreenView> LoadingScreen;
    std::shared_ptr<hud::IBottomPanelView> BottomPanel;
    std::shared_ptr<hud::IBottomPanelTutorial> MapsButton;
    std::shared_ptr<IGalleryButton> GalleryButton;
    std::shared_ptr<IGalleryView> Gallery;
    std::shared_ptr<IMapsOverviewScreen> MapsOverview;
    std::shared_ptr<core::IPanner> Panner;
};

// The lobby of the tutorial map, with the last seven steps laid over it. Each is played, from its start, whenever the
// map has loaded. While the first tile is unfinished it only sends the player there.
class TutorialLobbyController final : public LobbyController {
public:
    // The base arguments arrive by value and are handed on as copies. The constraint turns down a
    // list that LobbyController can't be built from at the call, not inside the constructor.
    template <class... TBaseArgs>
        requires std::is_constructible_v<LobbyController, TBaseArgs...>
    TutorialLobbyController(std::shared_ptr<TutorialStage> stage, std::shared_ptr<const TutorialLobbyViews> views,
                            std::shared_ptr<frame::ILocalStorage> localStorage, TBaseArgs... baseArgs)
        : LobbyController(baseArgs...),
          _stage(std::move(stage)),
          _views(std::move(views)),
          _localStorage(std::move(localStorage)) {}

protected:
    void OnInitialize() override;
    void OnStart() override;
    // Close removes the routines' context, takes the hand off and disarms the fake button. The top
    // bar stays blocked if the tutorial is still active.
    void OnStop() override { _stage->Close(); }
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;
    bool HandleEvent(const frame::ControllerEvent& event) override;
    void FirstLobbyInit() override;

private:
    void LoadTutorialMap();
    void EnableBottomView(bool enable);
    void TileManagerOnMapLoaded();
    void TryToStartTutorialStep();
    void GoOnToNextStep();
    void OpenTile(Vec2i coords);

    Routine Step5_1_ChooseTile();
    // Both arguments are passed by value so that a coroutine keeps its own copies in its frame.
    // References could dangle once it has been suspended and the caller has returned.
    Routine Step5_2_SpentEnergy(std::shared_ptr<ui::Node> button, std::function<void()> submitAction);
    Routine WhaitForCompleteSecondTile();
    Routine Step6_GalleryUsing();
    Routine Step7_GoToTileFromGallery();
    Routine Step8_WaitingForUserFinishAllTiles();
    Routine Step9_NavigateToMapsOverview();
    Routine Step10_1_WaitingForMapsOverviewFinishAutoscrolling();
    Routine Step10_2_NavigateToMapsOverview();

    std::string GetNextMapAfterTutorial() const;
    void SendTutorialFinishedEvent() const;

    const std::shared_ptr<TutorialStage> _stage;
    // The const covers the bundle's pointers, not the views behind them: none can be replaced, yet
    // non-const methods can still be called.
    const std::shared_ptr<const TutorialLobbyViews> _views;
    const std::shared_ptr<frame::ILocalStorage> _localStorage;
};

}  // namespace brim::lobby
