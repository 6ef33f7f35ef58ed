/*
 * Builds the tile-opening popup and fills it with a price and a picture. Build creates the label
 * and image that SetEnergyCount and SetPreviewTileImage write to, so it has to run before either
 * of them. The answer travels through the submit and close buttons of the base class.
 */
#pragma once

#include "hud/popups/popup.h"
#include "hud/popups/spent_energy_popup_contract.h"

namespace brim::hud {

// A tile's picture and what it costs to open.
class SpentEnergyForColorTilePopup final : public BasePopupDecorator, public ISpentEnergyForColorTilePopup {
public:
    // No range check: 3 shows as "x3", 0 as "x0".
    void SetEnergyCount(int count) override { _energyCount->SetText("x" + std::to_string(count)); }
    void SetPreviewTileImage(Sprite texture) override { _tilePreviewImage->Picture = std::move(texture); }
    kit::Button GetSubmitButtonForTutorial() const override { return _submitButton; }
    // Raises the submit event directly, without going through the button.
    void SimulateSubmitClick() override { PopupOnSubmitted(); }

protected:
    void Build(ui::Node& root) override {
        auto& panel = kit::PopupPanel(root, "Open this tile?");
        _tilePreviewImage = kit::Art(kit::Well(panel), {}, {680, 520});
        _energyCount = kit::IconCounter(panel, "pack", theme::Huge);
        _submitButton = kit::PrimaryButton(panel, "Play");
        _closeButton = kit::CloseButton(panel);
    }

private:
    kit::Label _energyCount;
    kit::Image _tilePreviewImage;
};

}  // namespace brim::hud
