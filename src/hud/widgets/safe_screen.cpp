/*
 * Nests a portrait column inside a stretched node that carries the safe area, and hangs the top
 * bar from that column, one margin in from its edges.
 */
#include "hud/widgets/safe_screen.h"

#include "engine/kit/kit.h"
#include "frame/scene/safe_area.h"

namespace brim::hud {

ui::Node& AddSafeScreen(ui::Node& root) {
    return kit::Portrait(root.AddChild("SafeArea").Stretch().Add<frame::SafeArea>()->Owner());
}

ui::Node& AddTopBar(ui::Node& root) {
    auto& screen = AddSafeScreen(root);
    return screen.AddChild("Bar")
        .Place(anchor::Top, {0, -theme::Margin})
        .SetSize({screen.Size().x - 2 * theme::Margin, theme::RoundButtonSize});
}

}  // namespace brim::hud
