/*
 * Declares the overlay that blocks presses during the tutorial, and owns the hand that points over
 * it. Build must run before the other methods, since it creates the nodes and the hand they use.
 */
#pragma once

#include "lobby/tutorial/screen_blocker_contract.h"

namespace brim::lobby {

class TutorialScreenBlocker final : public Component, public IScreenBlocker {
public:
    TutorialTipHand& TutorialHand() const override { return *_tutorialHand; }

    void SetBlockerOff() override { Owner().SetActive(false); }
    void SetBlockerOn() override { Show(false); }
    void BlockEverything() override { Show(true); }
    void BlockScreen() override;
    void BlockTopBar() override;
    void BlockAllElse(ui::Node& uiPressable, std::function<void()> onFakeButtonPress) override;

protected:
    void Build(ui::Node& root) override;
    void BeginLayout() override;

private:
    void Show(bool blocksEverything);

    std::shared_ptr<ui::Node> _everythingBlocker;
    std::shared_ptr<ui::Node> _topBarBlocker;
    std::shared_ptr<ui::Node> _fakeButton;
    std::shared_ptr<TutorialTipHand> _tutorialHand;
    // Weak, so that the overlay doesn't keep a destroyed screen's element alive.
    std::weak_ptr<ui::Node> _pressable;
    // Empty unless a press is being waited for.
    std::function<void()> _onFakeButtonPress;
};

}  // namespace brim::lobby
