#pragma once

#include "engine/kit/controls.h"

namespace brim::hud {

// A switch with two positions, green while it is on. It is a slider underneath, whose minimum is the "on" end.
class SwitchView final : public Component {
public:
    // A line of a popup: an icon, a caption, and the switch, which is the descendant named "Switch".
    static std::shared_ptr<SwitchView> AddRow(ui::Node& column, std::string_view icon, std::string caption);

    bool IsOn() const { return _slider->Value() == _slider->MinValue; }
    void InitializeSwitchView(bool isOn);

    // Only for the player's changes.
    Event<bool> SwitchDone;

protected:
    void Build(ui::Node& root) override;

private:
    void SetIsOn(bool isOn);
    void OnValueChanged();

    std::shared_ptr<ui::Slider> _slider;
    std::shared_ptr<ui::Box> _fill;
    kit::Label _onLabel;
    kit::Label _offLabel;
};

}  // namespace brim::hud
