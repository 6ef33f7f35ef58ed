/*
 * Declares the views for votes received, for the prizes of a mission and for the prizes handed out
 * when Homestead ends. Controllers reach them through interfaces and hear back through events.
 * Labels and nodes are created in Build, so the setters that write to them work only after it.
 */
#pragma once

#include "engine/anim/animator.h"
#include "homestead/hud/quest_popups.h"
#include "homestead/vote/mission_info_controller.h"
#include "homestead/vote/vote_received_indicator_controller.h"
#include "homestead/vote/voting_finish_controllers.h"
#include "voting/common/vote_stars_bar_view.h"

namespace brim::homestead {

// A card that slides in under the top panel.
class VoteReceivedIndicatorView final : public frame::ViewComponent, public IVoteReceivedIndicatorView {
public:
    // The card and not the root, as it is the card that moves.
    SceneObject& Transform() const override { return *_card; }
    SceneObject& TutorialPlaceholder() const override { return _checkButton->Owner(); }
    void ShowIndicator() override { SetActive(true); }
    // Holds the card where it is, even halfway through a slide, and with it the events that the
    // animator would raise.
    void FreezeAnimator() override { _animator->Speed = 0; }
    void UnfreezeAnimator() override { _animator->Speed = 1; }

private:
    void Build(ui::Node& root) override;
    // Puts the card back at its transparent starting point, so that it does not flash up where the
    // last showing left it.
    void OnEnable() override { Slide(0); }
    void Slide(float shareShown);
    // Raised when the card has finished sliding in, not when ShowIndicator is called.
    void HandleFadeInAnimation() { IndicationShowed(); }
    void HandleFinishAnimation();

    std::shared_ptr<ui::Node> _card;
    std::shared_ptr<Animator> _animator;
    kit::Button _checkButton;
};

// The stars to reach, and beside them what they pay.
class HomesteadVotingMissionRewardView final : public frame::ViewComponent, public IHomesteadVotingMissionRewardView {
public:
    explicit HomesteadVotingMissionRewardView(VoteRewardViewType viewType) : _viewType(viewType) {}

    // Also picks the row's background, for which it needs the view type.
    void SetStarsScore(float score) override;
    void SetItemSprite(Sprite sprite) override;
    void SetTokens(float amount) override { _tokens.Add(amount); }
    void SetCoins(float amount) override { _coins.Add(amount); }
    void SetPacks(float amount) override { _packs.Add(amount); }

private:
    // Shows while it is above 0.
    struct Total {
        void Add(float amount);

        kit::Label Text;
        // The sum so far. It is not reset; each bracket gets a new row, which starts from 0.
        float Value = 0;
    };

    void Build(ui::Node& root) override;

    const VoteRewardViewType _viewType;
    std::shared_ptr<ui::Box> _back;
    std::shared_ptr<voting::VoteStarsBarView> _stars;
    kit::Image _item;
    Total _tokens;
    Total _coins;
    Total _packs;
};

class HomesteadVotingMissionInfoPopupView final : public hud::BasePopupDecorator,
                                                  public IHomesteadVotingMissionInfoPopupView {
public:
    std::shared_ptr<IHomesteadVotingMissionRewardView> AddReward(VoteRewardViewType type) override;
    void SetTitle(const std::string& text) override { _title->SetText(text); }
    // Destroys the row views as well, so a row from AddReward must not be used after this. The
    // controller lets go of each row once it is filled.
    void CleanRewards() override { _rewards->DestroyChildren(); }

private:
    void Build(ui::Node& root) override;

    kit::Label _title;
    std::shared_ptr<ui::Node> _rewards;
};

// A popup that hands out coins and energy at the end of a quest, each amount under its own picture.
class HomesteadVotingPrizePopup : public homestead::HomesteadPopup,
                                  public virtual IHomesteadVotingCompensationPopupView {
public:
    void SetCoins(const std::string& text) final { _coins->SetText(text); }
    // A text of "3" shows as "X3".
    void SetPacks(const std::string& text) final { _packs->SetText("X" + text); }
    hud::BesierPointInput Point() const final { return hud::PointOf(_submitButton->Owner()); }

protected:
    // To be called from Build of a derived popup, before any amount is set: the labels do not
    // exist until then.
    void AddPrizes(ui::Node& panel);

private:
    kit::Label _coins;
    kit::Label _packs;
};

class HomesteadVotingCompensationPopupView final : public HomesteadVotingPrizePopup {
    void Build(ui::Node& root) override;
};

// Has the same layout as the compensation popup; its own interface lets a controller ask for this
// one.
class HomesteadVotingUnclaimedPrizePopupView final : public HomesteadVotingPrizePopup,
                                                     public IHomesteadVotingUnclaimedPrizePopupView {
    void Build(ui::Node& root) override;
};

}  // namespace brim::homestead
