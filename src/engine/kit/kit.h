#pragma once

#include <string>
#include <string_view>

#include "engine/kit/layer.h"
#include "engine/kit/theme.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

// The parts that every screen is made of. Each function adds one to `parent`, in its usual size. In a row, a column
// or a popup's panel it finds its own place; elsewhere it stands in the centre until it is placed.
// An icon is named by its file in assets/icons; any other picture by its path, such as "art/lobby/logo".
namespace brim::engine::kit {

using Button = std::shared_ptr<ui::Button>;
using Image = std::shared_ptr<ui::Image>;
using Label = std::shared_ptr<ui::Label>;

// Throws when there is no such picture.
Sprite Picture(std::string_view iconOrPath);

// Containers. A row and a column take the size of their contents.
ui::Node& Row(ui::Node& parent, float spacing = theme::Gap / 2);
ui::Node& Column(ui::Node& parent, float spacing = theme::Gap / 2);
ui::Node& Grid(ui::Node& parent, int columns, float spacing = theme::Gap / 2);
ui::Node& Panel(ui::Node& parent, Vec2 size, const ui::BoxStyle& style = theme::Card);  // Stops the pointer.
ui::Node& Well(ui::Node& column);  // A sunken column as wide as its parent: it sets a reward or a preview apart.
ui::Node& Overlay(ui::Node& parent, std::string name);  // A child that the parent's layout leaves alone.
ui::Node& Portrait(ui::Node& canvas);  // The full height, but no wider than a phone however wide the window.

// Covers `parent` and stops the pointer.
ui::Node& Blocker(ui::Node& parent, Color color = Color::Clear());

// A dimmed screen and a column on a cream panel, which springs open each time `root` is shown.
// The title's label is the descendant named "Title".
ui::Node& PopupPanel(ui::Node& root, std::string title, Color accent = theme::Blue);
// Gives the ribbon of a popup built by PopupPanel under `root` another accent.
void SetPopupAccent(ui::Node& root, Color accent);

// Text that is as wide as it needs; text within a given box; and text wrapped to the width of a column.
Label Text(ui::Node& parent, std::string text = {}, const ui::TextStyle& style = theme::Body);
Label TextIn(ui::Node& parent, Vec2 size, std::string text = {}, const ui::TextStyle& style = theme::Body);
Label Paragraph(ui::Node& column, std::string text = {}, const ui::TextStyle& style = theme::Body);

// With an empty name it shows nothing until it is given a picture.
Image Icon(ui::Node& parent, std::string_view icon, float size = 96);
Image Art(ui::Node& parent, std::string_view path, Vec2 size);

// A large icon before slowly turning rays, for what the player has won.
Image Prize(ui::Node& parent, std::string_view icon, float size = 260);

// An icon with an amount beside it.
Label IconCounter(ui::Node& parent, std::string_view icon, const ui::TextStyle& style = theme::Strong);

// Green is for the main action, blue for the others. The button's object is named after its caption or icon,
// which is how a test finds it; the caption's label is the descendant named "Caption".
Button PrimaryButton(ui::Node& parent, std::string caption, std::string_view icon = {});
Button SecondaryButton(ui::Node& parent, std::string caption, std::string_view icon = {});
Button ColorButton(ui::Node& parent, Color color, std::string caption, std::string_view icon = {});
Button RoundButton(ui::Node& parent, std::string_view icon, Color color = theme::Blue,
                   float size = theme::RoundButtonSize);
Button CloseButton(ui::Node& panel);

// A button without a look of its own: build its contents under Face().
Button BareButton(ui::Node& parent, std::string name, Vec2 size);

// A track that fills from the left, with room for a caption.
class ProgressBar : public Component {
public:
    explicit ProgressBar(Color color) : _color(color) {}

    float FillAmount() const { return _amount; }
    void SetFillAmount(float amount);
    const Label& Caption() const { return _caption; }

protected:
    void Build(ui::Node& root) override;

private:
    Color _color;
    float _amount = 0;
    std::shared_ptr<ui::Node> _fill;
    Label _caption;
};

std::shared_ptr<ProgressBar> Bar(ui::Node& parent, Vec2 size = {640, 60}, Color color = theme::Green);

// A short swell, for a counter that has changed or a thing that wants to be seen.
void Pulse(ui::Node& node);

}  // namespace brim::engine::kit
