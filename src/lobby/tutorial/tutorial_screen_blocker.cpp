/*
 * Stops presses with two blockers, one over everything and one over the top bar, and lets a single
 * element seem pressable by laying an invisible-to-the-layout fake button over it. Each blocking
 * mode goes through Show, which turns the overlay on and the fake button off, and then adds what
 * it needs. The element itself never gets the press: the stored action runs in its place.
 */
#include "lobby/tutorial/tutorial_screen_blocker.h"

#include "engine/kit/kit.h"
#include "hud/panels/top_panel_contract.h"
#include "lobby/tutorial/tutorial_tip_hand.h"

namespace brim::lobby {

void TutorialScreenBlocker::BlockScreen() {
    BlockEverything();
    _tutorialHand->SetTipOff();
}

void TutorialScreenBlocker::BlockTopBar() {
    Show(false);
    _topBarBlocker->SetActive(true);
}

void TutorialScreenBlocker::BlockAllElse(ui::Node& uiPressable, std::function<void()> onFakeButtonPress) {
    Show(true);
    _topBarBlocker->SetActive(false);
    _pressable = Weak(&uiPressable);
    _onFakeButtonPress = std::move(onFakeButtonPress);
    // With no action there is no fake button, and the target stays blocked like the rest.
    _fakeButton->SetActive(_onFakeButtonPress != nullptr);
    // Places the button at once, without waiting for the next layout pass.
    BeginLayout();
}

void TutorialScreenBlocker::Build(ui::Node& root) {
    _topBarBlocker = Shared(&kit::Blocker(root)
                                 .Place(anchor::Top)
                                 .SetAnchors(anchor::TopLeft, anchor::TopRight)
                                 .SetSizeDelta({0, hud::kTopPanelHeight}));
    _topBarBlocker->SetActive(false);
    _everythingBlocker = Shared(&kit::Blocker(root));

    const auto fakeButton = kit::BareButton(root, "FakeButton", {});
    // Each action is for one press: a quick second tap must not complete the next step too.
    fakeButton->Clicked.Add(this, [this] {
        // Hiding and emptying come before the call, because the action may arm the next press
        // through BlockAllElse, which must not be undone afterwards.
        _fakeButton->SetActive(false);
        std::exchange(_onFakeButtonPress, nullptr)();
    });
    _fakeButton = Shared(&fakeButton->Owner());
    _tutorialHand = root.AddChild("TutorialHand").Add<TutorialTipHand>();
    SetBlockerOff();
}

// The fake button stays on its element while that slides in, or the window changes size.
void TutorialScreenBlocker::BeginLayout() {
    // If the target is gone, the weak pointer yields null and the button stays where it was.
    if (const auto pressable = _pressable.lock(); pressable && _fakeButton->ActiveSelf()) {
        const Rect place = pressable->WorldRect();
        // WorldRect is in world units but the size is local: 200 wide at a world scale of 2
        // becomes 100.
        _fakeButton->SetPosition({place.Center(), 0}).SetSize(place.Size() / Vec2(Owner().WorldScale()));
    }
}

void TutorialScreenBlocker::Show(bool blocksEverything) {
    Owner().SetActive(true);
    _everythingBlocker->SetActive(blocksEverything);
    _fakeButton->SetActive(false);
}

}  // namespace brim::lobby
