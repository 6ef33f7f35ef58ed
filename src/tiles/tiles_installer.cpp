/*
 * Registers the tile code's models, views and controllers with the containers that supply them.
 * InstallLevelData and InstallTileModels fill the application's container, and the others fill a
 * scene's. InstallTileScreen runs the installers that other scenes may also call one by one, then
 * adds the stage, the free decorations and the main scene's own controllers. The types listed with
 * each binding are the ones it can be asked for by.
 */
#include "tiles/tiles_installer.h"

#include "core/game_data.h"
#include "engine/resources/resources.h"
#include "frame/controllers/scene_context.h"
#include "tiles/builder/tile_builder_analytics_controller.h"
#include "tiles/builder/tile_builder_blocks_controller.h"
#include "tiles/builder/tile_builder_controller.h"
#include "tiles/builder/tile_builder_model.h"
#include "tiles/builder/tile_feature_slots.h"
#include "tiles/builder/tile_features_controller.h"
#include "tiles/offers/free_decorations_controller.h"
#include "tiles/offers/free_decorations_popup_views.h"
#include "tiles/render/tile_image_provider.h"
#include "tiles/selector/block_selector_controller.h"
#include "tiles/selector/block_selector_view.h"
#include "tiles/sharing/share_tile_controller.h"
#include "tiles/views/feature_looks.h"
#include "tiles/views/tile_back_button_view.h"
#include "tiles/views/tile_builder_blocks_view.h"
#include "tiles/views/tile_builder_view.h"
#include "tiles/views/tile_progress_view.h"
#include "tiles/views/tile_screen_layout.h"

namespace brim::tiles {
namespace {

using kit::Layer;

void InstallStage(frame::SceneContext& scene) {
    const auto stage = scene.AddHiddenView<GeneralTileBuilderView, IGeneralTileBuilderView>(Layer::World);
    stage->Base().FitBetween(layout::kBelowStars, layout::kAboveButtons);
    // Created inside the stage's fitted content and not as a scene view of its own, so the blocks
    // take the stage's place between the stars and the buttons.
    const auto blocks = stage->Base().Content().AddChild("Blocks").Add<GeneralTileBuilderBlocksView>();
    // A single object stands behind all three interfaces, so the game, the tutorial and the debug
    // tools act on the same blocks.
    scene.Container()
        .Bind<IGeneralTileBuilderBlocksView, ITutorialTileBuilderBlocksView, IDebugTileBuilderBlocksView>()
        .ToInstance(blocks);
}

void InstallFreeDecorations(frame::SceneContext& scene) {
    scene.AddPopup<FreeDecorationsPopupView, IFreeDecorationsPopup>();
    scene.AddPopup<FreeDecorationsClaimPopupView, IFreeDecorationsClaimPopup>();
    scene.Container()
        .BindPerRequest<FreeDecorationsController, FreeDecorationsPopupController, FreeDecorationsClaimPopupController,
                        UnrewardedFreeDecorationsWatchController>();
}

}  // namespace

void InstallLevelData(Container& application) {
    // Loaded once and shared: the worlds below are derived from this same object, which must
    // therefore exist first.
    const auto gameData = core::GameData::Load();
    application.BindInstance(gameData);
    application.BindInstance(core::WorldsData::For(*gameData));
    // Read when first asked for, as the main scene is built while its loader waits, and not before the window opens.
    application.Bind<BlocksLib>().ToMethod([](Container&) { return BlocksLib::Load(); });
}

void InstallTileModels(Container& application) {
    // These settings are read during installation, unlike the block catalogue above, which waits
    // for its first request.
    application.BindInstance(resources::LoadSettings<FreeDecorationSettings>("free_decorations"));
    application.Bind<ITileBuilderModel>().To<TileBuilderModel>();
    application.Bind<services::ISmtAnalyticsModel>().To<services::SmtAnalyticsModel>();
    // Bound for the application because several screens may use it. Its button comes through
    // SetArg, so the container has only the photoshoot helper to supply.
    application.BindPerRequest<ShareTileLiteController>();
}

void InstallBackground(frame::SceneContext& scene) {
    // The class is bound beside its interface so that feature installers can reach AddLook and
    // Gradient, which it declares itself. The sky is not added hidden, unlike the other views
    // here.
    scene.AddView<BackgroundView, IBackgroundView, BackgroundView>(Layer::Background);
}

void InstallTileImages(frame::SceneContext& scene) {
    scene.Container().Bind<ITileImageProvider, TileImageProvider>().To<TileImageProvider>();
}

void InstallBlockSelector(frame::SceneContext& scene) {
    // Stays hidden until BlockSelectorController starts and shows it. The tutorial interface leads
    // to the same view.
    scene.AddHiddenView<BlockSelectorView, IBlockSelector, IBlockSelectorTutorial>(Layer::Widgets);
    scene.Container().BindPerRequest<BlockSelectorController>();
}

void InstallWellDoneEffect(frame::SceneContext& scene) {
    // Hidden at first, since the effect plays whenever it is shown and would otherwise go off as
    // the scene opens. The class is bound as well, for its AddLook.
    scene.AddHiddenView<WellDoneEffect, IWellDoneEffect, WellDoneEffect>(Layer::Screens);
}

void InstallTileScreen(frame::SceneContext& scene) {
    InstallBackground(scene);
    InstallTileImages(scene);
    InstallBlockSelector(scene);
    InstallWellDoneEffect(scene);
    InstallStage(scene);
    InstallFreeDecorations(scene);
    scene.AddHiddenView<TileProgressView, ITileProgressView>(Layer::Widgets);
    scene.AddHiddenView<TileBackButtonView, ITileBackButtonView, ITileBackButtonTutorial>(Layer::Widgets);
    // One set of slots for the scene, so that whatever fills them and whatever reads them meet in
    // the same object.
    scene.Container().BindInstance(std::make_shared<TileFeatureSlots>());
    // The selector's controller is not repeated here, as InstallBlockSelector has already bound
    // it, and the free decorations' controllers come with their own installer.
    scene.Container()
        .BindPerRequest<TileBuilderController, TileBuilderAnalyticsController, GeneralTileBuilderBlocksController,
                        TileFeaturesController, ShareTileController>();
}

}  // namespace brim::tiles
