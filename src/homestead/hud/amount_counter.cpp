/*
 * Formats the amount into the label and hides the label's parent for zero or less.
 */
#include "homestead/hud/amount_counter.h"

#include "hud/widgets/currency_formatter.h"

namespace brim::homestead {

void ShowAmount(ui::Label& label, double amount) {
    label.SetText(hud::CurrencyFormatter::Format(amount));
    label.Owner().Parent()->SetActive(amount > 0);
}

}  // namespace brim::homestead
