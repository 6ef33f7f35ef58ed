#pragma once

#include "engine/kit/kit.h"
#include "engine/ui/scroll_view.h"
#include "frame/scene/scene_singleton.h"
#include "frame/view_component.h"
#include "lobby/gallery/gallery_contract.h"

namespace brim::progress {
class IGameModel;
}

namespace brim::core {
class MapData;
}  // namespace brim::core
namespace brim::tiles {
class ITileImageProvider;
}

namespace brim::lobby {

// The gallery: a tall panel between the top and the bottom panel, in which the map's tiles scroll.
class GalleryUI final : public frame::SceneSingleton<GalleryUI>, public IGalleryView {
public:
    GalleryUI(std::shared_ptr<progress::IGameModel> gameModel, std::shared_ptr<tiles::ITileImageProvider> images)
        : _gameModel(std::move(gameModel)), _images(std::move(images)) {}

    void SetActive(bool isActive) override;
    int CountOfPreviews() const override { return static_cast<int>(_allTiles.size()); }
    std::shared_ptr<TilePreview> GetPreviewAt(int index) const override { return _allTiles.at(index); }
    void UpdateGallery() override;
    void SetActiveFade(bool isActive) override { _fade->SetActive(isActive); }

    // Null for a tile that the map does not have.
    ui::Node* GetTilePreviewOf(Vec2i coords) const;

protected:
    void Build(ui::Node& root) override;
    void InternalInit() override {}
    void InternalOnDestroy() override {}

private:
    void FillGrid(const core::MapData& map);

    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<tiles::ITileImageProvider> _images;

    std::shared_ptr<ui::Node> _fade;
    std::shared_ptr<ui::Node> _panel;
    std::shared_ptr<ui::ScrollView> _scroll;
    std::shared_ptr<ui::Node> _gridContainer;
    kit::Label _title;
    kit::Button _closeButton;
    std::vector<std::shared_ptr<TilePreview>> _allTiles;
};

// The map screen's way into the gallery.
class GalleryButton final : public frame::ViewComponent, public IGalleryButton {
public:
    ui::Node& RectTransform() const override { return _button->Owner(); }
    void SimulateClick() override { Clicked(); }

protected:
    void Build(ui::Node& root) override;

private:
    kit::Button _button;
};

}  // namespace brim::lobby
