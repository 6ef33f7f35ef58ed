#pragma once

#include <typeinfo>

#include "engine/core/errors.h"
#include "engine/data/shape.h"

namespace brim::engine {

inline constexpr char kTypeMember[] = "$type";

// One class of a union, with what stands for it in formats that go by position and in those that go by name.
struct UnionCase {
    template <class TBase, std::derived_from<TBase> T>
    static UnionCase Of(int key, std::string_view typeName) {
        return {key, typeName, &typeid(T), &ShapeOf<T>(),
                []() -> std::shared_ptr<void> { return std::shared_ptr<TBase>(std::make_shared<T>()); }};
    }

    int Key;
    std::string_view TypeName;
    const std::type_info* Class;
    const Shape* Layout;
    std::shared_ptr<void> (*Make)();
};

// The shape of a shared_ptr<TBase> that holds one of a closed list of classes. Derive ShapeFor from it and give it
// Cases and UnionName. A record whose class the text did not name is held as a TPlain, in its member `Json Value`.
template <class TBase, std::derived_from<TBase> TPlain>
class UnionShape : public Shape {
public:
    constexpr UnionShape() : Shape(ShapeKind::Union) {}

    void Reset(void* value) const override { Of(value) = nullptr; }

    void ForHeld(void* value, const std::function<void(const UnionCase*, ValueRef)>& visit) const override {
        TBase* record = Of(value).get();
        if (!record) {
            return;
        }
        if (const auto* plain = dynamic_cast<TPlain*>(record)) {
            return visit(nullptr, ValueRef::To(plain->Value));
        }
        for (const auto& each : Cases()) {
            if (*each.Class == typeid(*record)) {
                return visit(&each, {dynamic_cast<void*>(record), each.Layout});
            }
        }
        throw NotSupportedException("a record's class is not in its union");
    }

    void Hold(void* value, const UnionCase* chosen, const Visitor& fill) const override {
        if (chosen) {
            Of(value) = std::static_pointer_cast<TBase>(chosen->Make());
        } else {
            Of(value) = std::make_shared<TPlain>();
        }
        ForHeld(value, [&](const UnionCase*, ValueRef record) { fill(record); });
    }

protected:
    ~UnionShape() = default;

private:
    static std::shared_ptr<TBase>& Of(void* value) { return *static_cast<std::shared_ptr<TBase>*>(value); }
};

}  // namespace brim::engine
