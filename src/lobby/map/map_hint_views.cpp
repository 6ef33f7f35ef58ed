/*
 * Builds and animates the two hints laid over the map: the text with a pointing hand, and the
 * ribbon for a newly unlocked map. Showing and hiding both work by tweens on nodes, so a new fade
 * or slide first kills the tweens left from the one before, which could otherwise end later and
 * undo it. The hand's place is kept in the plan's coordinates and turned back into a world
 * position after each frame's updates. The ribbon enters by moving its own parts, but leaves
 * through the appearance component on the slot around them.
 */
#include "lobby/map/map_hint_views.h"

#include "engine/anim/tween.h"
#include "engine/input/pointer_listener.h"
#include "hud/widgets/ui_appearance.h"
#include "lobby/map/tile_manager.h"
#include "lobby/tutorial/tutorial_tip_hand.h"
#include "lobby/views/lobby_layout.h"

namespace brim::lobby {
namespace {

constexpr float kRibbonAppearanceTime = 1;
constexpr float kTextAppearanceTime = 0.5f;
constexpr float kTextAppearanceDelay = 1;
constexpr float kIconAppearanceTime = 0.5f;
constexpr float kIconAppearanceDelay = 0.6f;

// It fits between the two columns of widgets.
constexpr Vec2 kRibbonSize{620, 140};
constexpr Vec2 kRibbonInitPosition{-2400, 0};
// The window that clips the text is 620 - 168 - 44 = 408 wide, so a shift of 620 puts the text
// wholly out of it.
constexpr Vec2 kTextInitPosition{-kRibbonSize.x, 0};

// Joins two half-height curves at the middle. At 0.5 the second branch gives (1 + OutBack(0)) / 2
// = 0.5, where the first one ends, so there is no jump. The value dips a little below 0 near the
// start and passes 1 near the end.
float InOutBack(float t) {
    return t < 0.5f ? ease::InBack(2 * t) / 2 : (1 + ease::OutBack(2 * t - 1)) / 2;
}

}  // namespace

void MapTilesIndicatorView::Build(ui::Node& root) {
    auto& bubble = kit::Panel(root, {600, 112}).Place(anchor::Bottom, {0, layout::kAboveBottomPanel + 50});
    kit::TextIn(bubble, {540, 80}, "Tap a tile to color it")->Owner().SetAnchoredPosition({0, 4});
    _tutorialTipHand = root.AddChild("Hand").Add<TutorialTipHand>();
    root.SetTakesPointer(false).SetAlpha(0);
}

// The view is active from here on, even while a delayed fade is still waiting, so a FadeOut in
// that time finds it activated and calls the waiting fade off.
void MapTilesIndicatorView::Appear(Vec3 tipHandPosition, float delay) {
    tween::KillAll(Owner());
    _isFadingOut = false;
    Owner().SetActive(true);
    // Without this, a hint shown with no hand would keep the last plan position for LateUpdate to
    // follow.
    _onPlan.reset();
    if (tipHandPosition == Vec3(0)) {
        _tutorialTipHand->SetTipOff();
    } else {
        if (const auto map = TileManager::Instance()) {
            _onPlan = map->Plan().InverseTransformPoint(tipHandPosition);
        }
        Point(tipHandPosition);
    }
    tween::FadeTo(Owner(), 1, FadeDuration, ease::Linear).After(delay);
}

void MapTilesIndicatorView::Point(Vec3 at) {
    _pointedAt = at;
    _tutorialTipHand->SetTipOn(at, TipHandAngels, {0, 0.3f, 0}, HandTipType::Point);
}

// The hand keeps to its tile as the map is framed anew, for a resize or a widget that comes or goes.
void MapTilesIndicatorView::LateUpdate() {
    const auto map = TileManager::Instance();
    if (_onPlan && map && _tutorialTipHand->Owner().ActiveSelf()) {
        // Tiny differences from the round trip through the plan are let pass, so that the hand is
        // not set up again every frame.
        if (const Vec3 at = map->Plan().TransformPoint(*_onPlan); glm::distance(at, _pointedAt) > 1e-4f) {
            Point(at);
        }
    }
}

// Every step of a pan asks for this; starting over each time would keep the hint up for as long as the pan lasts.
void MapTilesIndicatorView::FadeOut() {
    // The exchange sets the flag and returns its old value: the first call gets false and starts
    // the fade, later ones get true and do nothing until Appear clears it.
    if (IsActivated() && !std::exchange(_isFadingOut, true)) {
        tween::KillAll(Owner());
        tween::FadeTo(Owner(), 0, FadeDuration, ease::Linear).OnComplete([this] { Deactivate(); });
    }
}

void MapTilesIndicatorView::Deactivate() {
    tween::KillAll(Owner());
    _tutorialTipHand->SetTipOff();
    Owner().SetAlpha(0).SetActive(false);
}

void MapUnlockedWidget::Build(ui::Node& root) {
    auto& slot = root.AddChild("Slot").SetSize(kRibbonSize).Place(anchor::Top, {0, -layout::kBelowTopPanel - 30});
    _uiAppearance = slot.Add<hud::UIAppearance>(hud::UIAppearance::Options{.OffScreen = {0, 300}, .MovesRect = true});

    _button = kit::BareButton(slot, "Ribbon", kRibbonSize);
    // On the press: any press sends the ribbon away, and it would be gone from under the finger by the release.
    _button->Owner().GetOrAdd<PointerListener>()->Pressed.Add(this, [this](const Pointer&) { Clicked(); });
    _button->Face().Add<ui::Box>(theme::Raised(theme::Green, 70));
    _ribbon = Shared(&_button->Owner());

    auto& window =
        _button->Face().AddChild("Window").Stretch({.Left = 168, .Right = 44, .Bottom = 10}).SetClipsChildren(true);
    _text = Shared(
        &kit::TextIn(window, window.Size(), "New map unlocked!", theme::OnColor(theme::Body, theme::Green))->Owner());
    _icon = Shared(&kit::Icon(_button->Face(), "maps", 112)->Owner().SetAnchoredPosition({-215, 8}));
}

void MapUnlockedWidget::SetActive(bool isActive) {
    Owner().SetActive(isActive);
    _uiAppearance->Show(isActive, false);
}

void MapUnlockedWidget::SetActiveAnimated(bool isActive) {
    for (const auto& part : {_ribbon, _text, _icon}) {
        tween::KillAll(*part);
    }
    if (!isActive) {
        // The widget stays active so that the slot can be seen leaving. A ribbon caught halfway
        // through its entrance leaves from where it stopped.
        _uiAppearance->Show(false, true);
        return;
    }
    // Puts the slot back in place at once, after an earlier hide moved it away, so only the parts
    // inside are seen to move.
    SetActive(true);
    tween::MoveTo(_ribbon->SetAnchoredPosition(kRibbonInitPosition), {}, kRibbonAppearanceTime, InOutBack);
    tween::MoveTo(_text->SetAnchoredPosition(kTextInitPosition), {}, kTextAppearanceTime).After(kTextAppearanceDelay);
    tween::ScaleTo(_icon->SetLocalScale(0), 1, kIconAppearanceTime, InOutBack).After(kIconAppearanceDelay);
}

}  // namespace brim::lobby
