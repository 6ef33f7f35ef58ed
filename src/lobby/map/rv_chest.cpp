/*
 * Builds the chest button with its "Free" tag and passes its clicks on through the view's own
 * Clicked.
 */
#include "lobby/map/rv_chest.h"

#include "engine/kit/kit.h"
#include "hud/audio/button_sound.h"
#include "hud/widgets/motion_widgets.h"

namespace brim::lobby {

void RvChest::Build(ui::Node& root) {
    // The button takes the root's size, so the object must be sized before it is built.
    const auto button = kit::BareButton(root, "Chest", root.Size());
    button->Owner().Add<hud::ButtonSound>();
    button->Clicked.Add(this, [this] { Clicked(); });

    auto& treasure = button->Face().AddChild("Treasure").SetAnchoredPosition({0, 20});
    kit::Icon(treasure, "pack", 84)->Owner().SetAnchoredPosition({34, 50}).SetAngle(-14);
    kit::Icon(treasure, "chest", 140)->Owner().SetAnchoredPosition({0, -10});
    // It sits on the node that holds both icons, so they move together while the tag, a sibling,
    // keeps still.
    treasure.Add<hud::Breather>(/*untilClicked=*/false, 0.9f, 1.07f);

    auto& tag = kit::Panel(button->Face(), {176, 66}, theme::Raised(theme::Green, 33)).Place(anchor::Bottom);
    auto& caption = kit::Row(tag, 8).SetAnchoredPosition({0, 4});
    kit::Icon(caption, "video", 44);
    kit::Text(caption, "Free", theme::OnColor(theme::Small, theme::Green));
}

}  // namespace brim::lobby
