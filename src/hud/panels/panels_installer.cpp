/*
 * Adds both panels hidden, binds the top panel's counters and adds the popup manager on the
 * backdrop layer. Each counter is bound to its own contract and also to IAtoBRewardView, which all
 * three share.
 */
#include "hud/panels/panels_installer.h"

#include "frame/controllers/scene_context.h"
#include "hud/panels/bottom_panel_feature_slots.h"
#include "hud/panels/bottom_panel_view.h"
#include "hud/panels/top_panel_view.h"
#include "hud/popups/popup_manager.h"

namespace brim::hud {

void InstallPanels(frame::SceneContext& scene) {
    const auto top = scene.AddHiddenView<TopPanelView, ITopPanelView>(kit::Layer::Hud);
    scene.Container().Bind<ICoinsView, IAtoBRewardView>().ToInstance(top->Coins());
    scene.Container().Bind<IBlockBoxView, IAtoBRewardView>().ToInstance(top->Energy());
    scene.Container().Bind<IStarsView, IAtoBRewardView>().ToInstance(top->Stars());

    // The bar's controller goes through these slots once, in OnStart, so features have to join
    // before then.
    scene.Container().BindInstance(std::make_shared<BottomPanelFeatureSlots>());
    scene.AddHiddenView<BottomPanelView, BottomPanelView, IBottomPanelView, IBottomPanelTutorial>(kit::Layer::Hud);
    scene.AddView<PopupManager, IPopupManager>(kit::Layer::Backdrop);
}

}  // namespace brim::hud
