/*
 * Builds ready-made controls and particle effects as small node trees under a given parent. Each
 * function returns the component the caller works with, not the node that holds it. Where a
 * component needs inner parts, such as a knob, a tick or a label, these are built first and passed
 * to it.
 */
#include "engine/kit/controls.h"

namespace brim::engine::kit {
namespace {

// The layout sits on the scroll view's content, so items belong under Content(), not under the
// returned view's own node. The content is fitted to its items only along the scrolling axis:
// height for a column, width for a row.
std::shared_ptr<ui::ScrollView> ScrollList(ui::Node& parent, bool vertical, float spacing, Insets padding) {
    using Axis = ui::ScrollView::Axis;
    using Kind = ui::Layout::Kind;
    auto scroll = parent.AddChild("Scroll").Stretch().Add<ui::ScrollView>(vertical ? Axis::Vertical : Axis::Horizontal);
    const auto layout = scroll->Content().Add<ui::Layout>(vertical ? Kind::Column : Kind::Row, spacing);
    layout->Padding = padding;
    layout->FitsHeight = vertical;
    layout->FitsWidth = !vertical;
    return scroll;
}

}  // namespace

std::shared_ptr<ui::ScrollView> ScrollColumn(ui::Node& parent, float spacing, Insets padding) {
    return ScrollList(parent, true, spacing, padding);
}

std::shared_ptr<ui::ScrollView> ScrollRow(ui::Node& parent, float spacing, Insets padding) {
    return ScrollList(parent, false, spacing, padding);
}

std::shared_ptr<ui::Slider> Slider(ui::Node& parent, Vec2 size) {
    auto& groove = Panel(parent, size, ui::BoxStyle::Flat(theme::Grey, size.y));
    groove.SetName("Slider");
    // Inset by half the groove's height at either end. A groove of 400 by 40 gets a track 360 long
    // that starts 20 in, and a knob 44 across, slightly taller than the groove.
    auto& track = groove.AddChild("Track").Stretch({.Left = size.y / 2, .Right = size.y / 2});
    return groove.Add<ui::Slider>(Panel(track, Vec2(size.y * 1.1f), theme::Raised(theme::Cream, size.y)));
}

std::shared_ptr<ui::Toggle> CheckBox(ui::Node& parent, std::string caption) {
    auto& row = Row(parent);
    // Named before the caption is moved into the text below, which may leave it empty.
    row.SetName(caption);
    auto& box = Panel(row, Vec2(80), ui::BoxStyle::Flat(theme::Sand, 20));
    Text(row, std::move(caption));
    // Makes the whole row stop the pointer, so a touch in the gap between square and caption lands
    // on the row that holds the toggle.
    row.Add<ui::Box>()->StopsPointer = true;
    return row.Add<ui::Toggle>(Panel(box, Vec2(52), ui::BoxStyle::Flat(theme::Green, 14)));
}

std::shared_ptr<ui::TextField> TextField(ui::Node& parent, std::string placeholder, float width) {
    auto& box = Panel(parent, {width, 96}, ui::BoxStyle::Flat(theme::Sand, 24));
    box.SetName(placeholder);
    // Narrower than the box by one theme::Gap, so the width asked for has to be larger than that.
    const auto label = TextIn(box, {width - theme::Gap, 72});
    label->Alignment = anchor::Left;
    return box.Add<ui::TextField>(label, std::move(placeholder));
}

std::shared_ptr<ParticleSystem> Confetti(ui::Node& parent) {
    return Overlay(parent, "Confetti")
        .Add<ParticleSystem>(
            ParticleStyle{.Colors = {theme::Gold, theme::Red, theme::Green, theme::Blue, Color::White()},
                          .Burst = 90,
                          .Lifetime = 2.2f,
                          .Size = 38,
                          .Speed = 2400,
                          .Spread = 140,
                          .Gravity = 1300,
                          .Drag = 2.2f,
                          .Spin = 540});
}

std::shared_ptr<ParticleSystem> Sparkles(ui::Node& parent, Color color) {
    return Overlay(parent, "Sparkles")
        .Add<ParticleSystem>(ParticleStyle{.Picture = Picture("sparkle"),
                                           .Colors = {color, Color::White()},
                                           .Burst = 12,
                                           .Lifetime = 0.6f,
                                           .Size = 56,
                                           .Speed = 620,
                                           .Gravity = 0,
                                           .Drag = 4,
                                           .Spin = 120});
}

}  // namespace brim::engine::kit
