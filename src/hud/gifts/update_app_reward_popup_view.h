/*
 * Draws the update gift's popup and gives its controller the two things a flight needs, the
 * starting point and the number of coins.
 */
#pragma once

#include "frame/text/text_adapter.h"
#include "hud/gifts/update_app_reward_popup_controller.h"
#include "hud/popups/popup.h"

namespace brim::hud {

// The coins that come with an update. They are the player's whichever button is pressed.
class UpdateAppRewardPopupView final : public BasePopupDecorator, public IUpdateAppRewardPopup {
public:
    // The controller uses this both as the number of flying coins and to work out the counter's
    // steps, so it must not change during a flight.
    int CoinsParticlesCount() const override { return 10; }
    void SetCoinsAmountValue(std::int64_t coins) override { _coinsValueText->SetFormattedText(coins); }
    BesierPointInput Point() const override { return PointOf(_coinsValueText->Owner()); }

protected:
    void Build(ui::Node& root) override {
        auto& panel = kit::PopupPanel(root, "Thanks for updating!");
        kit::Prize(panel, "gift_open");
        // SetFormattedText puts the amount in place of the {0}.
        _coinsValueText = kit::IconCounter(panel, "coin", theme::Huge)->Owner().Add<frame::RichFormatedText>("{0}");
        kit::Paragraph(panel, "Here is a little gift for you.");
        _submitButton = kit::PrimaryButton(panel, "Collect");
        _closeButton = kit::CloseButton(panel);
    }

private:
    std::shared_ptr<frame::RichFormatedText> _coinsValueText;
};

}  // namespace brim::hud
