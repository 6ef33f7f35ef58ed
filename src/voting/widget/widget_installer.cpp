/*
 * Places the voting button in a scene and binds its view and controllers there. Both installers
 * share one binding step and differ in where the button sits. The lobby also registers a starter
 * with the bottom panel, while the trail stops at the bindings.
 */
#include "engine/ui/canvas.h"
#include "frame/controllers/scene_context.h"
#include "hud/panels/bottom_panel_feature_slots.h"
#include "hud/panels/bottom_panel_view.h"
#include "hud/widgets/safe_screen.h"
#include "voting/voting_installer.h"
#include "voting/widget/voting_widget_view.h"

namespace brim::voting {
namespace {

void InstallWidget(Container& container, ui::Node& place) {
    // The view is one instance per scene, so the main and the tutorial controller get the same
    // button.
    container.Bind<IVotingWidgetView>().ToInstance(place.Add<VotingWidgetView>());
    container.BindPerRequest<VotingWidgetController, VotingWidgetTutorialController>();
}

}  // namespace

void InstallLobbyVotingWidget(frame::SceneContext& scene) {
    // Resolves the bottom panel at once, so the panel must already be bound.
    auto& middle = scene.Container().Resolve<hud::BottomPanelView>()->Middle();
    InstallWidget(scene.Container(), middle.AddChild("VotingWidget").SetAnchoredPosition({0, -6}));
    scene.Container().Resolve<hud::BottomPanelFeatureSlots>()->Widgets.Add(
        10, [](frame::ControllerBase& panel, const hud::BottomPanelData& data) {
            // ActivateTutorial is not set, so it stays false and the lobby's widget never adds the
            // tutorial controller.
            panel.CreateAndStart<VotingWidgetController>(
                VotingWidgetData{.IsMapsOverviewScreenEnabled = data.IsMapsOverviewScreenEnabled});
        });
}

void InstallTrailVotingWidget(frame::SceneContext& scene) {
    auto& canvas = ui::AddCanvas(scene.Owner(), "TrailWidgets", kit::Order(kit::Layer::Widgets));
    auto& screen = hud::AddSafeScreen(canvas);
    InstallWidget(scene.Container(), screen.AddChild("VotingWidget").Place(anchor::BottomRight, {-175, 112}));
}

}  // namespace brim::voting
