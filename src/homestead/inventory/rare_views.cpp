/*
 * Builds the rare counter, a pill that slides between a narrow and a wide form, and the body
 * shared by the advisory popups. The wanted state flips before the slide begins, and Expanded is
 * raised only when an opening slide ends. A click, TryExpand and the controller's timer all go
 * through the same toggle, so a caller that wants one particular state has to check it first.
 */
#include "homestead/inventory/rare_views.h"

#include <fmt/format.h>

#include "engine/time/timer.h"
#include "homestead/inventory/inventory_layout.h"

namespace brim::homestead {
namespace {

constexpr auto BeforeExpandDelay = TimeSpan::FromMilliseconds(1500);
constexpr Vec2 kClosedSize{240, 110};
constexpr float kOpenWidth = 660;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

void HomesteadRareCounterView::Build(ui::Node& root) {
    _button = kit::BareButton(kit::Portrait(root), "RareCounter", kClosedSize);
    _button->Owner().Place(anchor::BottomLeft, {theme::Margin, layout::kAboveInventory});
    _button->Face().Add<ui::Box>(theme::Raised(layout::kRare, kClosedSize.y));
    _button->Clicked.Add(this, [this] {
        Clicked();
        ShowExpandAnimation();
    });

    auto& window = _button->Face().AddChild("Window").Stretch({.Right = 20, .Bottom = 10}).SetClipsChildren(true);
    _count = kit::IconCounter(window, "rare", theme::OnColor(theme::Body, layout::kRare));
    _count->Owner().Parent()->Place(anchor::Left, {theme::Margin, 0});
    // The text starts at 240 - 20 = 220, where the closed window ends, so clipping hides it until
    // the pill widens. Its width of 660 - 240 - 20 = 400 takes it to 620, inside the open window
    // of 640.
    kit::TextIn(window, {kOpenWidth - kClosedSize.x - 20, 90}, "Rare decorations\ndouble your reward",
                theme::OnColor(theme::Small, layout::kRare))
        ->Owner()
        .Place(anchor::Left, {kClosedSize.x - 20, 0});
}

void HomesteadRareCounterView::SetActive(bool isActive) {
    _isExpanded = false;
    _slide.Kill();
    _button->Owner().SetSize(kClosedSize);
    ViewComponent::SetActive(isActive);
}

void HomesteadRareCounterView::SetRareCounterValues(int count, int required) {
    _maxMissionRareAmount = required;
    // With 2 and 5, the pattern {0}/{1} gives 2/5 and {0} gives 2, as fmt ignores an argument that
    // the pattern does not use.
    _count->SetText(fmt::format(fmt::runtime(_format), count, required));
}

Task<> HomesteadRareCounterView::TryExpand(bool withDelay) {
    if (withDelay && !_isExpanded) {
        co_await Delay(BeforeExpandDelay);
    }
    // Checked again after the wait, since a click in those 1.5 seconds may have opened the pill,
    // and a second toggle would close it.
    if (!_isExpanded) {
        ShowExpandAnimation();
        co_await _slide.Done();
    }
}

void HomesteadRareCounterView::ShowExpandAnimation() {
    _isExpanded = !_isExpanded;
    auto& pill = _button->Owner();
    const Vec2 target{_isExpanded ? kOpenWidth : kClosedSize.x, kClosedSize.y};
    _slide.Kill();
    // Starting from the present size lets a slide be reversed midway without a jump.
    _slide = tween::Run(pill, kSlideSeconds, ease::OutCubic, [&pill, from = pill.Size(), target](float way) {
                 pill.SetSize(glm::mix(from, target, way));
             }).OnComplete([this] { HandleEndExpandAnimation(); });
}

void HomesteadRareCounterView::HandleEndExpandAnimation() {
    // A closing slide ends silently; if it raised Expanded too, the controller would start another
    // wait and open the pill again.
    if (_isExpanded) {
        Expanded();
    }
}

void RareAdvisoryPopup::BuildAdvice(ui::Node& root, std::string advice) {
    auto& panel = kit::PopupPanel(root, "Something rare?", layout::kRare);
    kit::Prize(panel, "rare");
    kit::Paragraph(panel, std::move(advice));
    kit::PrimaryButton(panel, "Add items")->Clicked.Add(this, [this] { PopupOnClose(); });
    _submitButton = kit::SecondaryButton(panel, "Submit anyway");
    _closeButton = kit::CloseButton(panel);
}

}  // namespace brim::homestead
