#pragma once

#include "frame/controllers/controller.h"
#include "frame/view_component.h"

namespace brim::lobby {

class IPointerView : public virtual frame::IView {
public:
    virtual SceneObject& Transform() const = 0;
};

// A hand that taps at its object's place, at one size whatever it hangs from, and above the dimmed screen.
class PointerView final : public frame::ViewComponent, public IPointerView {
public:
    SceneObject& Transform() const override { return Owner(); }

protected:
    void Build(ui::Node& root) override;
    void BeginLayout() override;
    void OnDisable() override { _hand->SetActive(false); }
    void OnDestroy() override;

private:
    std::shared_ptr<ui::Node> _hand;
};

struct TutorialConfig {
    ObjectTemplate PointerTemplate = [](SceneObject& parent) -> SceneObject& {
        return parent.AddChild("TutorialPointer").Add<PointerView>()->Owner();
    };
};

// An object, and an offset in that object's own units.
struct PointerTarget {
    PointerTarget(std::shared_ptr<SceneObject> object = nullptr, Vec3 offset = {})
        : Object(std::move(object)), Offset(offset) {}

    std::shared_ptr<SceneObject> Object;
    Vec3 Offset;
};

// Points at an object for as long as it runs.
class TutorialPointerController final : public frame::ControllerBase,
                                        public frame::IControllerArgsProvider<PointerTarget> {
public:
    explicit TutorialPointerController(std::shared_ptr<const TutorialConfig> tutorialConfig)
        : _tutorialConfig(std::move(tutorialConfig)) {}

    void SetArg(PointerTarget target) override { _target = std::move(target); }

protected:
    void OnStart() override;
    void OnStop() override;

private:
    const std::shared_ptr<const TutorialConfig> _tutorialConfig;
    PointerTarget _target;
    std::shared_ptr<IPointerView> _pointerView;
};

}  // namespace brim::lobby
