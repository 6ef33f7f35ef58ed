/*
 * Fills the scene's container with what the trail needs: tile states, navigation strategies, views
 * and controllers. States and strategies are each bound several times under one interface, and
 * their users pick among them by tile status. The views are created hidden, and the trail
 * controller shows them.
 */
#include "frame/controllers/scene_context.h"
#include "homestead/homestead_installer.h"
#include "homestead/scene/homestead_controller.h"
#include "homestead/scene/homestead_map_loader_controller.h"
#include "homestead/scene/trail_controller.h"
#include "homestead/scene/trail_navigation.h"
#include "homestead/scene/trail_tile_states.h"
#include "homestead/scene/trail_tutorial_controller.h"
#include "homestead/scene/trail_view.h"

namespace brim::homestead {

void InstallTrailTileStates(frame::SceneContext& scene) {
    using enum TrailTileStatus;
    auto& container = scene.Container();
    container.BindInstance(std::make_shared<TrailTileIcons>(
        TrailTileIcons{{Idle, ""}, {Pending, "clock"}, {Ready, "gift"}, {Completed, ""}}));
    // A tile's state is asked of the provider, by status.
    container.Bind<ITrailTileStateProvider>().To<TrailTileStateProvider>();
    // OnlyFor limits these four bindings to the provider, so other classes reach a state through
    // it.
    container.Bind<ITrailTileState>().To<IdleTileState>().OnlyFor<ITrailTileStateProvider>();
    container.Bind<ITrailTileState>().To<PendingTrailTileState>().OnlyFor<ITrailTileStateProvider>();
    container.Bind<ITrailTileState>().To<ReadyTrailTileState>().OnlyFor<ITrailTileStateProvider>();
    container.Bind<ITrailTileState>().To<CompletedTrailTileState>().OnlyFor<ITrailTileStateProvider>();

    // The navigation controller receives these as one vector and searches it by status. A status
    // without a strategy here makes a tap fail with a logged error.
    container.Bind<INavigateToStrategy>().To<DefaultNavigateToStrategy>();
    container.Bind<INavigateToStrategy>().To<PendingNavigateToStrategy>();
    container.Bind<INavigateToStrategy>().To<ReadyNavigateToStrategy>();
    container.Bind<INavigateToStrategy>().To<CompleteNavigateToStrategy>();
}

void InstallHomesteadTrail(frame::SceneContext& scene) {
    auto& container = scene.Container();
    // The view has to exist first, since the tiles bound below are taken from it.
    const auto trail = scene.AddHiddenView<HomesteadTrailView, IHomesteadTrailView>(kit::Layer::World);
    for (const auto& tile : trail->TrailTiles()) {
        container.BindInstance(tile);
    }
    scene.AddHiddenView<HomesteadTrailBottomPanel, IHomesteadTrailBottomPanel>(kit::Layer::Widgets);
    // A new controller for each request means that per-visit state, such as the trail's last
    // screen and its navigation flag, starts afresh.
    container.BindPerRequest<HomesteadController, HomesteadMapLoaderController, HomesteadTrailController,
                             HomesteadTrailTutorialController, HomesteadTrailTileInitializeStateController,
                             HomesteadHandleTrailTileNavigateToController>();
}

}  // namespace brim::homestead
