/*
 * Lets callers switch a tile's shimmer through a small interface, while the component behind it
 * holds the nodes and the tween.
 */
#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/scene_object.h"

namespace brim::lobby {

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

    // The four parts are null until Build has run, so the highlight must not be switched before
    // then.
    std::shared_ptr<ui::Node> _dust;
    std::shared_ptr<ui::Node> _lines;
    std::shared_ptr<ui::Node> _lowGlow;
    std::shared_ptr<ui::Node> _highGlow;
    // Kept so that it can be killed, as it loops forever.
    Tween _animation;
};

}  // namespace brim::lobby
