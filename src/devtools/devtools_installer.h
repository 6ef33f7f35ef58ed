#pragma once

namespace brim::frame {
class SceneContext;
}

namespace brim::devtools {

// The debug panel and the cheat popup. A release build's scenes get neither.
void InstallDevTools(frame::SceneContext& scene);

}  // namespace brim::devtools
