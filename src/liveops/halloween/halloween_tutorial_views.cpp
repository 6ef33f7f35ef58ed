#include "liveops/halloween/halloween_tutorial_views.h"

#include <fmt/core.h>

#include "engine/anim/tween.h"
#include "liveops/halloween/halloween_views.h"

namespace brim::liveops {
namespace {

constexpr auto HalloweenTutorialTargetTextFormat = "THE {0} PUMPKINS\nAND WIN!";

}  // namespace

kit::Label HalloweenTutorialCard::AddCard(ui::Node& root, std::string lead, std::string message) {
    _card = Shared(&kit::Panel(root, {theme::PopupWidth - 120, 440}, theme::Panel));
    kit::Icon(*_card, kHalloweenLook.Icon, 220)->Owner().Place(anchor::Top, {0, 130});
    auto& lines = kit::Column(*_card).SetAnchoredPosition({0, -30});
    kit::Text(lines, std::move(lead), theme::Body.Tinted(kHalloweenLook.Accent));
    const auto label = kit::TextIn(lines, {_card->Size().x - 2 * theme::Gap, 160}, std::move(message), theme::Strong);
    kit::Text(lines, "Tap to continue", theme::Small);
    return label;
}

void HalloweenTutorialCard::OnEnable() {
    if (_card) {
        _opening = tween::ScaleTo(_card->SetLocalScale(0.6f), 1, 0.3f, ease::OutBack);
    }
}

// The card is built shown and hidden at once: its opening must not go on unseen, keeping the game at the frame rate.
void HalloweenTutorialCard::OnDisable() {
    _opening.Kill();
}

void HalloweenMapTutorialView::SetGoal(int goal) {
    _targetText->SetText(fmt::format(HalloweenTutorialTargetTextFormat, goal));
}

}  // namespace brim::liveops
