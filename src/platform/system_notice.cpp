#include "platform/system_notice.h"

#include "engine/anim/tween.h"
#include "engine/input/pointer_listener.h"
#include "engine/kit/kit.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace brim::platform {
namespace {

constexpr auto kName = "SystemNotice";
constexpr float kSlideSeconds = 0.3f;

}  // namespace

void ShowSystemNotice(const std::string& title, const std::string& text, float seconds,
                      std::optional<NoticeAction> action, NoticeEdge edge) {
    for (const auto& child : Scenes::Persistent().Children()) {
        if (child->Name() == kName) {
            child->Destroy();
        }
    }
    auto& canvas = ui::AddCanvas(Scenes::Persistent(), kName, kit::Order(kit::Layer::System));
    auto& card = kit::Panel(canvas, {ui::Canvas::kReferenceSize.x - 2 * theme::Margin, 0});
    const auto column = card.Add<ui::Layout>(ui::Layout::Kind::Column, theme::Gap / 4);
    column->Padding = Insets::All(theme::Gap);
    column->FitsHeight = true;
    kit::Paragraph(card, title)->Alignment = anchor::Left;
    if (!text.empty()) {
        kit::Paragraph(card, text, theme::Small)->Alignment = anchor::Left;
    }
    if (action) {
        kit::PrimaryButton(card, action->Caption)->Clicked.Add(&card, std::move(action->Run));
    }

    card.LayOut();
    const float outwards = edge == NoticeEdge::Top ? 1 : -1;
    const Vec2 hidden(0, outwards * (card.Size().y + theme::Gap));
    tween::MoveTo(card.Place(edge == NoticeEdge::Top ? anchor::Top : anchor::Bottom, hidden),
                  {0, -outwards * theme::Margin}, kSlideSeconds, ease::OutBack);
    const auto leave = [&card, &canvas, hidden] {
        tween::MoveTo(card, hidden, kSlideSeconds).OnComplete([&canvas] { canvas.Destroy(); });
    };
    if (action) {
        return;
    }
    card.Add<PointerListener>()->Clicked.Add(&card, [leave](const Pointer&) { leave(); });
    if (seconds > 0) {
        tween::Call(card, seconds, leave);
    }
}

}  // namespace brim::platform
