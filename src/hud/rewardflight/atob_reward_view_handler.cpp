/*
 * Formats an amount and writes it to the counter's text; without a text it does nothing.
 */
#include "hud/rewardflight/atob_reward_view_handler.h"

#include "hud/widgets/currency_formatter.h"

namespace brim::hud {

void AtoBRewardViewHandler::SetResourceAmount(double amount) {
    if (_text) {
        _text->SetText(CurrencyFormatter::Format(amount));
    }
}

}  // namespace brim::hud
