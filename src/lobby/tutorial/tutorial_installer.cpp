/*
 * Registers the tutorial's classes at three levels: the model and its configuration for the whole
 * application, the overlays with their controllers for a scene, and the step-by-step controllers
 * for the main scene.
 */
#include "lobby/tutorial/tutorial_installer.h"

#include "lobby/tutorial/tutorial_lobby_controller.h"
#include "lobby/tutorial/tutorial_masking_area.h"
#include "lobby/tutorial/tutorial_pointer.h"
#include "lobby/tutorial/tutorial_screen_blocker.h"
#include "lobby/tutorial/tutorial_tile_builder_controller.h"

namespace brim::lobby {

void InstallTutorialModel(Container& application) {
    application.Bind<ITutorialModel>().To<TutorialModel>();
    application.BindSelf<TutorialConfig>();
}

void InstallTutorialOverlays(frame::SceneContext& scene) {
    // All three views share the Tutorial layer; only the highlighting one is added hidden.
    scene.AddView<MaskingAreaView, IMaskingAreaView>(kit::Layer::Tutorial);
    scene.AddHiddenView<HighlightingAreaView, IHighlightingAreaView>(kit::Layer::Tutorial);
    scene.AddView<TutorialScreenBlocker, IScreenBlocker>(kit::Layer::Tutorial);
    scene.Container().BindPerRequest<TutorialPointerController, TutorialMaskingAreaController>();
}

void InstallTutorial(frame::SceneContext& scene) {
    // The lobby controller plays its steps through the stage and finds what they point at through
    // the views, so they are bound together.
    scene.Container()
        .BindPerRequest<TutorialStage, TutorialLobbyViews, TutorialLobbyController, TutorialTileBuilderController>();
}

}  // namespace brim::lobby
