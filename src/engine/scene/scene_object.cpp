/*
 * Keeps the scene tree's links, active states and component lists in step. A parent owns its
 * children through shared pointers and a child points back with a raw one, so moving and removing
 * go through Detach. SetActive, SetParent and DestroyNow call RefreshActive, which carries a
 * change down to components and children. Destroy only queues DestroyNow with Scenes, so an object
 * stays in the tree until the end of the frame.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scenes.h"

namespace brim::engine {

SceneObject& SceneObject::AddChild(std::string name) {
    const auto child = std::make_shared<SceneObject>(std::move(name));
    child->SetParent(*this);
    return *child;
}

void SceneObject::SetParent(SceneObject& parent, bool keepWorldPlace) {
    if (_destroyed) {
        return;
    }
    // Detach drops the old parent's owning pointer, which may be the last one.
    const auto self = Shared(this);
    const auto position = keepWorldPlace ? Position() : Vec3();
    const auto scale = keepWorldPlace ? WorldScale() : Vec3();
    Detach();
    _parent = &parent;
    parent._children.push_back(self);
    if (keepWorldPlace) {
        const auto parentScale = parent.WorldScale();
        // Dividing by the new parent's scale keeps the world scale: 3 under a parent of 2 becomes
        // 1.5. If any axis of the parent is zero there is nothing to divide by, and the world
        // scale is taken as it is.
        SetPosition(position).SetLocalScale(parentScale.x * parentScale.y * parentScale.z != 0 ? scale / parentScale
                                                                                               : scale);
    }
    RefreshActive();
    if (parent._destroyed) {
        // A flow that outlived its screen may still build on it. What it adds goes the same way.
        Scenes::AtEndOfFrame([self, keepParent = Shared(&parent)] { self->DestroyNow(); });
    }
}

int SceneObject::SiblingIndex() const {
    if (!_parent) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) {
        return;
    }
    const auto self = Shared(this);
    auto& siblings = _parent->_children;
    // The index counts places with this object already taken out: moving A to 1 in A, B, C gives
    // B, A, C.
    std::erase(siblings, self);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), self);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

SceneObject* SceneObject::Find(std::string_view name) const {
    for (const auto& child : _children) {
        // A child is tested before its own descendants, and those before the next sibling.
        if (auto* found = child->_name == name ? child.get() : child->Find(name)) {
            return found;
        }
    }
    return nullptr;
}

void SceneObject::SetActive(bool active) {
    _active = active;
    RefreshActive();
}

void SceneObject::Destroy() {
    if (!_destroyed) {
        Scenes::AtEndOfFrame([self = Shared(this)] { self->DestroyNow(); });
    }
}

void SceneObject::DestroyChildren() {
    for (const auto& child : _children) {
        child->Destroy();
    }
}

void SceneObject::Attach(const std::shared_ptr<Component>& component) {
    component->_owner = Shared(this);
    _components.push_back(component);
    if (_destroyed) {
        component->Destroy();
    }
    // _awake is still false during both hooks, so enabling the component in them cannot run
    // OnEnable before Awake has finished.
    component->Build(*this);
    component->Awake();
    component->_awake = true;
    component->RefreshLive();
}

void SceneObject::LayOut() {
    // By index: a layout may add to the tree as it goes.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_enabled) {
            _components[i]->BeginLayout();
        }
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_children[i]->_active) {
            _children[i]->LayOut();
        }
    }
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_enabled) {
            _components[i]->EndLayout();
        }
    }
}

SceneObject& SceneObject::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
    return *this;
}

SceneObject& SceneObject::SetTakesPointer(bool takes) {
    _takesPointer = takes;
    return *this;
}

SceneObject& SceneObject::SetClipsChildren(bool clips) {
    _clips = clips;
    return *this;
}

SceneObject& SceneObject::SetSortingOrder(std::optional<int> order) {
    _sortingOrder = order;
    return *this;
}

void SceneObject::ForEachComponent(const std::function<void(const std::shared_ptr<Component>&)>& visit) const {
    std::ranges::for_each(_components, visit);
    for (const auto& child : _children) {
        child->ForEachComponent(visit);
    }
}

void SceneObject::RefreshActive() {
    const bool active = _active && !_destroyed && (!_parent || _parent->_activeInHierarchy);
    // An unchanged state ends the walk, since what lies below depends on this object only through
    // it.
    if (active == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = active;
    // Over copies: the hooks may change the tree.
    for (const auto& component : std::vector(_components)) {
        component->RefreshLive();
    }
    for (const auto& child : std::vector(_children)) {
        child->RefreshActive();
    }
}

void SceneObject::Detach() {
    if (auto* parent = std::exchange(_parent, nullptr)) {
        std::erase_if(parent->_children, [this](const auto& child) { return child.get() == this; });
    }
}

void SceneObject::DestroyNow() {
    if (_destroyed) {
        return;
    }
    // Detach may drop the last owner while this method still runs.
    const auto self = Shared(this);
    _destroyed = true;
    // Turns the subtree off first, so its live components get OnDisable before this call runs any
    // OnDestroy.
    RefreshActive();
    for (const auto& component : std::vector(_components)) {
        component->Release();
    }
    for (const auto& child : std::vector(_children)) {
        child->DestroyNow();
    }
    // Emptying the list breaks the ring of shared pointers between object and components. Scenes
    // keeps the components alive if a pass still holds bare pointers to them.
    Scenes::Release(std::exchange(_components, {}));
    Detach();
}

}  // namespace brim::engine
