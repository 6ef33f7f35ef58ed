/*
 * Prepares the containers in which tests drive the tile screen, with doubles for audio, analytics,
 * video rewards and the lobby. The members are built first, in the order of their declaration; the
 * constructor body then installs the modules, replaces some bindings and resolves the model last.
 * Tests set up a state through Progress or UseTileWithLayers, and read the outcome from Model or
 * from the fields of the doubles.
 */
#pragma once

#include "core/panner_contract.h"
#include "liveops/crm/crm_campaign_looks.h"
#include "liveops/stylemytile/style_my_tile_installer.h"
#include "net/account/game_session.h"
#include "support/controller_test.h"
#include "support/fake_analytics.h"
#include "support/fake_audio.h"
#include "support/fake_video_reward.h"
#include "support/idle_homestead.h"
#include "support/test_hud.h"
#include "support/test_progress.h"
#include "tiles/builder/tile_builder_model_contract.h"
#include "tiles/builder/tile_features_controller.h"
#include "tiles/sharing/share_contract.h"
#include "tiles/tiles_installer.h"
#include "tiles/views/game_ui_manager_contract.h"

namespace brim::tiles {

// What the lobby lends the tile screen.
struct FakeLobby : core::IPanner, tiles::IGameUIManager, tiles::IShareTileButton, tiles::IPhotoshootHelper {
    void EnteredGameMode() override {}
    void EnterLobby() override {}
    // Both celebrations go into one list, so a test can check their order as well as their number.
    void ShowLevelCompleteAnimation(std::stop_token) override { Celebrations.emplace_back("base"); }
    void TriggerDecorationsComplete() override { Celebrations.emplace_back("tile"); }
    void ExitGame() override {}

    void SetActive(bool isActive) override { IsShareShown = isActive; }
    void SetActiveAnimated(bool isActive) override { IsShareShown = isActive; }
    void SetIsInteractable(bool isInteractable) override { CanShare = isInteractable; }
    void SetShareReward(std::int64_t coins) override { ShareReward = coins; }
    // With IsDiskFull set, the exception leaves from inside the call, as it would for a photo that
    // could not be written.
    std::string SavePhotoForSharing() override { return IsDiskFull ? throw IOException("disk full") : "share.png"; }

    std::vector<std::string> Celebrations;
    bool IsShareShown = false;
    bool CanShare = true;
    bool IsDiskFull = false;
    // Starts below zero, so that a reward of 0 coins can be told from one that was never set.
    std::int64_t ShareReward = -1;
};

// Takes the same constructor arguments as its base, but whatever the base does on start stays out
// of these tests.
struct NoTileFeatures : TileFeaturesController {
    using TileFeaturesController::TileFeaturesController;
    void OnStart() override {}
};

// The tile screen over the real progress services and the shipped levels, for a player who is past the tutorial.
class TileTest : public test::ControllerTest {
protected:
    TileTest() {
        InstallTileModels(Application());
        test::InstallHud(Application(), Scene());
        test::InstallIdleHomestead(Application());
        Application().Unbind<services::IVideoReward>();
        Application().Bind<services::IVideoReward>().ToInstance(Video).WithId("FreeDecorations");
        Application().Bind<liveops::ICrmFeatureServiceProvider>().To<liveops::CrmFeatureServiceServiceProvider>();
        Application().Bind<ICampaignLooks>().To<liveops::CrmCampaignLooks>();
        InstallTileScreen(Scene());
        Application().BindSelf<net::GameSession>();
        liveops::InstallStyleMyTile(Application());  // Never initialized, and so off.
        // Comes after InstallTileScreen, so that the scene's own binding gives way to the
        // controller with the empty start.
        Scene().Container().Unbind<TileFeaturesController>();
        Scene().Container().Bind<TileFeaturesController>().To<NoTileFeatures>().PerRequest();
        // The tutorial flag and the current map are set before the model is resolved, so both are
        // in place for whatever it reads while it is built.
        Progress.Record().TutorialActive = false;
        Progress.Game->SetCurrentMapDescription(
            std::make_shared<core::MapDescription>(Application().Resolve<core::GameData>()->maps.front()));
        Model = Application().Resolve<ITileBuilderModel>();
    }

    // A map of one tile, four cells square, whose layers have that many blocks of the first type.
    std::shared_ptr<core::TileMapData> UseTileWithLayers(const std::vector<int>& counts) const {
        const auto map = core::MapData::GenerateNewMap("test", 1, 1, 4, 4, static_cast<int>(counts.size()));
        for (int y = 0; y < std::ssize(counts); ++y) {
            // Cells fill up row by row: a count of 6 gives the four cells of row 0 and the first
            // two of row 1. A count may not pass 16, as cell 16 would land in row 4 of a tile
            // whose rows end at 3.
            for (int cell = 0; cell < counts[y]; ++cell) {
                map->GetTile(0, 0)->SetBlockId(1, cell / 4, y, cell % 4);
            }
        }
        Progress.Game->SetCurrentMapData(map);
        return map->GetTile(0, 0);
    }

    // Runs inside the initializer of Progress, so the level data is in the container before
    // TestProgress is built on it; the constructor body would be too late.
    Container& WithLevelData() const {
        InstallLevelData(Application());
        return Application();
    }

    test::TestProgress Progress{WithLevelData()};
    const std::shared_ptr<test::FakeAudio> Audio =
        Provide<test::FakeAudio, hud::IAudioManager, hud::IViewAudioManager>();
    const std::shared_ptr<test::FakeAnalytics> Analytics =
        Provide<test::FakeAnalytics, services::IAnalyticsService, services::IPopupAnalytics>();
    const std::shared_ptr<FakeLobby> Lobby =
        Provide<FakeLobby, core::IPanner, tiles::IGameUIManager, tiles::IShareTileButton, tiles::IPhotoshootHelper>();
    // Made directly, because the constructor binds it by hand under an id.
    const std::shared_ptr<test::FakeVideoReward> Video = std::make_shared<test::FakeVideoReward>();
    std::shared_ptr<ITileBuilderModel> Model;
};

}  // namespace brim::tiles
