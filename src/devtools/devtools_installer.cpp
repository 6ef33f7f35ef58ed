/*
 * Registers the debug panel and the cheat popup in a scene's context together with their
 * controllers, and leaves the context as it was when the build is not a debug one.
 */
#include "devtools/devtools_installer.h"

#include "devtools/panel/cheat_popup.h"
#include "devtools/panel/debug_panel.h"
#include "devtools/panel/debug_panel_controller.h"
#include "engine/runtime.h"
#include "frame/controllers/scene_context.h"

namespace brim::devtools {

void InstallDevTools(frame::SceneContext& scene) {
    if (kIsDebugBuild) {
        scene.AddView<DebugPanel, IDebugPanelView>(kit::Layer::System);
        scene.AddPopup<CheatPopup, ICheatPopup>();
        scene.Container().BindPerRequest<DebugPanelController, CheatPopupController>();
    }
}

}  // namespace brim::devtools
