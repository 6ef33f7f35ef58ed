#pragma once

#include <optional>

#include "engine/anim/tween.h"
#include "engine/input/pointer_listener.h"
#include "frame/view_component.h"
#include "tiles/views/tile_views_contract.h"

namespace brim::tiles {

// Lets one finger move the content as far as its zoom has made it overflow. A second finger is left to the pinch.
// Unzoomed there is no drag at all, so a slide may then start anywhere.
class TileBuilderScrollRect : public Component {
public:
    static constexpr int DefaultPid = -100;

    explicit TileBuilderScrollRect(ui::Node& content) : _content(Shared(&content)) {}

    void Recenter();

    Event<> BeginDrag;
    Event<> EndDrag;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override { StopDrag(); }

private:
    float Reach() const;
    void OnBeginDrag(const Pointer& pointer);
    void OnDrag(const Pointer& pointer);
    void StopDrag();

    const std::shared_ptr<ui::Node> _content;
    int _pid = DefaultPid;
};

// Scales the content by a pinch, or by the mouse wheel, towards the point where that happens.
class TileBuilderZoom : public Component {
public:
    static constexpr float kBaseScale = 1;
    static constexpr float kMinScale = 1;
    static constexpr float kMaxScale = 2.5f;

    explicit TileBuilderZoom(ui::Node& content) : _content(Shared(&content)) {}

    // At once when forced; otherwise it glides, and pinching is locked meanwhile.
    void ResetZoom(bool force);

    bool ScaleLocked = false;
    Event<> BeginScaling;
    Event<> EndScaling;

protected:
    void Update() override;
    void OnDisable() override { SetScaling(false); }

private:
    void ZoomBy(float change, Vec2 screenPoint);
    void SetScaling(bool isScaling);

    const std::shared_ptr<ui::Node> _content;
    Tween _reset;
    bool _isScaling = false;
};

// The stage of a tile screen. While the tile is dragged or pinched a cover keeps the fingers off its blocks.
class TileBuilderView : public frame::ViewComponent, public virtual ITileBuilderView {
public:
    // The viewport takes the gestures; the blocks view goes into the content.
    ui::Node& Viewport() const { return _scrollRect->Owner(); }
    ui::Node& Content() const { return *_content; }

    void ResetPos(bool force) override;

    // In a window wider than a phone's the tile grows into the height that the panels leave it, from the top
    // and the bottom edge, in canvas units. It never shrinks below its size on a phone.
    void FitBetween(float fromTop, float fromBottom);
    // The same for a stage that places its viewport itself: the tile grows into the viewport's size, in canvas
    // units, less a footing along its bottom edge that is kept clear, each time the viewport is laid out.
    void FitInto(Vec2 room, float footing);

protected:
    void Build(ui::Node& root) override;
    void BeginLayout() override;

private:
    void ActivateCover() { _cover->SetActive(true); }
    void DeactivateCover() { _cover->SetActive(false); }
    // How much a tile grows to fill that room, and never below its size on a phone.
    static float FitScale(Vec2 room);

    std::shared_ptr<ui::Node> _frame;
    std::shared_ptr<ui::Node> _content;
    std::shared_ptr<ui::Node> _cover;
    std::optional<std::pair<float, float>> _room;
    std::shared_ptr<TileBuilderScrollRect> _scrollRect;
    std::shared_ptr<TileBuilderZoom> _tileBuilderZoom;
};

// Base of a game mode's own stage: it passes everything on to the TileBuilderView of its object.
class BaseTileBuilderViewDecorator : public Component, public virtual ITileBuilderView {
public:
    TileBuilderView& Base() const { return *Owner().GetOrAdd<TileBuilderView>(); }

    void ResetPos(bool force) override { Base().ResetPos(force); }
    void SetActive(bool isActive) override { Base().SetActive(isActive); }
};

class GeneralTileBuilderView final : public BaseTileBuilderViewDecorator, public IGeneralTileBuilderView {};

}  // namespace brim::tiles
