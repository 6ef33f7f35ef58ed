/*
 * Adds the lobby's panels and popup backdrop to the scene and binds them to their interfaces. The
 * coin, energy and star counters are parts of the top panel, so it is added first and each counter
 * is then bound from it.
 */
#include "lobby/views/panels_installer.h"

#include "frame/controllers/scene_context.h"
#include "lobby/views/bottom_panel_view.h"
#include "lobby/views/popup_manager.h"
#include "lobby/views/top_panel_view.h"

namespace brim::lobby {

void InstallPanels(frame::SceneContext& scene) {
    const auto top = scene.AddHiddenView<TopPanelView, ITopPanelView>(kit::Layer::Hud);
    scene.Container().Bind<ICoinsView, hud::IAtoBRewardView>().ToInstance(top->Coins());
    scene.Container().Bind<IBlockBoxView, hud::IAtoBRewardView>().ToInstance(top->Energy());
    scene.Container().Bind<IStarsView, hud::IAtoBRewardView>().ToInstance(top->Stars());

    scene.AddHiddenView<BottomPanelView, BottomPanelView, IBottomPanelView, IBottomPanelTutorial>(kit::Layer::Hud);
    scene.AddView<PopupManager, IPopupManager>(kit::Layer::Backdrop);
}

}  // namespace brim::lobby
