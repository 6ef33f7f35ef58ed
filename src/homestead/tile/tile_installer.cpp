#include "homestead/tile/tile_installer.h"

#include "frame/controllers/scene_context.h"
#include "homestead/inventory/inventory_controllers.h"
#include "homestead/inventory/inventory_selector_controller.h"
#include "homestead/inventory/inventory_tutorials.h"
#include "homestead/inventory/inventory_views.h"
#include "homestead/inventory/rare_views.h"
#include "homestead/tile/card_placement_controller.h"
#include "homestead/tile/homestead_tile_builder_controller.h"
#include "homestead/tile/mission_popup_controller.h"
#include "homestead/tile/mission_popups.h"
#include "homestead/tile/mission_reward_controllers.h"
#include "homestead/tile/mission_tile.h"
#include "homestead/tile/tile_play_reporter.h"
#include "homestead/tile/tile_render_controller.h"
#include "homestead/tile/tile_screen_controller.h"
#include "homestead/tile/tile_tutorial.h"
#include "homestead/tile/tile_views.h"
#include "hud/widgets/anywhere_click.h"
#include "tiles/tiles_installer.h"

namespace brim::homestead {
namespace {

using kit::Layer;

void InstallStage(frame::SceneContext& scene) {
    auto& c = scene.Container();
    const auto stage =
        scene.AddHiddenView<HomesteadTileBuilderView, IHomesteadTileBuilderView, tiles::ITileBuilderView>(Layer::World);
    const auto blocks = stage->Base().Content().AddChild("Blocks").Add<HomesteadTileBuilderBlocksView>();
    c.Bind<IHomesteadTileBuilderBlocksView, tiles::IDebugTileBuilderBlocksView>().ToInstance(blocks);

    auto& sky = stage->Base().Viewport().AddChild("AroundTheTile").Stretch();
    sky.SetSiblingIndex(0);
    c.Bind<hud::IAnywhereClickView>().ToInstance(sky.Add<hud::AnywhereClickView>()).WithId("HomesteadTileBuilder");

    tiles::InstallBlockSelector(scene);
    scene.AddHiddenView<HomesteadTileSubmitButtonView, IHomesteadTileSubmitButtonView>(Layer::Widgets);
    c.Bind<MissionTile>().To<MissionTile>();
    c.Bind<TilePlayReporter>().To<TilePlayReporter>();
    c.Bind<TileTutorialProgress>().To<TileTutorialProgress>();
    c.BindPerRequest<HomesteadTileScreenController, HomesteadTileBuilderController,
                     HomesteadTileBuilderBlocksController, HomesteadTileRenderController,
                     HomesteadTileBuilderBlocksTutorialController, HomesteadTileSubmitButtonTutorialController>();
}

void InstallInventoryPanel(frame::SceneContext& scene) {
    auto& c = scene.Container();
    const auto inventory = scene.AddHiddenView<HomesteadInventoryView, IHomesteadInventoryView>(Layer::Widgets);
    c.Bind<IHomesteadInventoryMenuView>().ToInstance(inventory->Menu());
    c.Bind<IHomesteadInventorySelectorView>().ToInstance(inventory->Selector());
    c.BindPerRequest<HomesteadInventoryController, HomesteadInventoryMenuController,
                     HomesteadInventorySelectorController, HomesteadInventoryTutorialController,
                     HomesteadInventorySelectorTutorialController>();
}

void InstallRares(frame::SceneContext& scene) {
    scene.AddHiddenView<HomesteadRareCounterView, IHomesteadRareCounterView, hud::IAtoBRewardView>(Layer::Widgets);
    scene.AddPopup<HomesteadRareAdvisoryPopup, IHomesteadRareAdvisoryPopup>("Homestead");
    scene.AddPopup<VotingRareAdvisoryPopup, IHomesteadRareAdvisoryPopup>("Voting");
    scene.Container().BindPerRequest<HomesteadRareCounterController, HomesteadRareAdvisoryController>();
}

void InstallMissionPopups(frame::SceneContext& scene) {
    scene.AddPopup<HomesteadMissionPopupView, IHomesteadMissionPopupView>();
    scene.AddPopup<HomesteadMissionCompletePopupView, IHomesteadMissionCompletePopupView>();
    scene.AddPopup<HomesteadMissionChestPopupView, IHomesteadMissionChestPopupView>();
    scene.Container()
        .BindPerRequest<HomesteadMissionPopupController, HomesteadMissionPopupTutorialController,
                        HomesteadMissionCompleteController, HomesteadMissionCompletePopupController,
                        HomesteadMissionChestController, HomesteadMissionChestPopupController>();
}

}  // namespace

void InstallHomesteadTile(frame::SceneContext& scene) {
    InstallStage(scene);
    InstallInventoryPanel(scene);
    InstallRares(scene);
    InstallMissionPopups(scene);
}

}  // namespace brim::homestead
