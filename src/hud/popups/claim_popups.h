#pragma once

#include "hud/popups/collect_items_from_rv_popup_controller.h"
#include "hud/popups/popup.h"

namespace brim::hud {

// What a video has paid. It has no close button: only a claim brings the counter up to date.
class CollectItemsFromRVPopup : public Popup, public ICollectItemsFromRVPopup {
public:
    void SetAmount(const std::string& amount) override { _amountText->SetText(amount); }
    BesierPointInput Point() const override { return PointOf(_amountText->Owner()); }

protected:
    void BuildClaim(ui::Node& root, std::string_view icon, std::string remark);

private:
    kit::Label _amountText;
};

class CollectCoinsFromRVPopup final : public CollectItemsFromRVPopup {
protected:
    void Build(ui::Node& root) override { BuildClaim(root, "coin", "Coins for your next decorations."); }
};

class CollectEnergyFromRVPopup final : public CollectItemsFromRVPopup {
public:
    void SetAmount(const std::string& amount) override;

protected:
    void Build(ui::Node& root) override { BuildClaim(root, "pack", "Fresh energy for your next tile."); }
};

}  // namespace brim::hud
