#pragma once

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "homestead/hud/amount_counter.h"
#include "homestead/hud/finish_controllers.h"
#include "homestead/hud/homestead_look.h"
#include "homestead/hud/quest_popup_controllers.h"
#include "hud/popups/popup.h"

namespace brim::homestead {

// A popup under the mode's header picture.
class HomesteadPopup : public hud::BasePopupDecorator {
protected:
    static ui::Node& AddPanel(ui::Node& root, std::string title, bool isGrey = false);
    void AddButtons(ui::Node& panel, std::string caption);
};

// The same with a clock, and a bar for the missions where it is built with one.
class HomesteadCountdownPopup : public HomesteadPopup, public virtual IHomesteadProgressPopup {
public:
    void SetTimer(TimeSpan time) final { _timer->SetText(CountdownText(time)); }
    void SetProgress(int current, int max) final;

protected:
    // A greeting that changes once the whole trail is done, when the grand prize is no longer to be won.
    void AddGreeting(ui::Node& panel, std::string whileRunning, std::string onceDone);
    void AddProgress(ui::Node& panel);
    void AddTimer(ui::Node& panel, std::string caption);

private:
    std::shared_ptr<kit::ProgressBar> _progress;
    kit::Label _timer;
    kit::Label _greeting;
    std::string _whileRunning;
    std::string _onceDone;
};

class HomesteadCRMPopup final : public HomesteadCountdownPopup, public IHomesteadCRMPopup {
    void Build(ui::Node& root) override;
};

class HomesteadTeaserPopupView final : public HomesteadCountdownPopup, public IHomesteadTeaserPopup {
    void Build(ui::Node& root) override;
};

class HomesteadLastChancePopupView final : public HomesteadCountdownPopup, public IHomesteadLastChancePopup {
    void Build(ui::Node& root) override;
};

class HomesteadIntroPopup final : public HomesteadPopup, public IHomesteadIntroPopup {
    void Build(ui::Node& root) override;
};

class HomesteadFailedFinishPopupView final : public HomesteadPopup, public IHomesteadFailedFinishPopupView {
    void Build(ui::Node& root) override;
};

// The grand chest, which the player taps open. It is submitted only once it has played its way out.
class HomesteadWinFinishPopupView final : public hud::BasePopupDecorator, public IHomesteadWinFinishPopupView {
public:
    void SetPacksReward(double value) override { ShowAmount(*_packs, value); }
    void SetCoinsReward(double value) override { ShowAmount(*_coins, value); }
    void SetStarsReward(double value) override { ShowAmount(*_stars, value); }
    hud::BesierPointInput Point() const override { return hud::PointOf(_submitButton->Owner()); }
    void SetViewAudioManager(std::shared_ptr<hud::IViewAudioManager> audio) override { _audio = std::move(audio); }

private:
    void Build(ui::Node& root) override;
    void AddAnimator(ui::Node& root);
    void OnEnable() override;
    void OnChestClicked();
    void HideChestScreen();
    void PopupOnSubmitted() override;
    void ClosePopup() { BasePopupDecorator::PopupOnSubmitted(); }

    std::shared_ptr<hud::IViewAudioManager> _audio;
    std::shared_ptr<Animator> _animator;
    std::shared_ptr<ParticleSystem> _confetti;
    std::shared_ptr<ui::Node> _prizes;
    kit::Button _chestScreen;
    kit::Image _chest;
    kit::Label _hint;
    kit::Label _packs;
    kit::Label _coins;
    kit::Label _stars;
};

}  // namespace brim::homestead
