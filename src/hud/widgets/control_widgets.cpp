/*
 * Small components that hook a control's events, or typed keys, to one extra action each.
 */
#include "hud/widgets/control_widgets.h"

#include <array>

#include "engine/input/input.h"
#include "engine/text/number_format.h"
#include "engine/ui/button.h"
#include "platform/device.h"

namespace brim::hud {

void ScrollBar::Update() {
    constexpr std::array kFills = {0.0f, 0.3f, 0.5f, 1.0f};
    for (const char key : input::TypedText()) {
        if (key >= '1' && key <= '4') {
            // Key '3' gives index 2, so half the width.
            SetFill(kFills[key - '1']);
        }
    }
}

void NumericValueForSlider::Awake() {
    _inputField = Owner().Get<ui::TextField>();
    _slider->ValueChanged.Add(this, &NumericValueForSlider::ShowValue);
    _inputField->EditEnded.Add(this, [this](const std::string& text) {
        // Text that is no finite number leaves the slider as it was.
        if (const auto value = ParseDouble(text); value && std::isfinite(*value)) {
            _slider->SetValue(static_cast<float>(*value));
            // Raised by hand so that ShowValue rewrites the field from the value the slider holds,
            // with two decimals: 0.5 reads 0.50.
            _slider->ValueChanged(_slider->Value());
        }
    });
}

void NumericValueForSlider::ShowValue() {
    _inputField->SetText(FormatNumber(_slider->Value(), "0.00"));
}

void LinkButton::Awake() {
    Owner().Get<ui::Button>()->Clicked.Add(this, [this] { platform::Device::Current().OpenUrl(_link); });
}

}  // namespace brim::hud
