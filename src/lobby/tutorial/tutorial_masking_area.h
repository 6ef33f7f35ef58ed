#pragma once

#include "engine/kit/kit.h"
#include "frame/controllers/controller.h"
#include "frame/view_component.h"

namespace brim::lobby {

// A dimmed screen that stops the pointer, and out of which objects can be lifted. It shows while any is.
class IMaskingAreaView {
public:
    virtual ~IMaskingAreaView() = default;

    virtual void SetUnmasked(SceneObject& object) = 0;
    virtual void SetMasked(SceneObject& object) = 0;
};

// A lifted object keeps its place in the tree, and so in its layout: only its turn to be drawn changes.
class MaskingAreaView final : public Component, public IMaskingAreaView {
public:
    void SetUnmasked(SceneObject& object) override;
    void SetMasked(SceneObject& object) override;

protected:
    void Build(ui::Node& root) override;

private:
    struct Lifted {
        std::shared_ptr<SceneObject> Object;
        std::optional<int> OwnOrder;
    };

    std::vector<Lifted> _lifted;
};

// Dims the screen, except for one object, for as long as it runs.
class TutorialMaskingAreaController final : public frame::ControllerBase,
                                            public frame::IControllerArgsProvider<std::shared_ptr<SceneObject>> {
public:
    explicit TutorialMaskingAreaController(std::shared_ptr<IMaskingAreaView> maskingAreaView)
        : _maskingAreaView(std::move(maskingAreaView)) {}

    void SetArg(std::shared_ptr<SceneObject> object) override { _unmaskedObject = std::move(object); }

protected:
    void OnStart() override { _maskingAreaView->SetUnmasked(*_unmaskedObject); }
    void OnStop() override { _maskingAreaView->SetMasked(*_unmaskedObject); }

private:
    const std::shared_ptr<IMaskingAreaView> _maskingAreaView;
    std::shared_ptr<SceneObject> _unmaskedObject;
};

class IHighlightingAreaView : public virtual frame::IView {
public:
    virtual void SetTextContent(std::string text) = 0;
};

// A card of text above the dimmed screen.
class HighlightingAreaView final : public frame::ViewComponent, public IHighlightingAreaView {
public:
    void SetTextContent(std::string text) override { _textContent->SetText(std::move(text)); }

protected:
    void Build(ui::Node& root) override;

private:
    kit::Label _textContent;
};

}  // namespace brim::lobby
