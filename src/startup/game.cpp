#include "startup/game.h"

#include "core/scene_index.h"
#include "devtools/devtools_installer.h"
#include "engine/anim/tween.h"
#include "engine/core/per_run.h"
#include "engine/kit/kit.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "frame/app/game_entry_point.h"
#include "frame/controllers/scene_context.h"
#include "frame/frame_installer.h"
#include "homestead/homestead_installer.h"
#include "homestead/scene/homestead_controller.h"
#include "homestead/tile/tile_installer.h"
#include "hud/audio/view_audio_link.h"
#include "hud/hud_installer.h"
#include "hud/panels/panels_installer.h"
#include "hud/popups/terms_popup.h"
#include "liveops/campaign_installers.h"
#include "liveops/stylemytile/style_my_tile_installer.h"
#include "lobby/lobby_installer.h"
#include "lobby/tutorial/tutorial_installer.h"
#include "lobby/views/loading_screen_view.h"
#include "progress/progress_installer.h"
#include "startup/features/feature_records.h"
#include "startup/project_installer.h"
#include "tiles/tiles_installer.h"
#include "voting/voting_installer.h"

namespace brim::startup {
namespace {

struct Application : Container {};

// Hands over to the next scene a tenth of a second of game time after it starts, so that the window has something to
// show first. Game time begins at this scene's first frame: the window's opening is not counted in it.
class InitSceneEntryPoint : public Component {
protected:
    void Start() override {
        tween::Call(Owner(), 0.1f, [] { Scenes::LoadAsync(Scenes::ActiveIndex() + 1, LoadSceneMode::Single); });
    }
};

ui::Node& AddSky(SceneObject& root) {
    auto& canvas = ui::AddCanvas(root, "Sky", kit::Order(kit::Layer::Background) - 1);
    canvas.Add<ui::Box>(theme::Sky);
    return canvas;
}

// What every scene with controllers of its own begins with.
frame::SceneContext& AddContext(SceneObject& root) {
    auto& scene = frame::SceneContext::AddTo(root, PerRun<Application>());
    root.Attach(scene.Container().Instantiate<hud::ViewAudioLink>());
    return scene;
}

void BuildBootstrapScene(SceneObject& root) {
    lobby::AddLogo(AddSky(root));
    root.Add<InitSceneEntryPoint>();
}

void BuildLoaderScene(SceneObject& root) {
    AddSky(root);
    auto& scene = AddContext(root);
    frame::InstallAppObserver(scene);
    scene.AddPopup<hud::TermsPopup, hud::ITermsPopup>();
    scene.Container().BindPerRequest<hud::TermsPopupController>();
    hud::InstallUpdatePopup(scene);
    root.Attach(scene.Container().Instantiate<frame::GameEntryPoint>());
}

void BuildBaseScene(SceneObject& root) {
    progress::AddGameManager(PerRun<Application>(), root);
}

// What every scene with game play binds after its own.
void InstallGameplayCommon(frame::SceneContext& scene) {
    homestead::InstallTrailTileStates(scene);
}

// The lobby, its popups and the tile screen first, in the order in which each part needs the ones before it; then the
// features: Homestead's entry points, the campaigns' and Style My Tile, then what Homestead's two scenes share, and the
// campaigns.
void BuildMainGameScene(SceneObject& root) {
    auto& scene = AddContext(root);
    tiles::InstallTileScreen(scene);
    lobby::InstallSharing(scene);
    lobby::InstallLobby(scene);
    hud::InstallPanels(scene);
    voting::InstallLobbyVotingWidget(scene);
    lobby::InstallTutorialOverlays(scene);
    lobby::InstallTutorial(scene);
    devtools::InstallDevTools(scene);
    hud::InstallLobbyPopups(scene);
    liveops::InstallExplanationPopup(scene);
    hud::InstallLobbyCrmAndGiftPopups(scene);
    lobby::InstallLobbyAds(scene);
    homestead::InstallHomesteadEntries(scene);
    liveops::InstallCampaignEntries(scene);
    liveops::InstallStyleMyTileScene(scene);
    homestead::InstallHomesteadCommon(scene);
    homestead::InstallVotingReminder(scene);
    liveops::InstallCampaignScenes(scene);
    InstallGameplayCommon(scene);
}

void BuildHomesteadScene(SceneObject& root) {
    auto& scene = AddContext(root);
    tiles::InstallBackground(scene);
    lobby::InstallSharing(scene);
    lobby::InstallTutorialOverlays(scene);
    homestead::InstallHomesteadCommon(scene);
    homestead::InstallHomesteadInventory(scene);
    homestead::InstallHomesteadTrail(scene);
    homestead::InstallHomesteadTile(scene);
    devtools::InstallDevTools(scene);
    homestead::InstallVotingOnTrail(scene);
    voting::InstallTrailVotingWidget(scene);
    homestead::InstallOwnTileVoting(scene);
    homestead::InstallHomesteadHud(scene);
    InstallGameplayCommon(scene);
}

void BuildVotingOthersScene(SceneObject& root) {
    auto& scene = AddContext(root);
    lobby::InstallTutorialOverlays(scene);
    homestead::InstallHomesteadWallet(scene);
    voting::InstallVotingOtherGame(scene);
    // Homestead's root is bound as in its own scene, so that a controller of this scene's tree can start it.
    scene.Container().BindPerRequest<homestead::HomesteadController>();
    InstallGameplayCommon(scene);
}

}  // namespace

Container& LaunchGame(std::optional<std::string> serverUrl) {
    InstallFeatureRecords();
    InstallProjectContext(PerRun<Application>(), std::move(serverUrl));

    Scenes::Register(core::SceneIndex::Bootstrap, "Bootstrap", BuildBootstrapScene);
    Scenes::Register(core::SceneIndex::Loader, "Loader", BuildLoaderScene);
    Scenes::Register(core::SceneIndex::Base, "Base", BuildBaseScene);
    Scenes::Register(core::SceneIndex::MainGame, "MainGame", BuildMainGameScene);
    Scenes::Register(core::SceneIndex::Homestead, "Homestead", BuildHomesteadScene);
    Scenes::Register(core::SceneIndex::VotingOthers, "VotingOthers", BuildVotingOthersScene);

    Scenes::LoadAsync(core::SceneIndex::Bootstrap, LoadSceneMode::Single);
    lobby::PrepareLogo();
    return PerRun<Application>();
}

}  // namespace brim::startup
