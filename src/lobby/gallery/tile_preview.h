#pragma once

#include <array>

#include "engine/kit/kit.h"

namespace brim::lobby {

struct TilePreviewSettings {
    Sprite Icon;
    Vec2i Coords;
    bool IsAcquired = false;  // The tile has been opened.
    int Price = 0;            // In energy.
    int Progress = 0;         // In stars.
};

// The face of a gallery card's button: an invitation to play, or the price of opening the tile.
class TilePreviewAcquireStates : public Component {
public:
    void SetStates(const TilePreviewAcquireStates& others);

    std::shared_ptr<ui::Node> AcquiredState;
    std::shared_ptr<ui::Node> NotAcquiredState;
    kit::Label NotAcquiredStatePrice;

protected:
    void Build(ui::Node& root) override;
};

// One tile's card in the gallery: its picture, its stars and a button. All of it takes the press.
class TilePreview final : public Component {
public:
    static constexpr auto EnergyPriceFormat = "x{0}";
    static constexpr Vec2 kSize{440, 470};
    static constexpr Vec2 kButtonSize{250, 96};

    void Initialize(const TilePreviewSettings& settings);

    Vec2i Coords() const { return _coords; }
    bool IsAcquire() const { return _isAcquire; }

    // For the features that restyle a card. New acquire states are built beside the present ones.
    const std::shared_ptr<TilePreviewAcquireStates>& AcquireStates() const { return _acquireStates; }
    ui::Node& UIContainter() const { return *_uiContainter; }
    void ChangeAcquire(std::shared_ptr<TilePreviewAcquireStates> acquireStates);
    void AddMaterialToBackground(const ui::BoxStyle& material) { _background->Style = material; }
    void ChangeButtonBackground(const ui::BoxStyle& style) { _buttonBackground->Style = style; }

    Event<Vec2i> Clicked;

protected:
    void Build(ui::Node& root) override;

private:
    Vec2i _coords;
    bool _isAcquire = false;
    kit::Button _button;
    std::shared_ptr<ui::Box> _background;
    std::shared_ptr<ui::Box> _buttonBackground;
    kit::Image _icon;
    kit::Image _shadow;
    std::array<kit::Image, 3> _progressObjects;
    std::shared_ptr<TilePreviewAcquireStates> _acquireStates;
    std::shared_ptr<ui::Node> _uiContainter;
};

}  // namespace brim::lobby
