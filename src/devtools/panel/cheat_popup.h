/*
 * Declares the form behind the economy cheats, which gives the controller parsed values and shows
 * the error text it gets back.
 */
#pragma once

#include <map>

#include "devtools/panel/cheat_popup_controller.h"
#include "engine/kit/controls.h"
#include "hud/popups/popup.h"

namespace brim::devtools {

class CheatPopup final : public hud::Popup, public ICheatPopup {
public:
    CheatValues Values() const override;
    void ShowError(const std::string& text) override { _error->SetText(text); }
    SceneObject& GetPopupView() const { return Owner(); }

protected:
    void Build(ui::Node& root) override;

private:
    int WholeNumber(const std::string& caption) const;
    float Number(const std::string& caption) const;

    // Keyed by caption and filled by Build; the parsing methods expect their caption to be
    // present.
    std::map<std::string, std::shared_ptr<ui::TextField>> _fields;
    kit::Label _error;
};

}  // namespace brim::devtools
