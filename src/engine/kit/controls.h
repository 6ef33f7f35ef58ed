#pragma once

#include "engine/anim/particle_system.h"
#include "engine/kit/kit.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

// The kit's less common parts.
namespace brim::engine::kit {

// Fills `parent`. Whatever is added to its Content() lines up in a column, or in a row.
std::shared_ptr<ui::ScrollView> ScrollColumn(ui::Node& parent, float spacing = theme::Gap, Insets padding = {});
std::shared_ptr<ui::ScrollView> ScrollRow(ui::Node& parent, float spacing = theme::Gap / 2, Insets padding = {});

// A grey groove with a knob. The knob runs in the child named "Track"; whatever should lie under it goes before that.
std::shared_ptr<ui::Slider> Slider(ui::Node& parent, Vec2 size = {480, 84});
std::shared_ptr<ui::Toggle> CheckBox(ui::Node& parent, std::string caption);
std::shared_ptr<ui::TextField> TextField(ui::Node& parent, std::string placeholder, float width = 480);

// Both wait for Play.
std::shared_ptr<ParticleSystem> Confetti(ui::Node& parent);
std::shared_ptr<ParticleSystem> Sparkles(ui::Node& parent, Color color = theme::Gold);

}  // namespace brim::engine::kit
