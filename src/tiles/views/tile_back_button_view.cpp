/*
 * Builds the corner button that returns to the map, and a labelled button beside it that serves as
 * a tooltip. Both end in the same OnClick, so listeners of Clicked can't tell which one was
 * pressed.
 */
#include "tiles/views/tile_back_button_view.h"

#include "tiles/views/tile_screen_layout.h"

namespace brim::tiles {
namespace {

constexpr float kTooltipWidth = 420;

}  // namespace

void TileBackButtonView::Build(ui::Node& root) {
    auto& corner = kit::Portrait(root).AddChild("Corner").SetSize(Vec2(theme::RoundButtonSize));
    corner.Place(anchor::BottomRight, {-theme::Margin, layout::kAboveSelector});
    _appearance = corner.Add<hud::UIAppearance>(
        hud::UIAppearance::Options{.OffScreen = {theme::RoundButtonSize, layout::kAboveSelector}, .MovesRect = true});

    _goToMapButton = kit::PrimaryButton(corner, "Back to map");
    _goToMapButton->Owner()
        .SetSize({kTooltipWidth, theme::RoundButtonSize})
        .Place(anchor::Right, {-theme::RoundButtonSize - theme::Gap / 2, 0})
        .SetActive(false);
    _button = kit::RoundButton(corner, "back");
    // An empty node exactly as wide as the tooltip, the half gap and the round button together;
    // Transform() hands it out while the tooltip shows.
    _reach = Shared(&corner.AddChild("Reach")
                         .SetSize({kTooltipWidth + theme::Gap / 2 + theme::RoundButtonSize, theme::RoundButtonSize})
                         .Place(anchor::Right));

    _button->Clicked.Add(this, &TileBackButtonView::OnClick);
    _goToMapButton->Clicked.Add(this, &TileBackButtonView::OnClick);
}

void TileBackButtonView::Show(bool isActive, bool animated) {
    Owner().SetActive(isActive);
    _appearance->Show(isActive, animated);
}

void TileBackButtonView::SetIsTooltipVisible(bool isVisible) {
    auto& tooltip = _goToMapButton->Owner();
    // The pop-in runs only on a change from hidden to shown, so a repeated true doesn't shrink a
    // visible tooltip back to zero.
    if (isVisible && !tooltip.ActiveSelf()) {
        tween::ScaleTo(tooltip.SetLocalScale(0), 1, 0.35f, ease::OutBack);
    }
    tooltip.SetActive(isVisible);
}

void TileBackButtonView::OnClick() {
    if (_viewAudioManager) {
        _viewAudioManager->PlaySound(hud::AudioMap::ButtonClicked);
    }
    Clicked();
}

}  // namespace brim::tiles
