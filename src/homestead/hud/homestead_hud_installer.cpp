/*
 * Wires the mode's HUD into its scenes. InstallHomesteadEntries puts the widget, the banner and
 * the token grants into the main game by filling slots that the lobby, map, overview and tile
 * screens offer, while InstallHomesteadHud sets up the top panel and popups of the mode itself.
 * Views are bound as instances and controllers per request, so a controller created later works on
 * a view that is already there.
 */
#include "frame/controllers/scene_context.h"
#include "homestead/homestead_installer.h"
#include "homestead/hud/add_homestead_currency_controller.h"
#include "homestead/hud/entry_controllers.h"
#include "homestead/hud/entry_views.h"
#include "homestead/hud/homestead_top_panel_controller.h"
#include "homestead/hud/quest_popup_controllers.h"
#include "homestead/hud/quest_popups.h"
#include "homestead/hud/token_popups.h"
#include "homestead/hud/top_panel_views.h"
#include "lobby/flow/main_scene_feature_slots.h"
#include "lobby/flow/open_homestead_event.h"
#include "lobby/map/map_feature_slots.h"
#include "lobby/map/map_widget_slots.h"
#include "lobby/overview/maps_overview_contract.h"
#include "lobby/overview/overview_feature_slots.h"
#include "tiles/builder/tile_feature_slots.h"

namespace brim::homestead {

namespace {

// The quest is presented, and may end, in either scene.
void InstallQuestPopups(frame::SceneContext& scene) {
    // Both callers need this whole set, since HomesteadHandleFinishController creates the default
    // ending, which in turn creates the failure popup's controller.
    scene.AddPopup<HomesteadCRMPopup, IHomesteadCRMPopup>();
    scene.AddPopup<HomesteadIntroPopup, IHomesteadIntroPopup>();
    scene.AddPopup<HomesteadFailedFinishPopupView, IHomesteadFailedFinishPopupView>();
    scene.Container()
        .BindPerRequest<HomesteadCRMPopupController, HomesteadIntroPopupController, HomesteadHandleFinishController,
                        HomesteadDefaultFinishBehaviourController, HomesteadFailedFinishPopupController>();
}

// Adds a view under a slot and binds it under two contracts: its own, for its controller, and
// IAtoBRewardView, so that token flights can land on it.
template <class TView, class TContract>
void AddEntry(Container& container, ui::Node& slot, std::string name, Vec2 size) {
    const auto view = slot.AddChild(std::move(name)).SetSize(size).template Add<TView>();
    // Hidden until HomesteadEntryController finds the quest running and activates it.
    view->SetActive(false);
    container.Bind<TContract, hud::IAtoBRewardView>().ToInstance(view);
}

void InstallTopPanel(frame::SceneContext& scene) {
    auto& container = scene.Container();
    // The panel is built first because the bindings below hand out its parts.
    const auto panel = scene.AddHiddenView<HomesteadTopPanelView, IHomesteadTopPanelView>(kit::Layer::Hud);
    container.Bind<IHomesteadBackButtonView>().ToInstance(panel->BackButton);
    container.Bind<IHomesteadLogoView>().ToInstance(panel->Logo);
    container.Bind<IHomesteadCurrencyView, hud::IAtoBRewardView>().ToInstance(panel->Currency);
    // The back button's landing is bound as a reward view beside the currency counter, so a flight
    // has more than one possible target.
    container.Bind<hud::IAtoBRewardView>().ToInstance(panel->BackButton->TokenLanding);
    InstallHomesteadWallet(scene);
    container.BindPerRequest<HomesteadTopPanelController>();
}

HomesteadCurrencyTrigger TriggerOfStars(int starsCount) {
    using enum HomesteadCurrencyTrigger;
    // 2 gives SecondStar and 3 gives ThirdStar; 1, and any other count, falls to FirstStar.
    return starsCount == 2 ? SecondStar : starsCount == 3 ? ThirdStar : FirstStar;
}

// Each star of a tile earns tokens while the quest runs.
Task<> GrantStarTokens(std::shared_ptr<frame::ControllerBase> tile, int starsCount) {
    // The coroutine holds the tile's shared pointer, so the tile outlives the wait. The trigger
    // becomes a HomesteadGrant without a BeforeFlight step through that type's implicit
    // constructor.
    co_await tile->CreateAndAddController<AddHomesteadCurrencyController>(TriggerOfStars(starsCount));
}

// The first visit of a map with three stars on every tile earns tokens while the quest runs.
Task<> GrantMapTokens(std::shared_ptr<frame::ControllerBase> map) {
    // Nothing is checked here: without a running quest the controller completes at once and pays
    // nothing.
    co_await map->CreateAndAddController<AddHomesteadCurrencyController>(HomesteadCurrencyTrigger::MapCompletion);
}

// The energy of a video paid late earns tokens while the quest runs, once its claim is submitted. They are credited as
// the controller starts, and fly after.
Task<> GrantVideoTokens(std::shared_ptr<frame::ControllerBase> host) {
    co_await host->CreateAndAddController<AddHomesteadCurrencyController>(HomesteadCurrencyTrigger::RVComplete);
}

void FillOverviewSlots(lobby::OverviewFeatureSlots& overview) {
    overview.Banners.Add(20, [](frame::ControllerBase& host) { host.CreateAndStart<HomesteadBannerController>(); });
    // A player who chooses Homestead at once leaves the main scene for it.
    overview.LoginPopups.Add(10, [](frame::ControllerBase& host) -> Task<lobby::LoginPopupOutcome> {
        // The outcome is held back until the popup's controller has ended.
        const auto enter = co_await host.CreateAndAddController<HomesteadStartGamePopupController>();
        if (enter.IsCompleted() && enter.Result().Value) {
            // The event is returned rather than dispatched here, which leaves it to the caller to
            // act on it.
            co_return {.Event = std::make_shared<lobby::OpenHomesteadEvent>(), .EndsGreeting = true};
        }
        // Reached on a refusal and on a popup that was cut short alike.
        co_return {};
    });
}

void FillTileSlots(tiles::TileFeatureSlots& tile) {
    tile.Features.Add(60, [](frame::ControllerBase& host, const tiles::TileBuilderData&) {
        host.CreateAndStart<HomesteadWidgetController>();
    });
    // Returns the grant's task, so the tile can wait for the flight before it goes on.
    tile.StarsEarned.Add(
        10, [](frame::ControllerBase& host, int starsCount) { return GrantStarTokens(Shared(&host), starsCount); });
}

}  // namespace

void InstallHomesteadWallet(frame::SceneContext& scene) {
    const auto wallet = scene.AddView<HomesteadWalletView, HomesteadWalletView>(kit::Layer::Flights);
    // Each counter found in the wallet becomes a landing place of its own, so one added to
    // HomesteadWalletView needs no further binding here.
    for (const auto& counter : wallet->Owner().GetAllInChildren<PassingCounter>()) {
        scene.Container().Bind<hud::IAtoBRewardView>().ToInstance(counter);
    }
}

void InstallHomesteadEntries(frame::SceneContext& scene) {
    auto& container = scene.Container();
    AddEntry<HomesteadWidget, IHomesteadWidget>(container, container.Resolve<lobby::MapWidgetSlots>()->Right(),
                                                "HomesteadWidget", lobby::MapWidgetSlots::kWidgetSize);
    AddEntry<HomesteadBanner, IHomesteadBanner>(container,
                                                container.Resolve<lobby::IMapsOverviewScreen>()->BannerSlot(),
                                                "HomesteadBanner", HomesteadBanner::kSize);
    // These popups are needed here because the entries present the quest and the lobby settles its
    // end.
    InstallQuestPopups(scene);
    scene.AddPopup<HomesteadTeaserPopupView, IHomesteadTeaserPopup>();
    scene.AddPopup<HomesteadLastChancePopupView, IHomesteadLastChancePopup>();
    // HomesteadWidgetController serves both the map and the tile slots; each slot call creates its
    // own.
    container.BindPerRequest<HomesteadWidgetController, HomesteadBannerController, AddHomesteadCurrencyController,
                             HomesteadStartGamePopupController, HomesteadTeaserPopupController,
                             HomesteadLastChancePopupController>();
    container.Resolve<lobby::MapFeatureSlots>()->Widgets.Add(
        30, [](frame::ControllerBase& map) { map.CreateAndStart<HomesteadWidgetController>(); });
    // Unlike the widget's callback, this one returns a task that lasts until the grant has been
    // paid and flown.
    container.Resolve<lobby::MapFeatureSlots>()->Completed.Add(
        10, [](frame::ControllerBase& map) { return GrantMapTokens(Shared(&map)); });
    container.Resolve<lobby::MapFeatureSlots>()->EnergyVideoClaimed.Add(
        10, [](frame::ControllerBase& host) { return GrantVideoTokens(Shared(&host)); });
    // Past the tutorial, each opening of the lobby settles a quest that has ended.
    container.Resolve<lobby::MainSceneFeatureSlots>()->Lobby.Add(
        10, [](frame::ControllerBase& host) { host.CreateAndStart<HomesteadHandleFinishController>(); });
    FillOverviewSlots(*container.Resolve<lobby::OverviewFeatureSlots>());
    FillTileSlots(*container.Resolve<tiles::TileFeatureSlots>());
}

void InstallHomesteadHud(frame::SceneContext& scene) {
    InstallTopPanel(scene);
    InstallQuestPopups(scene);
    // Two views share one contract here, so the names are what tells them apart.
    scene.AddPopup<HomesteadOutOfTokensPopupView, IHomesteadOutOfTokensPopupView>("OutOfTokens");
    scene.AddPopup<HomesteadOutOfTokensVideoPopupView, IHomesteadOutOfTokensPopupView>("OutOfTokensRV");
    scene.AddPopup<CollectTokensFromRVPopup, hud::ICollectItemsFromRVPopup>("HomesteadTokensFromRV");
    scene.AddPopup<HomesteadTokensIntroPopup, IHomesteadTokensIntroPopup>();
    scene.AddPopup<HomesteadWinFinishPopupView, IHomesteadWinFinishPopupView>();
    scene.Container()
        .BindPerRequest<HomesteadOutOfTokensPopupController, HomesteadCollectTokensRVPopupController,
                        UnrewardedTokensWatchController, HomesteadTokensIntroController,
                        HomesteadTokensIntroPopupController, HomesteadWinFinishController,
                        HomesteadWinFinishPopupController>();
}

}  // namespace brim::homestead
