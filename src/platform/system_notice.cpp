#include "platform/system_notice.h"

#include <algorithm>
#include <functional>

#include "engine/anim/tween.h"
#include "engine/input/pointer_listener.h"
#include "engine/kit/kit.h"
#include "engine/scene/scenes.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"

namespace brim::platform {
namespace {

constexpr auto kName = "SystemNotice";
constexpr float kSlideSeconds = 0.3f;
constexpr float kOneLine = 1e9f;  // A width that breaks no line.

}  // namespace

void ShowSystemNotice(const std::string& title, const std::string& text, float seconds,
                      std::optional<NoticeAction> action, NoticeEdge edge, float clearance) {
    for (const auto& child : Scenes::Persistent().Children()) {
        if (child->Name() == kName) {
            child->Destroy();
        }
    }
    auto& canvas = ui::AddCanvas(Scenes::Persistent(), kName, kit::Order(kit::Layer::System));
    const float padding = theme::Gap;
    const float room = ui::Canvas::kReferenceSize.x - 2 * theme::Margin - 2 * padding;
    // A notice of one sentence is read at a glance: it keeps to one line, as wide as the words, set a little smaller
    // where it needs.
    const bool isOneLine = text.empty() && !action;
    const float width = isOneLine ? std::min(TextLayout::Of(title, theme::Body.Size, kOneLine).Size.x + 1, room) : room;
    auto& card = kit::Panel(canvas, {width + 2 * padding, 0});
    const auto column = card.Add<ui::Layout>(ui::Layout::Kind::Column, theme::Gap / 4);
    // A single line stands in a slim strip.
    column->Padding = isOneLine ? Insets{padding, padding, padding / 2, padding / 2} : Insets::All(padding);
    column->FitsHeight = true;
    const auto heading = kit::Paragraph(card, title);
    heading->Alignment = anchor::Left;
    if (isOneLine) {
        heading->SetFlow(ui::Label::Flow::OneLine);
        heading->Owner().SetSize({width, theme::Body.Size * font::kLineHeight});
    }
    if (!text.empty()) {
        kit::Paragraph(card, text, theme::Small)->Alignment = anchor::Left;
    }
    if (action) {
        kit::PrimaryButton(card, action->Caption)->Clicked.Add(&card, std::move(action->Run));
    }

    card.LayOut();
    const float outwards = edge == NoticeEdge::Top ? 1 : -1;
    const Vec2 shown(0, -outwards * (theme::Margin + clearance));
    auto& placed = card.Place(edge == NoticeEdge::Top ? anchor::Top : anchor::Bottom, shown);
    std::function<void()> leave;
    if (clearance > 0) {
        // Controls stand between the notice and its edge: it fades in and out at its own place, and never passes
        // over them.
        placed.SetAlpha(0);
        tween::FadeTo(placed, 1, kSlideSeconds);
        leave = [&card, &canvas] { tween::FadeTo(card, 0, kSlideSeconds).OnComplete([&canvas] { canvas.Destroy(); }); };
    } else {
        const Vec2 hidden(0, outwards * (card.Size().y + theme::Gap));
        placed.SetAnchoredPosition(hidden);
        tween::MoveTo(placed, shown, kSlideSeconds, ease::OutBack);
        leave = [&card, &canvas, hidden] {
            tween::MoveTo(card, hidden, kSlideSeconds).OnComplete([&canvas] { canvas.Destroy(); });
        };
    }
    if (action) {
        return;
    }
    card.Add<PointerListener>()->Clicked.Add(&card, [leave](const Pointer&) { leave(); });
    if (seconds > 0) {
        tween::Call(card, seconds, leave);
    }
}

}  // namespace brim::platform
