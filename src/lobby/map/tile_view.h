#pragma once

#include "engine/anim/tween.h"
#include "engine/kit/kit.h"
#include "lobby/map/panner.h"

namespace brim::lobby {

// One tile of the world map. Only its ground takes the pointer, so a tap beside that reaches the tile behind.
class TileView final : public DraggbleObject {
public:
    explicit TileView(Vec2i placement) : _placement(placement) {}

    Vec2i Placement() const { return _placement; }
    void SetPicture(Sprite picture);

    // An unfinished tile has a rim, which tells it from its grey neighbours; a finished one joins the landscape.
    void SetRimVisible(bool isVisible) { _rim->Owner().SetActive(isVisible); }

    void SimulateClick() { OnPointerClick(); }

protected:
    void Build(ui::Node& root) override;

private:
    const Vec2i _placement;
    kit::Image _picture;
    kit::Image _rim;
};

class ISmtHighlight {
public:
    virtual ~ISmtHighlight() = default;
    virtual void SetIsHighlight(bool isHighlight) = 0;
};

// The golden shimmer over a tile that can be restyled.
class SmtHighlight final : public Component, public ISmtHighlight {
public:
    void SetIsHighlight(bool isHighlight) override { isHighlight ? StartHighlight() : StopHighlight(); }
    void StartHighlight();
    void StopHighlight();

protected:
    void Build(ui::Node& root) override;

private:
    void ShowParts(bool visible);

    std::shared_ptr<ui::Node> _dust;
    std::shared_ptr<ui::Node> _lines;
    std::shared_ptr<ui::Node> _lowGlow;
    std::shared_ptr<ui::Node> _highGlow;
    Tween _animation;
};

}  // namespace brim::lobby
