/*
 * Declares the token popups as views behind the contracts that their controllers use. The two
 * out-of-tokens popups share one layout and differ in the AddOffer hook and in what they do with
 * the reward value.
 */
#pragma once

#include "homestead/hud/out_of_tokens_controller.h"
#include "homestead/hud/tokens_intro_controller.h"
#include "hud/popups/claim_popups.h"

namespace brim::homestead {

// Sends the player back to the maps, where stars earn tokens.
class HomesteadOutOfTokensPopupView : public hud::BasePopupDecorator, public IHomesteadOutOfTokensPopupView {
public:
    // Without an offer there is nothing to label, so the value is dropped and a caller can treat
    // both variants alike.
    void SetRvTokenRewardValue(float) override {}

protected:
    virtual void AddOffer(ui::Node& /*panel*/) {}

private:
    // Final, so a subclass can change the panel through AddOffer but not replace the layout.
    void Build(ui::Node& root) final;
};

// The same, with a video on offer.
class HomesteadOutOfTokensVideoPopupView final : public HomesteadOutOfTokensPopupView {
public:
    void SetRvTokenRewardValue(float tokens) override;

private:
    void AddOffer(ui::Node& panel) override;

    // Set in AddOffer, which runs inside Build.
    kit::Label _reward;
};

class CollectTokensFromRVPopup final : public hud::CollectItemsFromRVPopup {
    void Build(ui::Node& root) override { BuildClaim(root, "token", "Tokens for your next cards."); }
};

class HomesteadTokensIntroPopup final : public hud::BasePopupDecorator, public IHomesteadTokensIntroPopup {
public:
    void SetAmount(int amount) override;
    // The claim button's place, from which the gift's tokens fly.
    hud::BesierPointInput Point() const override { return hud::PointOf(_submitButton->Owner()); }

private:
    void Build(ui::Node& root) override;

    kit::Label _amount;
};

}  // namespace brim::homestead
