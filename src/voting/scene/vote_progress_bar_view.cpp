/*
 * Shows one of three contents on a card in the top bar, the vote count, the wait for the next gift
 * or a notice, beside a gift icon. SetState picks the content, while the timer and progress
 * methods change its numbers without switching it. Build makes the widgets that the other methods
 * use, so it has to run first.
 */
#include "voting/scene/vote_progress_bar_view.h"

#include <fmt/format.h>

#include "engine/anim/tween.h"
#include "engine/async/cancellation.h"
#include "frame/text/time_text.h"
#include "hud/widgets/safe_screen.h"
#include "voting/common/voting_look.h"

namespace brim::voting {

void VoteProgressBarView::Build(ui::Node& root) {
    auto& card = kit::Panel(hud::AddTopBar(root), {850, theme::RoundButtonSize}).Place(anchor::Right);
    auto& content = card.AddChild("Content").Stretch({.Left = 36, .Right = 170, .Bottom = 8});
    _slider = kit::Bar(content, {640, 64}, look::kAccent);
    _pending = Shared(&kit::Row(content));
    kit::Text(*_pending, "Next gift in");
    _pendingTimer = kit::IconCounter(*_pending, "clock", theme::Body);
    _noContent = kit::Text(content, "No tiles to vote on");

    _box = kit::Icon(card, "gift", 144);
    auto& box = _box->Owner().SetAnchoredPosition({335, 10});
    _boxAnimator = box.Add<Animator>();
    _boxAnimator->AddState("Rest").While("Scale", false).Holds([&box] { tween::ScaleTo(box, 1, 0.2f); });
    _boxAnimator->AddState("Swell").While("Scale").Holds([&box] { tween::ScaleTo(box, 1.3f, 0.15f); });
    SetState(VoteProgressBarState::Progress);
}

void VoteProgressBarView::SetState(VoteProgressBarState state) {
    _slider->Owner().SetActive(state == VoteProgressBarState::Progress);
    _pending->SetActive(state == VoteProgressBarState::Pending);
    _noContent->Owner().SetActive(state == VoteProgressBarState::NoContent);
    _box->Grey = state != VoteProgressBarState::Progress;
}

void VoteProgressBarView::SetPendingTimer(TimeSpan left) {
    _pendingTimer->SetText(frame::TimeExtension::ToTotalHoursMinSec(left));
    // At zero time the last child, the counter that Build adds after the label, is hidden and the
    // label stays.
    _pending->Children().back()->SetActive(left != TimeSpan());
}

void VoteProgressBarView::UpdateProgress(int current, int max) {
    _slider->Caption()->SetText(fmt::format("{0}/{1}", current, max));
    _slider->SetFillAmount(static_cast<float>(current) / static_cast<float>(max));
}

Task<> VoteProgressBarView::UpdateProgressAnimated(int current, int max, std::stop_token stopToken) {
    const float from = _slider->FillAmount();
    // The new value is set for a moment so that its fill can be read back, then the old fill
    // returns. Going from 3 to 4 of 12 slides from 0.25 to 0.33, under a caption that already says
    // 4/12.
    UpdateProgress(current, max);
    const float to = _slider->FillAmount();
    _slider->SetFillAmount(from);

    _boxAnimator->SetBool("Scale", true);
    // An earlier fill still running would write to the same bar as the new one.
    tween::KillAll(Owner());
    const auto fill =
        tween::Run(Owner(), 0.3f, ease::Linear, [=, this](float t) { _slider->SetFillAmount(std::lerp(from, to, t)); });
    const auto filled = fill.Done();
    WhilePending(filled, stopToken, [fill] { fill.Kill(); });
    co_await filled;
    _boxAnimator->SetBool("Scale", false);
}

}  // namespace brim::voting
