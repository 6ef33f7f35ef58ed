/*
 * Builds screen parts by adding named children and giving them sizes, boxes, labels and layouts.
 * Larger parts are stacked from smaller ones: a coloured button starts as a bare one, a popup's
 * panel as a padded column. SetPopupAccent finds its nodes by the names PopupPanel gave them, so
 * those names must stay in step. Popups and fixed panels meet only in one per-run list: FixedAtTop
 * marks a node, the mark keeps it listed while enabled, and PopupPlace reads the list whenever it
 * fits its panel.
 */
#include "engine/kit/kit.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/tween.h"
#include "engine/core/per_run.h"
#include "engine/kit/fixed_at_top.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"

namespace brim::engine::kit {
namespace {

using ui::Layout;
using ui::LayoutItem;

// What stands fixed at the top of the screens that show.
struct FixedPanels {
    // These pointers own nothing, and RoomBelowFixedPanels follows them unchecked, so an entry
    // must be gone before its object is.
    std::vector<const SceneObject*> Shown;
};

class FixedAtTopMark : public Component {
protected:
    void OnEnable() override { PerRun<FixedPanels>().Shown.push_back(&Owner()); }
    void OnDisable() override { std::erase(PerRun<FixedPanels>().Shown, &Owner()); }
};

// A popup's panel springs open, and keeps below whatever stands fixed at the top of the screen under it, ribbon and
// all: as near the middle as that lets it, and smaller where the room below is too short.
// A panel that is hidden, as a popup is once it has been built, stops springing: nobody sees it, and it would hold the
// loop at the frame rate.
class PopupPlace : public Component {
public:
    explicit PopupPlace(float reachAbove) : _reachAbove(reachAbove) {}

protected:
    // Fit starts from this place and not from the current one, so a panel that was pushed down
    // returns when the room grows.
    void Awake() override { _home = Owner().AnchoredPosition(); }

    void OnEnable() override {
        _spring = kFolded;
        // OutBack runs past 1 before it settles, and lerp follows it: at t = 1.1 the spring is
        // 1.025, so the panel swells briefly beyond its final size.
        _scale = tween::Run(Owner(), 0.3f, ease::OutBack, [this](float t) {
            _spring = std::lerp(kFolded, 1.0f, t);
            Fit();
        });
        _fade = tween::FadeTo(Owner().SetAlpha(0), 1, 0.12f);
        Fit();
    }

    void OnDisable() override {
        // Both tweens stop before the values are reset, or a later step would overwrite them. The
        // panel is left opaque and at its full fitted size.
        _scale.Kill();
        _fade.Kill();
        _spring = 1;
        Owner().SetAlpha(1);
        Fit();
    }

    // Layout can change the panel's height, and with it both the scale and the highest place
    // allowed.
    void EndLayout() override { Fit(); }

private:
    static constexpr float kFolded = 0.75f;

    void Fit() {
        float scale = 1;
        Vec2 place = _home;
        if (const auto below = RoomBelowFixedPanels()) {
            const float height = Owner().Size().y;
            // The ribbon's reach counts as height. A panel 938 high with a reach of 62 needs 1000;
            // in a room of 800 it gets a scale of 0.8. Its centre must then be at least 424.8
            // below the room's top and 375.2 above its foot, which is the same point, so it fills
            // the room exactly.
            scale = std::min(1.0f, below->Size().y / (height + _reachAbove));
            const float highest = below->Max.y - (height / 2 + _reachAbove) * scale;
            place.y = std::max(std::min(place.y, highest), below->Min.y + height / 2 * scale);
        }
        // The spring multiplies the scale only here, so the place is worked out for the panel at
        // rest and does not wobble while it opens.
        Owner().SetAnchoredPosition(place).SetLocalScale(scale * _spring);
    }

    // In the parent's units, from the screen's foot to a gap below the lowest fixed panel; none while none shows.
    std::optional<Rect> RoomBelowFixedPanels() const {
        const auto& shown = PerRun<FixedPanels>().Shown;
        if (shown.empty() || !Owner().Parent()) {
            return std::nullopt;
        }
        const SceneObject& parent = *Owner().Parent();
        float top = parent.LocalRect().Max.y;
        for (const SceneObject* panel : shown) {
            // A panel without height is passed over. For the others the lower edge counts, brought
            // into the parent's units because they may stand under other parents.
            if (const Rect rect = panel->WorldRect(); rect.Size().y > 0) {
                top = std::min(top, parent.InverseTransformPoint(Vec3(rect.Min, 0)).y - theme::Gap);
            }
        }
        const float foot = parent.LocalRect().Min.y + theme::Margin;
        // Where the fixed panels reach below the foot the room is empty, not negative: a negative
        // height would give Fit a negative scale.
        return Rect{{parent.LocalRect().Min.x, foot}, {parent.LocalRect().Max.x, std::max(top, foot)}};
    }

    const float _reachAbove;
    Vec2 _home;
    float _spring = 1;
    Tween _scale;
    Tween _fade;
};

// A popup's title ribbon, in its accent.
constexpr ui::BoxStyle RibbonStyle(Color accent) {
    // The radius is half the ribbon's height of 136, which rounds its ends fully. Change the two
    // together.
    return theme::Raised(accent, 68);
}

constexpr ui::TextStyle RibbonTextStyle(Color accent) {
    return theme::OnColor(theme::Strong, accent);
}

class Turning : public Component {
protected:
    void Update() override { Owner().SetAngle(Owner().Angle() - 18 * game_clock::DeltaTime()); }
};

ui::Node& Fitted(ui::Node& node, Layout::Kind kind, float spacing) {
    const auto layout = node.Add<Layout>(kind, spacing);
    layout->FitsWidth = layout->FitsHeight = true;
    return node;
}

// Unlike Fitted, this leaves the width alone: it must come from the node's size or from the column
// around it.
ui::Node& PaddedColumn(ui::Node& node, float spacing, Insets padding) {
    const auto layout = node.Add<Layout>(Layout::Kind::Column, spacing);
    layout->Padding = padding;
    layout->FitsHeight = true;
    return node;
}

}  // namespace

Sprite Picture(std::string_view iconOrPath) {
    // A slash tells a path from an icon's name: "coin" becomes "icons/coin", while
    // "art/lobby/logo" stays as it is.
    const bool isPath = iconOrPath.find('/') != std::string_view::npos;
    auto picture = resources::LoadSprite(fmt::format("{}{}", isPath ? "" : "icons/", iconOrPath));
    return picture ? picture : throw IOException(fmt::format("There is no picture \"{}\"", iconOrPath));
}

ui::Node& Row(ui::Node& parent, float spacing) {
    return Fitted(parent.AddChild("Row"), Layout::Kind::Row, spacing);
}

ui::Node& Column(ui::Node& parent, float spacing) {
    return Fitted(parent.AddChild("Column"), Layout::Kind::Column, spacing);
}

ui::Node& Grid(ui::Node& parent, int columns, float spacing) {
    auto& grid = Fitted(parent.AddChild("Grid"), Layout::Kind::Grid, spacing);
    grid.Get<Layout>()->Columns = columns;
    return grid;
}

ui::Node& Panel(ui::Node& parent, Vec2 size, const ui::BoxStyle& style) {
    auto& panel = parent.AddChild("Panel").SetSize(size);
    panel.Add<ui::Box>(style)->StopsPointer = true;
    return panel;
}

ui::Node& Well(ui::Node& column) {
    auto& well = Panel(column, {}, theme::Well);
    // The panel is made without a size: this item gives it the width, and PaddedColumn fits its
    // height to the contents.
    well.Add<LayoutItem>(LayoutItem::Mode::FillsAcross);
    return PaddedColumn(well, theme::Gap / 2, Insets::All(theme::Gap));
}

ui::Node& Overlay(ui::Node& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<LayoutItem>(LayoutItem::Mode::Ignored)->Owner();
}

ui::Node& Portrait(ui::Node& canvas) {
    // The anchors span the canvas's full height but no width, so the size delta alone sets the
    // width and adds nothing to the height.
    return canvas.AddChild("Portrait")
        .SetAnchors(anchor::Bottom, anchor::Top)
        .SetSizeDelta({ui::Canvas::kReferenceSize.x, 0});
}

ui::Node& FixedAtTop(ui::Node& panel) {
    panel.Add<FixedAtTopMark>();
    return panel;
}

ui::Node& Blocker(ui::Node& parent, Color color) {
    auto& blocker = Overlay(parent, "Blocker").Stretch();
    blocker.Add<ui::Box>(ui::BoxStyle::Flat(color))->StopsPointer = true;
    return blocker;
}

ui::Node& PopupPanel(ui::Node& root, std::string title, Color accent) {
    // Added before the panel, so that it lies under it and dims only what is behind the popup.
    Blocker(root, theme::Backdrop);
    auto& panel = PaddedColumn(Panel(root, {theme::PopupWidth, 0}, theme::Panel), theme::Gap, {60, 60, 120, 72});
    // Shared by the ribbon's offset and by PopupPlace, which keeps this much free above the panel.
    constexpr float kRibbonAbove = 62;
    panel.Add<PopupPlace>(kRibbonAbove);

    auto& ribbon = Overlay(panel, "Ribbon").Place(anchor::Top, {0, kRibbonAbove}).SetSize({660, 136});
    ribbon.Add<ui::Box>(RibbonStyle(accent));
    // TextIn names its node "Text"; the new name is the one SetPopupAccent looks for.
    TextIn(ribbon, {580, 100}, std::move(title), RibbonTextStyle(accent))
        ->Owner()
        .SetAnchoredPosition({0, 5})
        .SetName("Title");
    return panel;
}

void SetPopupAccent(ui::Node& root, Color accent) {
    if (auto* ribbon = root.Find("Ribbon")) {
        ribbon->Get<ui::Box>()->Style = RibbonStyle(accent);
        ribbon->Find("Title")->Get<ui::Label>()->SetStyle(RibbonTextStyle(accent));
    }
}

Label Text(ui::Node& parent, std::string text, const ui::TextStyle& style) {
    return parent.AddChild("Text").Add<ui::Label>(std::move(text), style, ui::Label::Flow::GrowWider);
}

Label TextIn(ui::Node& parent, Vec2 size, std::string text, const ui::TextStyle& style) {
    // Text wraps only where two lines fit. At size 60 that takes a height of 120, so a popup's
    // title, in a box 100 high, stays on one line.
    const auto flow = size.y >= style.Size * 2 ? ui::Label::Flow::Wrap : ui::Label::Flow::OneLine;
    return parent.AddChild("Text").SetSize(size).Add<ui::Label>(std::move(text), style, flow);
}

Label Paragraph(ui::Node& column, std::string text, const ui::TextStyle& style) {
    auto& node = column.AddChild("Paragraph");
    node.Add<LayoutItem>(LayoutItem::Mode::FillsAcross);
    return node.Add<ui::Label>(std::move(text), style, ui::Label::Flow::GrowDown);
}

Image Icon(ui::Node& parent, std::string_view icon, float size) {
    return Art(parent, icon, Vec2(size));
}

Image Art(ui::Node& parent, std::string_view path, Vec2 size) {
    // An empty path must not reach Picture, which throws when it finds nothing.
    return parent.AddChild("Picture").SetSize(size).Add<ui::Image>(path.empty() ? nullptr : Picture(path));
}

Image Prize(ui::Node& parent, std::string_view icon, float size) {
    auto& frame = parent.AddChild("Prize").SetSize(Vec2(size * 1.3f));
    // The rays come first, to lie behind the icon, and turn on a node of their own, so the icon
    // stays upright. At size 260 they are 468 wide in a frame of 338, so they spread over the
    // neighbours without pushing them away.
    Icon(frame, "rays", size * 1.8f)->Owner().Add<Turning>();
    return Icon(frame, icon, size);
}

Label IconCounter(ui::Node& parent, std::string_view icon, const ui::TextStyle& style) {
    auto& row = Row(parent, style.Size / 4);
    Icon(row, icon, style.Size * 1.4f);
    return Text(row, {}, style);
}

Button PrimaryButton(ui::Node& parent, std::string caption, std::string_view icon) {
    return ColorButton(parent, theme::Green, std::move(caption), icon);
}

Button SecondaryButton(ui::Node& parent, std::string caption, std::string_view icon) {
    return ColorButton(parent, theme::Blue, std::move(caption), icon);
}

Button ColorButton(ui::Node& parent, Color color, std::string caption, std::string_view icon) {
    // The caption is copied here as the button's name, since it is still needed for the label
    // below.
    auto button = BareButton(parent, caption, theme::ButtonSize);
    button->Face().Add<ui::Box>(theme::Raised(color));
    auto& content = button->Face().AddChild("Content").Stretch({28, 28, 14, 24});
    if (!icon.empty()) {
        Icon(content, icon, 88)->Owner().Place(anchor::Left);
    }
    // The icon takes the first 88 units, which leaves a gap of 8 before the caption.
    auto& text = content.AddChild("Caption").Stretch({.Left = icon.empty() ? 0.0f : 96.0f});
    text.Add<ui::Label>(std::move(caption), theme::OnColor(theme::Strong, color));
    return button;
}

Button RoundButton(ui::Node& parent, std::string_view icon, Color color, float size) {
    auto button = BareButton(parent, std::string(icon), Vec2(size));
    button->Face().Add<ui::Box>(theme::Raised(color, size));
    Icon(button->Face(), icon, size * 0.6f)->Owner().SetAnchoredPosition({0, 4});
    return button;
}

Button CloseButton(ui::Node& panel) {
    auto button = RoundButton(panel, "close", theme::Red, 112);
    // Ignored by the layout, or the panel's column would line the button up with its contents.
    button->Owner().Place(anchor::TopRight, {30, 40}).Add<LayoutItem>(LayoutItem::Mode::Ignored);
    return button;
}

Button BareButton(ui::Node& parent, std::string name, Vec2 size) {
    auto& node = parent.AddChild(std::move(name)).SetSize(size);
    // The box sits on the button's own node, so the pointer is stopped there whatever is built
    // under the face.
    node.Add<ui::Box>()->StopsPointer = true;
    return node.Add<ui::Button>(&node.AddChild("Face").Stretch());
}

void ProgressBar::SetFillAmount(float amount) {
    // Above 1 counts as 1. Zero, negative amounts and NaN all give 0, which hides the fill.
    _amount = amount > 0 ? std::min(amount, 1.0f) : 0;
    // It starts as a dot, so that its ends stay round.
    const float height = _fill->Size().y;
    // The width is the track's share plus what is left of the dot. In a bar of 640 by 60 the track
    // is 628 by 48: half full gives 314 + 24 = 338, and full gives 628.
    _fill->SetAnchors(anchor::BottomLeft, {_amount, 1})
        .SetSizeDelta({height * (1 - _amount), 0})
        .SetActive(_amount > 0);
}

void ProgressBar::Build(ui::Node& root) {
    const float height = root.Size().y;
    root.Add<ui::Box>(ui::BoxStyle::Flat(Mix(theme::Night, theme::SkyTop, 0.25f), height));
    _fill = Shared(
        &root.AddChild("Track").Stretch(Insets::All(height / 10)).AddChild("Fill").SetPivot(anchor::Left).Stretch());
    _fill->Add<ui::Box>(ui::BoxStyle{Mix(_color, Color::White(), 0.3f), _color, height});
    _caption =
        root.AddChild("Caption").Stretch().Add<ui::Label>("", theme::OnColor(theme::Small.Sized(height * 0.64f)));
    SetFillAmount(0);
}

std::shared_ptr<ProgressBar> Bar(ui::Node& parent, Vec2 size, Color color) {
    // The size is set before the component is added, because Build derives its radius, insets and
    // caption size from the height.
    return parent.AddChild("Bar").SetSize(size).Add<ProgressBar>(color);
}

void Pulse(ui::Node& node) {
    // The node jumps to 1.2 at once and ends at 1 whatever its scale was before, so this suits
    // only nodes that rest at 1.
    tween::ScaleTo(node.SetLocalScale(1.2f), 1, 0.25f);
}

}  // namespace brim::engine::kit
