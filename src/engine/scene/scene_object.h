#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace brim::engine {

// Points of a rectangle, as fractions of its size.
namespace anchor {
// clang-format off
inline constexpr Vec2 TopLeft{0, 1},    Top{0.5f, 1},       TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f},    Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0},    BottomRight{1, 0};
// clang-format on
}  // namespace anchor

struct Insets {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
};

// A node of the scene tree: a transform, a rectangle, children and components. Later siblings draw on top.
// One layout rule holds everywhere, with y up: each edge is a fraction of the parent's rectangle plus an offset.
// A new object is a point at its parent's centre.
class SceneObject final : public Object {
public:
    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Hierarchy.
    SceneObject& AddChild(std::string name);
    SceneObject* Parent() const { return _parent; }
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return _children; }
    void SetParent(SceneObject& parent, bool keepWorldPlace = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    SceneObject* Find(std::string_view name) const;  // The first descendant of that name, depth first.

    bool ActiveSelf() const { return _active; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Takes effect at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return _destroyed; }

    // Components.
    template <class T, class... TArgs>
    std::shared_ptr<T> Add(TArgs&&... args) {
        std::shared_ptr<T> component(new T(std::forward<TArgs>(args)...));
        Attach(component);
        return component;
    }
    void Attach(const std::shared_ptr<Component>& component);
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    template <class T>
    std::shared_ptr<T> Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return {component, found};
            }
        }
        return nullptr;
    }

    template <class T>
    std::shared_ptr<T> GetOrAdd() {
        const auto found = Get<T>();
        return found ? found : Add<T>();
    }

    template <class T>
    std::shared_ptr<T> GetInParent() const {
        const auto found = Get<T>();
        return found || !_parent ? found : _parent->GetInParent<T>();
    }

    // This object's and its descendants', active or not, depth first.
    template <class T>
    std::vector<std::shared_ptr<T>> GetAllInChildren() const {
        std::vector<std::shared_ptr<T>> all;
        ForEachComponent([&all](const std::shared_ptr<Component>& component) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                all.emplace_back(component, found);
            }
        });
        return all;
    }

    template <class T>
    std::shared_ptr<T> GetInChildren() const {
        const auto all = GetAllInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }

    // Rectangle. The setters return the object, so that placing it reads as one statement.
    SceneObject& Place(Vec2 anchor, Vec2 offset = {});  // Puts this object's own `anchor` point on the parent's.
    SceneObject& Stretch(Insets insets = {});
    SceneObject& SetAnchors(Vec2 min, Vec2 max);
    SceneObject& SetPivot(Vec2 pivot);
    SceneObject& SetAnchoredPosition(Vec2 position);
    SceneObject& SetSizeDelta(Vec2 delta);  // How much larger than the span between the anchors.
    SceneObject& SetSize(Vec2 size);
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec2 Size() const { return LocalRect().Size(); }
    Rect LocalRect() const { return RectWithin(ParentRect()); }  // Around the pivot.
    Rect WorldRect() const;

    // Transform. Positions are those of the pivot.
    Vec3 LocalPosition() const;
    SceneObject& SetLocalPosition(Vec3 position);
    Vec3 LocalScale() const { return _scale; }
    SceneObject& SetLocalScale(Vec3 scale);
    SceneObject& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }
    Quat LocalRotation() const { return _rotation; }
    SceneObject& SetLocalRotation(Quat rotation);
    float Angle() const;  // Degrees, anticlockwise on screen.
    SceneObject& SetAngle(float degrees);
    Vec3 Position() const { return TransformPoint({}); }
    SceneObject& SetPosition(Vec3 world);
    Quat Rotation() const;
    SceneObject& SetRotation(Quat world);
    Vec3 WorldScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // For passes that walk down the tree and so know the parent's rectangle already.
    Rect RectWithin(const Rect& parent) const;
    Affine PlacementWithin(const Rect& parent) const;

    // These hold for the object and all below it.
    float Alpha() const { return _alpha; }
    SceneObject& SetAlpha(float alpha);
    bool TakesPointer() const { return _takesPointer; }
    SceneObject& SetTakesPointer(bool takes);  // When off, the pointer goes through to whatever lies behind.
    bool ClipsChildren() const { return _clips; }
    SceneObject& SetClipsChildren(bool clips);
    std::optional<int> SortingOrder() const { return _sortingOrder; }
    SceneObject& SetSortingOrder(std::optional<int> order);  // Lifts it out of the sibling order; higher is on top.

    // Brings layouts and text heights up to date now, rather than before the frame is drawn.
    void LayOut();

private:
    friend class Component;
    friend class Scenes;

    Rect ParentRect() const { return _parent ? _parent->LocalRect() : Rect{}; }
    Vec2 AnchorPoint(const Rect& parent) const;
    void ForEachComponent(const std::function<void(const std::shared_ptr<Component>&)>& visit) const;
    void RefreshActive();
    void Detach();
    void DestroyNow();

    std::string _name;
    SceneObject* _parent = nullptr;  // Cleared when either is destroyed.
    std::vector<std::shared_ptr<SceneObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;

    Vec2 _anchorMin = anchor::Center;
    Vec2 _anchorMax = anchor::Center;
    Vec2 _pivot = anchor::Center;
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta;
    float _z = 0;
    Vec3 _scale{1};
    Quat _rotation{1, 0, 0, 0};

    float _alpha = 1;
    std::optional<int> _sortingOrder;
    bool _takesPointer = true;
    bool _clips = false;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
};

// Builds a fresh copy of something under a parent.
using ObjectTemplate = std::function<SceneObject&(SceneObject& parent)>;

namespace ui {
using Node = SceneObject;
}

}  // namespace brim::engine
