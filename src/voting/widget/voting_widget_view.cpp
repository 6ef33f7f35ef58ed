/*
 * Builds the button, its two tabs and the spot for the tutorial pointer, all hidden until the
 * controller shows them.
 */
#include "voting/widget/voting_widget_view.h"

#include "frame/text/time_text.h"
#include "voting/common/voting_look.h"

namespace brim::voting {
namespace {

// Hides the panel but returns the label inside it. That is why the view's SetActive methods go
// through the label's parent: switching the label alone would leave an empty tab behind.
kit::Label AddTab(ui::Node& face, float width) {
    auto& tab = kit::Panel(face, {width, 48}, ui::BoxStyle::Flat(theme::Night, 24)).Place(anchor::Top, {0, 30});
    tab.SetActive(false);
    return kit::TextIn(tab, tab.Size(), {}, theme::Small.Sized(32).Tinted(theme::Cream));
}

}  // namespace

void VotingWidgetView::Build(ui::Node& root) {
    const auto button = kit::ColorButton(root, look::kAccent, "Vote", "art/voting/like");
    button->Owner().SetSize({270, 124});
    button->Face().Find("Caption")->Get<ui::Label>()->SetStyle(theme::OnColor(theme::Body, look::kAccent));
    button->Clicked.Add(this, [this] { Clicked(); });
    _progress = AddTab(button->Face(), 120);
    // Wider than the progress tab, since it holds hours, minutes and seconds.
    _timer = AddTab(button->Face(), 190);
    // On the heart, not on the word.
    _pointerPlace = Shared(&root.AddChild("PointerPlace").SetAnchoredPosition({-63, 5}));
    root.SetActive(false);
}

void VotingWidgetView::SetProgressTimer(TimeSpan left) {
    _timer->SetText(frame::TimeExtension::ToTotalHoursMinSec(left));
}

}  // namespace brim::voting
