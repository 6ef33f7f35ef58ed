/*
 * Registers the card price settings, the card catalogue and the inventory models with the scene's
 * container, so that other classes can ask for them by interface.
 */
#include "engine/resources/resources.h"
#include "frame/controllers/scene_context.h"
#include "homestead/homestead_installer.h"
#include "homestead/inventory/inventory_data_post_process.h"
#include "homestead/model/homestead_models.h"
#include "tiles/builder/tile_builder_model_contract.h"

namespace brim::homestead {

void InstallHomesteadInventory(frame::SceneContext& scene) {
    auto& c = scene.Container();
    // Loaded here as an instance, since the catalogue takes the price classes in its constructor.
    c.BindInstance(resources::LoadSettings<HomesteadCardPriceClasses>("homestead_cards"));
    c.Bind<HomesteadCardCatalogue>().To<InventoryDataPostProcess>();
    // One model answers to both interfaces, its own and the one for flying rewards.
    c.Bind<IHomesteadRareModel, core::IAtoBRewardModel>().To<HomesteadRareModel>();
    c.Bind<IHomesteadInventoryModel>().To<HomesteadInventoryModel>();
}

}  // namespace brim::homestead
