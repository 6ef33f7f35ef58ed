#pragma once

#include "engine/input/pointer_listener.h"

namespace brim::engine::ui {

// Makes its object a window onto a larger Content(), which follows drags and the wheel, coasts, and springs back from
// its ends. The content hangs from the top left corner and spans the window across; give it a layout or a length.
class ScrollView : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    explicit ScrollView(Axis axis) : _axis(axis == Axis::Horizontal ? 0 : 1) {}

    Node& Viewport() const { return Owner(); }
    Node& Content() const { return *_content; }

    // How far it is scrolled from the left or the top.
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;

    // 0 is the left or the bottom end, 1 the right or the top.
    void SetNormalizedPosition(float position);

    // Brings something inside the content as near the middle as the ends allow.
    void CenterOn(const Node& descendant, float seconds = 0);

    void StopMovement();
    bool IsDragging() const { return _dragging; }

    bool Interactable = true;
    Event<> Scrolled;  // Once in each frame in which the content has moved.
    // Whenever what shows through the window may have changed: as soon as the content moves, and after each layout
    // pass, which may have moved things inside it or resized the window. What shows can be told at once from it.
    Event<> ViewChanged;

protected:
    void Build(Node& root) override;
    void LateUpdate() override;
    void EndLayout() override { ViewChanged(); }
    void OnDisable() override { _dragging = false; }

private:
    float Sign() const { return _axis == 0 ? -1.0f : 1.0f; }
    float Overshoot() const;
    void MoveTo(float offset);
    void GlideTo(float offset, float seconds);
    void OnDragged(const Pointer& pointer);

    const int _axis;
    std::shared_ptr<Node> _content;
    float _velocity = 0;
    float _lastOffset = 0;
    float _wheelTarget = 0;
    float _wheelSecondsLeft = 0;
    bool _dragging = false;
};

}  // namespace brim::engine::ui
