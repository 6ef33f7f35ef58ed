/*
 * Lends out component instances and takes them back, so that finished ones are used again. Get
 * hands over an idle instance, or makes one when none is left, and activates it. The instance
 * comes home through its own Recycle, which deactivates and resets it before passing it to the
 * pool. The pool holds its idle instances strongly, while an instance knows its pool only weakly.
 * Clean closes the pool by dropping its container, which Get and Recycle both test.
 */
#pragma once

#include <fmt/format.h>

#include "engine/async/routine.h"
#include "engine/core/console.h"
#include "engine/scene/component_template.h"

namespace brim::libs {
namespace Utils {

// Keeps copies of a template for reuse, inactive, under one container in the active scene.
template <class T>
class ObjectPool : public Object {
public:
    // A new pool at every call, or null for counts that make no sense. The maximum (0 for none) is not enforced.
    static std::shared_ptr<ObjectPool> GetOrCreatePool(ComponentTemplate<T> recipe, int startingCount, int maxCount,
                                                       bool isUiElement) {
        // A starting count of 15 passes with a maximum of 0 or 15, but is refused with 10.
        if (maxCount < 0 || (maxCount != 0 && maxCount < startingCount)) {
            console::Error("Invalid pool parameters.");
            return nullptr;
        }
        // The shared pointer must own the pool before the loop, because CreateNewInstance calls
        // Shared on it.
        const std::shared_ptr<ObjectPool> pool(new ObjectPool(std::move(recipe), isUiElement));
        for (int made = 0; made < startingCount; ++made) {
            pool->_idle.push_back(pool->CreateNewInstance(isUiElement));
        }
        return pool;
    }

    SceneObject* Container() const { return _container.get(); }
    int UsedInstanceCount() const { return _usedInstanceCount; }

    // The new instance comes back inactive, neither listed as idle nor counted as used; that is
    // left to the caller.
    std::shared_ptr<T> CreateNewInstance(bool isUiElement) {
        const auto instance = _template.Instantiate();
        instance->Owner().SetParent(*_container, !isUiElement);
        instance->Created(Shared(this));
        instance->Owner().SetActive(false);
        return instance;
    }

    std::shared_ptr<T> Get() {
        if (!_container) {
            return nullptr;
        }
        // With 15 idle at the start, the sixteenth Get in a row makes a new one. Under a destroyed
        // container a null goes in instead and ends in the error below.
        if (_idle.empty()) {
            _idle.push_back(_container->IsDestroyed() ? nullptr : CreateNewInstance(_isUiElement));
        }
        const auto instance = std::move(_idle.back());
        _idle.pop_back();
        // A dead instance has already left the idle list, so it is dropped for good and never
        // counted as used.
        if (!instance || instance->IsDestroyed() || instance->Owner().IsDestroyed()) {
            console::Error(
                fmt::format("Tried to Get instace for pooled object, but it doesn't exist, container name: {0}",
                            _container->Name()));
            return nullptr;
        }
        ++_usedInstanceCount;
        instance->Owner().SetActive(true);
        return instance;
    }

    // Does not deactivate or reset anything itself. After Clean, the instance is neither kept nor
    // counted.
    void Recycle(std::shared_ptr<T> instance) {
        if (_container) {
            --_usedInstanceCount;
            _idle.push_back(std::move(instance));
        }
    }

    // For good: the pool gives and takes nothing afterwards.
    void Clean() {
        // The list is emptied before anything is destroyed, so it never offers an instance that is
        // going away.
        for (const auto& instance : std::exchange(_idle, {})) {
            instance->Owner().Destroy();
        }
        _template = {};
        if (const auto container = std::exchange(_container, nullptr)) {
            container->Destroy();
        }
    }

private:
    ObjectPool(ComponentTemplate<T> recipe, bool isUiElement)
        : _template(std::move(recipe)),
          _container(Shared(&Scenes::ActiveRoot().AddChild(_template.Name + " object pool"))),
          _isUiElement(isUiElement) {}

    std::vector<std::shared_ptr<T>> _idle;
    // Must stay declared before the container, whose initializer reads the template's name.
    ComponentTemplate<T> _template;
    std::shared_ptr<SceneObject> _container;
    bool _isUiElement;
    int _usedInstanceCount = 0;
};

}  // namespace Utils

template <class T>
class IPoolableObject {
public:
    virtual ~IPoolableObject() = default;

    // Once, on every instance that a pool makes.
    virtual void Created(const std::shared_ptr<Utils::ObjectPool<T>>& pool) = 0;
};

// Base of a component T that finds its own way back to its pool.
template <class T>
class PoolableSceneComponent : public Component, public IPoolableObject<T> {
public:
    void Created(const std::shared_ptr<Utils::ObjectPool<T>>& pool) override { _ownerPool = pool; }

    // Deactivating and resetting come before the hand-over, so whatever the pool lists is ready
    // for the next Get.
    void Recycle() {
        if (const auto pool = _ownerPool.lock()) {
            Owner().SetActive(false);
            ResetObject();
            pool->Recycle(Shared(static_cast<T*>(this)));
        } else {
            console::Warning("No owner pool found, destroying instead");
            Owner().Destroy();
        }
    }

protected:
    virtual void ResetObject() = 0;

private:
    // Weak, since the pool owns its idle instances and a strong pointer back would form a cycle
    // that keeps both alive.
    std::weak_ptr<Utils::ObjectPool<T>> _ownerPool;
};

class SimplePoolableSceneObject : public PoolableSceneComponent<SimplePoolableSceneObject> {
protected:
    void ResetObject() override {}
};

}  // namespace brim::libs
