#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "frame/controllers/controller.h"

namespace brim::hud {

struct AnywhereClickEvent : frame::ControllerEvent {};
struct AnywhereViewClickEvent : frame::ControllerEvent {};

// Reports a press anywhere on the screen one frame late, so that whatever was pressed hears of it first.
class AnywhereClickHandlerComponent : public Component {
public:
    Event<> ClickedAnywhereNextFrame;

protected:
    void Update() override;

private:
    bool _pressedLastFrame = false;
};

// Bubbles an AnywhereClickEvent for each press, for as long as it runs.
class AnywhereClickHandlerController final : public frame::ControllerBase {
protected:
    void OnStart() override;
    void OnStop() override;

private:
    std::shared_ptr<AnywhereClickHandlerComponent> _component;
};

class IAnywhereClickView {
public:
    virtual ~IAnywhereClickView() = default;

    Event<> Clicked;
};

// Takes each press on its object's rectangle.
class AnywhereClickView : public Component, public virtual IAnywhereClickView {
protected:
    void Awake() override;
};

class IPointerClickAreaView {
public:
    virtual ~IPointerClickAreaView() = default;

    Event<> PointerClicked;
};

// Takes each click, press and release, on its object's rectangle.
class PointerClickAreaView : public Component, public virtual IPointerClickAreaView {
protected:
    void Awake() override;
};

}  // namespace brim::hud
