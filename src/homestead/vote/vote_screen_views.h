/*
 * Declares the widgets of the voting screens: a pending screen with a timer, a completed one with
 * a star bar, a result screen that shows rewards or an offer, and two backgrounds. The three
 * screens derive from one base, whose BuildFrame gives a derived class the nodes for its own
 * content. Callers reach the screens through the contract interfaces. The setters written out here
 * dereference parts that start out empty, so a view has to be built before it is filled in.
 */
#pragma once

#include "engine/kit/kit.h"
#include "frame/view_component.h"
#include "homestead/hud/amount_counter.h"
#include "homestead/vote/vote_screens_contract.h"

namespace brim::voting {
// Declaring these is enough, because the views hold them through shared_ptr, which accepts an
// incomplete type until one is created or used.
class VoteStarsBarView;
class VotingTokenReward;
}  // namespace brim::voting

namespace brim::homestead {

// A heading, the tile's place below it, and a sheet along the bottom.
class VoteTileScreenView : public frame::ViewComponent, public virtual IVoteTileScreenView {
public:
    // Dereferences without a check, so it may be called only once _tileContainer has been set.
    const ui::Node& GetRectTransform() const override { return *_tileContainer; }

protected:
    // Holds plain references, so it keeps neither node alive and must not outlive them.
    struct Frame {
        ui::Node& Heading;  // A column.
        ui::Node& Sheet;
    };

    Frame BuildFrame(ui::Node& root, std::string title);
    void OnEnable() override;

private:
    std::shared_ptr<ui::Node> _heading;
    std::shared_ptr<ui::Node> _tileContainer;
};

// IVoteTileScreenView is reached along two paths, through the base class and through the screen's
// own interface. Both inherit it virtually, so there is a single copy, and the base's
// GetRectTransform answers for both. Without the virtual inheritance the class would stay
// abstract.
class VotingPendingScreenView final : public VoteTileScreenView, public IVotingPendingScreenView {
public:
    void SetTime(std::string text) override { _timer->SetText(std::move(text)); }

protected:
    void Build(ui::Node& root) override;

private:
    kit::Label _timer;
};

class VotingCompleteScreenView final : public VoteTileScreenView, public IVotingCompleteScreenView {
public:
    void SetStarProgress(float score) override;

protected:
    void Build(ui::Node& root) override;

private:
    std::shared_ptr<voting::VoteStarsBarView> _starsBar;
};

// A decoration on its card, which is golden for a rare one.
class VotingRewardItem final : public frame::ViewComponent {
public:
    void SetItem(Sprite picture, bool isRare);

protected:
    void Build(ui::Node& root) override;

private:
    kit::Image _picture;
    kit::Label _rareMark;
};

// A rare card, with its usual price struck out above the lower one. Put it on a row.
class VotingSpecialOfferItem final : public Component {
public:
    // The usual price comes first and the lower one second. Both are plain 64-bit integers, so the
    // compiler will not notice a swap.
    void SetItem(Sprite picture, std::int64_t price, std::int64_t offerPrice);

protected:
    void Build(ui::Node& root) override;

private:
    std::shared_ptr<VotingRewardItem> _card;
    kit::Label _regularPrice;
    kit::Label _salePrice;
};

// Coins and packs, each showing once it has an amount. A perfect score's come in gold. Put it on a row.
class VotingFinalRewardItem final : public frame::ViewComponent {
public:
    explicit VotingFinalRewardItem(const ui::TextStyle& style) : _style(style) {}

    void SetActive(bool isActive) override;
    void SetRewardCoins(int coins) { homestead::ShowAmount(*_coins, coins); }
    void SetRewardPacks(int packs) { homestead::ShowAmount(*_packs, packs); }

protected:
    void Build(ui::Node& root) override;

private:
    // A copy rather than a reference, so the caller's style need not live until Build runs.
    const ui::TextStyle _style;
    kit::Label _coins;
    kit::Label _packs;
};

class VotingResultView final : public VoteTileScreenView, public IVotingResultView {
public:
    void SetTokenItem(int value) override;
    // The stars choose the item and the amount goes into that item, so the coins and packs of one
    // result must be given the same stars to end up together.
    void SetFinalCoins(int coinValue, float stars) override { ShowFinalItem(stars).SetRewardCoins(coinValue); }
    void SetFinalPacks(int packsValue, float stars) override { ShowFinalItem(stars).SetRewardPacks(packsValue); }
    void SetSpecialOffer(std::int64_t value, std::int64_t offerPrice, Sprite card) override;
    void SetRewardItem(Sprite card, bool isRare) override;
    void SetButtonText(std::string text) override;
    void SetStarsProgress(float progress) override;
    void SetButtonActive(bool isActive) override { _collectButton->SetInteractable(isActive); }
    void ResetItemContainers() override;
    // Read from the layout at the moment of the call: the centre of the rewards node, with a depth
    // of 0.
    Vec3 RewardsPoint() const override { return {_rewards->WorldRect().Center(), 0}; }

protected:
    void Build(ui::Node& root) override;

private:
    void ShowOffer(bool isOffer);
    // Returns the item so that the setters above can choose it and fill it in with one expression.
    VotingFinalRewardItem& ShowFinalItem(float stars);

    std::shared_ptr<voting::VoteStarsBarView> _starsBar;
    std::shared_ptr<ui::Node> _rewardContainer;
    std::shared_ptr<ui::Node> _specialOfferContainer;
    std::shared_ptr<ui::Node> _rewards;
    std::shared_ptr<VotingRewardItem> _rewardItem;
    std::shared_ptr<voting::VotingTokenReward> _tokenItem;
    std::shared_ptr<VotingSpecialOfferItem> _specialOfferItem;
    std::shared_ptr<VotingFinalRewardItem> _fiveStarsItem;
    std::shared_ptr<VotingFinalRewardItem> _fourStarsItem;
    kit::Button _collectButton;
};

// Has no setters, and its interface adds no calls: what it draws is settled in Build, and the
// interface type tells it from the result's background.
class VotePendingBackgroundView final : public frame::ViewComponent, public IVotePendingBackgroundView {
protected:
    void Build(ui::Node& root) override;
};

class VoteResultBackgroundView final : public frame::ViewComponent, public IVoteResultBackgroundView {
protected:
    void Build(ui::Node& root) override;
};

}  // namespace brim::homestead
