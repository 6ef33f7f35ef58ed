/*
 * Builds a gallery card once as a tree of nodes, then restyles that tree for the tile it stands
 * for. Build makes the button, pictures, stars and acquire states that Initialize writes to, so it
 * has to run first. A press on the card goes out through Clicked with the coordinates that
 * Initialize stored. ChangeAcquire later lets a feature swap the acquire states while the card
 * keeps its face and price.
 */
#include "lobby/gallery/tile_preview.h"

#include <fmt/format.h>

#include "frame/scene/scroll_rect_element_screen_culling.h"

namespace brim::lobby {
namespace {

constexpr ui::BoxStyle kOpenGround{.Top = Color::Hex(0x8FD2F8), .Bottom = Color::Hex(0xE2F5FD), .Radius = 40};
constexpr ui::BoxStyle kClosedGround{.Top = Color::Hex(0xEBD9B2), .Bottom = Color::Hex(0xF8EDD3), .Radius = 40};

}  // namespace

// Both faces are built here; Initialize, or SetStates on a replacement, then leaves only the
// fitting one active.
void TilePreviewAcquireStates::Build(ui::Node& root) {
    root.Stretch({.Bottom = 10});
    AcquiredState = Shared(&root.AddChild("Acquired"));
    kit::Text(*AcquiredState, "Play", theme::OnColor(theme::Body, theme::Green));
    NotAcquiredState = Shared(&root.AddChild("NotAcquired"));
    NotAcquiredStatePrice = kit::IconCounter(*NotAcquiredState, "pack", theme::OnColor(theme::Body, theme::Blue));
}

// Copies which face shows and nothing else, so the price text has to be carried over separately.
void TilePreviewAcquireStates::SetStates(const TilePreviewAcquireStates& others) {
    AcquiredState->SetActive(others.AcquiredState->ActiveSelf());
    NotAcquiredState->SetActive(others.NotAcquiredState->ActiveSelf());
}

void TilePreview::Build(ui::Node& root) {
    _button = kit::BareButton(root.SetSize(kSize), "Card", kSize);
    // The coordinates are read at the press, so subscribing before Initialize has set them does no
    // harm.
    _button->Clicked.Add(this, [this] { Clicked(_coords); });
    auto& card = _button->Face();
    _background = card.AddChild("Background").Stretch({.Bottom = 44}).Add<ui::Box>();

    _shadow = kit::Art(card, "art/lobby/island_shadow", {410, 238});
    _shadow->Owner().SetAnchoredPosition({0, -26});
    _icon = kit::Art(card, {}, {400, 318});
    _icon->Owner().SetAnchoredPosition({0, 20});

    auto& stars = kit::Row(card, 4).Place(anchor::Top, {0, -14});
    std::ranges::generate(_progressObjects, [&] { return kit::Icon(stars, "star_empty", 64); });

    auto& button = card.AddChild("Button").SetSize(kButtonSize).Place(anchor::Bottom);
    _buttonBackground = button.Add<ui::Box>();
    _acquireStates = button.AddChild("AcquireStates").Add<TilePreviewAcquireStates>();
    _uiContainter = Shared(&card.AddChild("Features").Stretch());
    // Its button's shadow reaches past its bottom edge.
    root.Add<frame::ScrollRectElementScreenCulling>(&_button->Owner(), Insets::All(theme::Gap));
}

void TilePreview::Initialize(const TilePreviewSettings& settings) {
    _coords = settings.Coords;
    _isAcquire = settings.IsAcquired;
    Owner().SetName(fmt::format("{0}_[{1},{2}]", Owner().Name(), _coords.x, _coords.y));
    _icon->Picture = settings.Icon;
    _acquireStates->AcquiredState->SetActive(_isAcquire);
    _acquireStates->NotAcquiredState->SetActive(!_isAcquire);
    if (!_isAcquire) {
        _acquireStates->NotAcquiredStatePrice->SetText(fmt::format(EnergyPriceFormat, settings.Price));
    }
    _background->Style = _isAcquire ? kOpenGround : kClosedGround;
    _buttonBackground->Style = theme::Raised(_isAcquire ? theme::Green : theme::Blue, 48);
    _shadow->Tint = Color::White().WithAlpha(_isAcquire ? 1 : 0.6f);
    // With a progress of 2, earned is tested as 2, 1 and 0: two full stars, then an empty one.
    // Zero fills none, and more than 3 fills all. Unearned stars are faded only on a tile that is
    // still closed.
    for (int earned = settings.Progress; const auto& star : _progressObjects) {
        const bool isCompleted = earned-- > 0;
        star->Picture = kit::Picture(isCompleted ? "star" : "star_empty");
        star->Owner().SetAlpha(isCompleted || _isAcquire ? 1 : 0.4f);
    }
}

void TilePreview::ChangeAcquire(std::shared_ptr<TilePreviewAcquireStates> acquireStates) {
    // The new states must be built already, and they copy from the old ones before those are
    // destroyed.
    acquireStates->SetStates(*_acquireStates);
    acquireStates->NotAcquiredStatePrice->SetText(_acquireStates->NotAcquiredStatePrice->Text());
    // The exchange hands back the old states, so the member already points at the new ones when
    // the old node is destroyed.
    std::exchange(_acquireStates, std::move(acquireStates))->Owner().Destroy();
}

}  // namespace brim::lobby
