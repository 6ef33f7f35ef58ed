/*
 * Lays the pages side by side on a strip behind a clipping window and slides the strip to show
 * one. Build, taps and swipes all turn pages through TurnTo, which keeps the strip, the dots, the
 * button and the event in step.
 */
#include "homestead/vote/sending_to_vote_popup_view.h"

#include "engine/anim/tween.h"
#include "voting/common/voting_look.h"

namespace brim::homestead {
namespace {

constexpr Vec2 kPageSize{760, 520};
constexpr std::array kPages{"art/voting/step_build", "art/voting/step_send", "art/voting/step_wait",
                            "art/voting/step_win"};

// Page 2 stands at x = 1520; moving the strip to -1520 brings it into the window.
Vec2 PlaceOfPage(int page) {
    return {kPageSize.x * static_cast<float>(page), 0};
}

}  // namespace

void CircleBorderView::SetIsActive(bool isActive) {
    Owner().Get<ui::Box>()->Style = ui::BoxStyle::Flat(isActive ? voting::look::kAccent : theme::Sand, 16);
}

void HomesteadSendingToVotePopupView::Build(ui::Node& root) {
    auto& panel = kit::PopupPanel(root, "How it works", voting::look::kAccent);
    _strip = Shared(&kit::Panel(panel, kPageSize, theme::Well).SetClipsChildren(true).AddChild("Strip"));
    _description = kit::Paragraph(panel, {}, theme::Strong);
    auto& dots = kit::Row(panel);
    // One dot is made for each picture, so TurnTo can take the number of dots as the number of
    // pages.
    for (int page = 0; page < std::ssize(kPages); ++page) {
        kit::Art(*_strip, kPages.at(page), kPageSize - 2 * theme::Gap)->Owner().SetAnchoredPosition(PlaceOfPage(page));
        _dots.push_back(dots.AddChild("Dot").Add<CircleBorderView>());
    }
    kit::Text(panel, "Tap or swipe to turn the page", theme::Small);
    _submitButton = kit::PrimaryButton(panel, "Got it");
    _closeButton = kit::CloseButton(panel);
    // Has to come before TurnTo, which enables the button on the last page.
    SetIsEnableSubmitButton(false);
    TurnTo(0);
}

void HomesteadSendingToVotePopupView::NavigateToPage(hud::SwipeDirection direction) {
    if (direction == hud::SwipeDirection::Left) {
        TurnTo(_page + 1);
    } else if (direction == hud::SwipeDirection::Right) {
        TurnTo(_page - 1);
    }
}

void HomesteadSendingToVotePopupView::TurnTo(int page) {
    // A tap on the last page asks for index 4 and ends here, with no event raised.
    if (page < 0 || page >= std::ssize(_dots)) {
        return;
    }
    _page = page;
    tween::MoveTo(*_strip, -PlaceOfPage(page), 0.3f, ease::OutCubic);
    for (const auto& dot : _dots) {
        dot->SetIsActive(dot == _dots[page]);
    }
    // Only ever switched on here, so paging back leaves the button usable.
    if (_dots[page] == _dots.back()) {
        SetIsEnableSubmitButton(true);
    }
    // Raised last, so that a handler asking for CurrentPageIndex gets the new page.
    PageChanged(page);
}

}  // namespace brim::homestead
