#include "hud/hud_installer.h"

#include "frame/controllers/scene_context.h"
#include "hud/popups/collect_energy_from_rv_popup.h"

namespace brim::hud {

void InstallLobbyPopups(frame::SceneContext& scene) {
    scene.AddPopup<CollectEnergyFromRVPopup, ICollectItemsFromRVPopup>("Energy");

    scene.Container().BindPerRequest<CollectEnergyFromRVPopupController>();
}

}  // namespace brim::hud
