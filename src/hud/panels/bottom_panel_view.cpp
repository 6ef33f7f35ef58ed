/*
 * Builds the dock with its two buttons and the free middle, and slides it in and out with an
 * animator that is driven by triggers. A press goes from the ui button to ActivatedButton's own
 * Clicked event, where both the click sound and the outside listeners hang.
 */
#include "hud/panels/bottom_panel_view.h"

#include "engine/anim/ease.h"
#include "frame/scene/safe_area.h"

namespace brim::hud {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr Vec2 kButtonSize{340, 124};

}  // namespace

void ActivatedButton::Awake() {
    Owner().Get<ui::Button>()->Clicked.Add(this, &ActivatedButton::Click);
    // Starts unlit and open to presses, whatever state the highlight was built in.
    SetIsActivated(false);
}

void ActivatedButton::SetIsActivated(bool isActivated) {
    _activatedImage->SetActive(isActivated);
    // Not through the button's own switch, which would fade the face that is meant to stand out.
    Owner().SetTakesPointer(!isActivated);
}

void BottomPanelView::Build(ui::Node& root) {
    auto& safe = root.AddChild("SafeArea").Stretch().Add<frame::SafeArea>()->Owner();
    auto& dock = kit::Portrait(safe).AddChild("Dock").Place(anchor::Bottom).SetSize({1080, kBottomPanelHeight});
    // The negative bottom margin carries the panel's fill 190 units past the dock's lower edge.
    kit::Panel(dock, {}, theme::Panel).Stretch({.Top = 10, .Bottom = -kBottomPanelHeight});
    _mapsButton = AddButton(dock, "Maps", "maps", -330);
    _settingsButton = AddButton(dock, "Settings", "settings", 330);
    _middle = Shared(&dock.AddChild("Middle").SetSize({280, kBottomPanelHeight}));
    AddSlide(dock);
}

std::shared_ptr<ActivatedButton> BottomPanelView::AddButton(ui::Node& dock, std::string caption, std::string_view icon,
                                                            float x) {
    const auto button = kit::SecondaryButton(dock, std::move(caption), icon);
    button->Owner().SetSize(kButtonSize).SetAnchoredPosition({x, -6});
    button->Face().Find("Caption")->Get<ui::Label>()->SetStyle(theme::OnColor(theme::Body, theme::Blue));
    auto& highlight = kit::Panel(button->Face(), {}, theme::Raised(theme::Gold)).Stretch();
    highlight.SetName("Highlight");
    // First among the face's children, so that the highlight does not cover the others.
    highlight.SetSiblingIndex(0);

    const auto activated = button->Owner().Add<ActivatedButton>(highlight);
    activated->Clicked.Add(this, &BottomPanelView::PlayClick);
    return activated;
}

void BottomPanelView::AddSlide(ui::Node& dock) {
    // A share of 0 leaves the dock in its place, and 1 puts it 380 units lower, twice its height.
    const auto lower = [&dock](float share) { dock.SetAnchoredPosition({0, -2 * kBottomPanelHeight * share}); };
    _animator = dock.Add<Animator>();
    _animator->AddState("Idle");
    // Starts at share 1 and ends at 0, slowing down on the way: at t = 0.5 the ease gives 0.75, so
    // the dock is still 0.25 * 380 = 95 units low.
    _animator->AddState("Showing").OnTrigger("Show").Plays(kSlideSeconds,
                                                           [lower](float t) { lower(1 - ease::OutQuad(t)); });
    _animator->AddState("Hiding").OnTrigger("Hide").Plays(kSlideSeconds, lower);
}

void BottomPanelView::SetActiveAnimated(bool isActive) {
    // A trigger that was fired just before the panel was hidden is still waiting.
    _animator->ResetTrigger(isActive ? "Hide" : "Show");
    _animator->SetTrigger(isActive ? "Show" : "Hide");
}

void BottomPanelView::PlayClick() {
    // Clicks are silent until SetViewAudioManager has supplied a manager.
    if (_audio) {
        _audio->PlaySound(hud::AudioMap::ButtonClicked);
    }
}

}  // namespace brim::hud
