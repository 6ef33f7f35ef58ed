/*
 * Builds a labelled on/off switch on top of a slider, whose value is the only record of the state.
 * SetIsOn only repaints the fill and the two labels to match. A change of the slider's value goes
 * through OnValueChanged, which repaints first and then tells the listeners.
 */
#include "hud/widgets/switch_view.h"

namespace brim::hud {
namespace {

constexpr Vec2 kSize{190, 84};

}  // namespace

std::shared_ptr<SwitchView> SwitchView::AddRow(ui::Node& column, std::string_view icon, std::string caption) {
    auto& row = column.AddChild(caption).SetSize({0, 108});
    row.Add<ui::LayoutItem>(ui::LayoutItem::Mode::FillsAcross);
    kit::Icon(kit::Panel(row, Vec2(96), ui::BoxStyle::Flat(theme::Blue, 96)).Place(anchor::Left), icon, 60);
    // The right inset is the switch's width plus a gap, 190 + 16 = 206, so a long caption stays
    // clear of the switch.
    const auto label = row.AddChild("Caption")
                           .Stretch({.Left = 120, .Right = kSize.x + 16})
                           .Add<ui::Label>(std::move(caption), theme::Body);
    label->Alignment = anchor::Left;
    return row.AddChild("Switch").Place(anchor::Right).SetSize(kSize).Add<SwitchView>();
}

void SwitchView::Build(ui::Node& root) {
    _slider = kit::Slider(root, kSize);
    // IsOn tests for exact equality with the minimum, so a fractional value just beside it would
    // read as off.
    _slider->WholeNumbers = true;
    _slider->ValueChanged.Add(this, &SwitchView::OnValueChanged);

    auto& groove = _slider->Owner();
    groove.Get<ui::Box>()->Style = ui::BoxStyle::Flat(theme::Green, kSize.y);
    _fill = groove.AddChild("Fill").Stretch(Insets::All(-1)).Add<ui::Box>();
    _onLabel = groove.AddChild("On")
                   .Stretch({.Left = 14, .Right = kSize.y})
                   .Add<ui::Label>("", theme::OnColor(theme::Small, theme::Green));
    _offLabel = groove.AddChild("Off")
                    .Stretch({.Left = kSize.y, .Right = 14})
                    .Add<ui::Label>("", theme::OnColor(theme::Small, theme::Grey));
    // Mirrored, so that "on" is at the right, where players expect it.
    groove.Find("Track")->SetLocalScale({-1, 1, 1}).SetAsLastSibling();
    // Has to come last, since it paints the fill and labels made above.
    InitializeSwitchView(true);
}

void SwitchView::InitializeSwitchView(bool isOn) {
    SetIsOn(isOn);
    _slider->SetValue(isOn ? _slider->MinValue : _slider->MaxValue);
}

void SwitchView::SetIsOn(bool isOn) {
    // The groove itself is green: a clear fill lets it show for "on", and a grey one covers it for
    // "off".
    _fill->Style = ui::BoxStyle::Flat(isOn ? Color::Clear() : theme::Grey, kSize.y);
    _onLabel->SetText(isOn ? "on" : "");
    _offLabel->SetText(isOn ? "" : "off");
}

void SwitchView::OnValueChanged() {
    SetIsOn(IsOn());
    SwitchDone(IsOn());
}

}  // namespace brim::hud
