/*
 * Builds the gallery panel and the button that leads to it, and fills the panel with a preview for
 * each tile of the current map. Build has to run first, since it creates the scroll area, grid and
 * title that UpdateGallery writes to. Each update discards the previews and makes them anew in
 * sorted order, with _allTiles as the list by which a tile is found again. Clicks on the previews
 * and the close button are passed on as the view's own events.
 */
#include "lobby/gallery/gallery_ui.h"

#include <fmt/format.h>

#include "core/game_data.h"
#include "core/map_data.h"
#include "engine/anim/tween.h"
#include "engine/core/console.h"
#include "engine/kit/controls.h"
#include "engine/kit/fixed_at_top.h"
#include "lobby/gallery/tile_preview.h"
#include "lobby/views/lobby_layout.h"
#include "progress/models/game_model.h"
#include "tiles/render/tile_image_provider_contract.h"

namespace brim::lobby {
namespace {

// Holds what the sort and the preview need from one tile, gathered beforehand so that the comparer
// only reads.
struct TileCompareKey {
    Vec2i Coords;
    std::shared_ptr<const core::TileMapData> Data;
    std::shared_ptr<const progress::TileState> State;
};

// Pairs compare in ascending order, so the stars are negated to put the highest first; Order
// settles ties. Tiles with (stars, order) of (3, 7), (1, 2) and (3, 4) give (-3, 7), (-1, 2) and
// (-3, 4), and come out as (3, 4), (3, 7), (1, 2).
bool TileComparer(const TileCompareKey& a, const TileCompareKey& b) {
    return std::pair(-a.State->EarnedStars, a.Data->Order) < std::pair(-b.State->EarnedStars, b.Data->Order);
}

}  // namespace

void GalleryUI::Build(ui::Node& root) {
    _fade = Shared(&kit::Blocker(root, theme::Backdrop.WithAlpha(0.3f)));
    _panel = Shared(&kit::Panel(kit::Portrait(root), {}, theme::Panel)
                         .Stretch({40, 40, layout::kBelowTopPanel + 50, layout::kAboveBottomPanel + 20}));

    _scroll =
        kit::ScrollColumn(_panel->AddChild("Window").Stretch({.Top = 84, .Bottom = 44}), 0, {.Top = 20, .Bottom = 20});
    _gridContainer = Shared(&kit::Grid(_scroll->Content(), 2, theme::Gap));

    auto& ribbon = kit::FixedAtTop(_panel->AddChild("Ribbon").SetSize({660, 136}).Place(anchor::Top, {0, 62}));
    ribbon.Add<ui::Box>(theme::Raised(theme::Blue, 68));
    _title = ribbon.AddChild("Title")
                 .Stretch({40, 40, 10, 20})
                 .Add<ui::Label>("", theme::OnColor(theme::Strong, theme::Blue));
    _closeButton = kit::CloseButton(*_panel);
    _closeButton->Clicked.Add(this, [this] { Closed(); });
}

void GalleryUI::SetActive(bool isActive) {
    Owner().SetActive(isActive);
    // Only showing is animated: the panel starts at 0.9 of its size and OutBack carries it
    // slightly past 1 before it settles. Hiding takes effect at once.
    if (isActive) {
        tween::ScaleTo(_panel->SetLocalScale(0.9f), 1, 0.3f, ease::OutBack);
    }
}

void GalleryUI::UpdateGallery() {
    _gridContainer->DestroyChildren();
    // Cleared together with the nodes, so that GetTilePreviewOf cannot find a preview of the old
    // grid.
    _allTiles.clear();
    // Without this the new grid would appear at the position to which the old one was scrolled.
    _scroll->SetOffset(0);
    const auto description = _gameModel->CurrentMapDescription();
    _title->SetText(description ? description->name : "");
    // With no current map the grid stays empty, as the old previews are already gone.
    if (const auto map = _gameModel->CurrentMapData()) {
        FillGrid(*map);
    } else {
        console::Error(fmt::format("Could fill {0}'s grid container: {1} is {2}", "GalleryUI", "mapData", ""));
    }
}

void GalleryUI::FillGrid(const core::MapData& map) {
    // Asking for a state may make one, which is nothing to do in the middle of a sort.
    std::vector<TileCompareKey> keys;
    for (int x = 0; x < map.Width; ++x) {
        for (int z = 0; z < map.Depth; ++z) {
            keys.push_back({{x, z}, map.GetTile(x, z), _gameModel->GetTileState(map.Name, x, z)});
        }
    }
    // Being stable, the sort leaves tiles with equal stars and equal Order as they were collected:
    // by x, then by z.
    std::ranges::stable_sort(keys, TileComparer);

    for (const auto& [coords, data, state] : keys) {
        const auto preview = _gridContainer->AddChild("TilePreview").Add<TilePreview>();
        preview->Initialize({_images->GetTileImage(map.Name, coords), coords, state->IsBoughtByEnergy, data->EnergyCost,
                             state->EarnedStars});
        preview->Clicked.Add(this, [this](Vec2i clicked) { TileClicked(clicked); });
        _allTiles.push_back(preview);
    }
}

// Null when no preview has these coordinates, as before the first UpdateGallery or for a place
// outside the map. The next UpdateGallery destroys the node, so the pointer must not be kept
// beyond it.
ui::Node* GalleryUI::GetTilePreviewOf(Vec2i coords) const {
    const auto found = std::ranges::find(_allTiles, coords, &TilePreview::Coords);
    return found == _allTiles.end() ? nullptr : &(*found)->Owner();
}

void GalleryButton::Build(ui::Node& root) {
    // Beside the map and over the bottom panel, however wide the window.
    _button = kit::RoundButton(kit::Portrait(root), "gallery", theme::Blue, 150);
    _button->Owner().Place(anchor::BottomRight, {-theme::Margin, layout::kAboveBottomPanel + theme::Margin});
    // A real click goes through SimulateClick too, so both kinds take the same path.
    _button->Clicked.Add(this, &GalleryButton::SimulateClick);
}

}  // namespace brim::lobby
