#pragma once

namespace brim::frame {
class SceneContext;
}

namespace brim::hud {

// The top panel with its counters, the bottom panel and the popups' backdrop. Comes before the popups.
void InstallPanels(frame::SceneContext& scene);

}  // namespace brim::hud
