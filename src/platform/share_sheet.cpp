#include "platform/share_sheet.h"

#include "engine/anim/tween.h"
#include "engine/core/console.h"
#include "engine/input/pointer_listener.h"
#include "engine/kit/kit.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace brim::platform {
namespace {

constexpr auto kName = "ShareSheet";
constexpr float kSlideSeconds = 0.25f;
constexpr float kShowSeconds = 2.5f;
constexpr float kWidth = 720;
// Above the panel and the row of buttons that a screen keeps at its foot, whose top stands some 480 units up: the
// notice covers a little of the picture for a moment, and nothing to press.
constexpr float kLift = 520;

}  // namespace

// A short card that rises from the foot of the screen, where a phone's share sheet would. The picture's place goes
// to the log, not to the player.
void OpenShareSheet(const ShareRequest& request) {
    CloseShareSheet();
    console::Log("The shared picture is at " + request.Picture.string());

    auto& canvas = ui::AddCanvas(Scenes::Persistent(), kName, kit::Order(kit::Layer::System));
    auto& card = kit::Panel(canvas, {kWidth, 0});
    const auto column = card.Add<ui::Layout>(ui::Layout::Kind::Column, theme::Gap / 4);
    column->Padding = Insets::All(theme::Gap * 0.75f);
    column->FitsHeight = true;
    kit::Paragraph(card, request.Title, theme::Strong);
    kit::Paragraph(card, request.Text, theme::Small);
    card.LayOut();

    const Vec2 hidden(0, -card.Size().y - theme::Gap);
    tween::MoveTo(card.Place(anchor::Bottom, hidden), {0, kLift}, kSlideSeconds, ease::OutBack);
    const auto leave = [&card, &canvas, hidden] {
        tween::MoveTo(card, hidden, kSlideSeconds).OnComplete([&canvas] { canvas.Destroy(); });
    };
    card.Add<PointerListener>()->Clicked.Add(&card, [leave](const Pointer&) { leave(); });
    tween::Call(card, kShowSeconds, leave);
}

void CloseShareSheet() {
    for (const auto& child : Scenes::Persistent().Children()) {
        if (child->Name() == kName) {
            child->Destroy();
        }
    }
}

}  // namespace brim::platform
