#pragma once

#include "hud/popups/collect_items_from_rv_popup_controller.h"
#include "hud/popups/popup.h"

namespace brim::hud {

// The packs that a video has paid. It has no close button: only a claim brings the counter up to date.
class CollectEnergyFromRVPopup final : public Popup, public ICollectItemsFromRVPopup {
public:
    void SetAmount(const std::string& amount) override;
    BesierPointInput Point() const override;

protected:
    void Build(ui::Node& root) override;

private:
    kit::Label _amountText;
};

}  // namespace brim::hud
