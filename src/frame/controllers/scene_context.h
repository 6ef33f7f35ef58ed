#pragma once

#include "engine/di/container.h"
#include "engine/kit/layer.h"
#include "engine/scene/scene_object.h"

namespace brim::frame {

// A scene's container, and the way its views get into the scene and into that container.
class SceneContext : public Component {
public:
    // Puts a context on a scene's root, and publishes its container to the controller factory.
    static SceneContext& AddTo(SceneObject& root, engine::Container& application);

    explicit SceneContext(engine::Container& application)
        : _container(std::make_unique<engine::Container>(&application)) {}

    engine::Container& Container() const { return *_container; }

    // Makes a view on a canvas of its own and binds it under its interfaces. Its constructor's arguments are injected.
    template <class TView, class... TContracts>
    std::shared_ptr<TView> AddView(kit::Layer layer, std::string id = {}) {
        const auto view = _container->Instantiate<TView>();
        NewCanvas(TypeId::Of<TView>(), layer).Attach(view);
        _container->Bind<TContracts...>().ToInstance(view).WithId(std::move(id));
        return view;
    }

    // The same for a view that waits, hidden, for its controller.
    template <class TView, class... TContracts>
    std::shared_ptr<TView> AddHiddenView(kit::Layer layer, std::string id = {}) {
        const auto view = AddView<TView, TContracts...>(layer, std::move(id));
        view->Owner().SetActive(false);
        return view;
    }

    template <class TView, class... TContracts>
    std::shared_ptr<TView> AddPopup(std::string id = {}) {
        return AddHiddenView<TView, TContracts...>(kit::Layer::Popups, std::move(id));
    }

protected:
    void OnDestroy() override;

private:
    ui::Node& NewCanvas(TypeId view, kit::Layer layer);

    std::unique_ptr<engine::Container> _container;
};

// Publishes its scene's container for as long as no later scene does.
class SceneContextProvider : public Component {
public:
    // Null while none is published.
    static engine::Container* Container();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace brim::frame
