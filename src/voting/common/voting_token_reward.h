/*
 * Shows a token icon with a text under it, which can be set as ready text or as a number to be
 * formatted.
 */
#pragma once

#include "engine/kit/kit.h"
#include "frame/view_component.h"
#include "hud/widgets/currency_formatter.h"

namespace brim::voting {

// A token with an amount below it. Put it on a column.
class VotingTokenReward final : public frame::ViewComponent {
public:
    explicit VotingTokenReward(float iconSize = 150, const ui::TextStyle& style = theme::Strong)
        : _iconSize(iconSize), _style(style) {}

    // Needs the label that Build makes. The numeric overload below ends here too, so both write
    // the same label.
    void SetToken(std::string text) { _price->SetText(std::move(text)); }
    void SetToken(float amount) { SetToken(hud::CurrencyFormatter::Format(amount)); }

protected:
    void Build(ui::Node& root) override {
        kit::Icon(root, "token", _iconSize);
        _price = kit::Text(root, {}, _style);
    }

private:
    const float _iconSize;
    const ui::TextStyle _style;
    kit::Label _price;
};

}  // namespace brim::voting
