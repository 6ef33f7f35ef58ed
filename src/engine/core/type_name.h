#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/core.h"

namespace brim::engine {

// A class's name without its namespaces, for log lines. Names that are stored or sent are written as literals.
std::string SimpleName(const std::type_info& type);

// The identity of a type. Unlike typeid it works on a type that is only declared.
class TypeId {
public:
    template <class T>
    static TypeId Of() {
        return TypeId(&kSignature<std::remove_cv_t<T>>);
    }

    std::string Name() const;
    auto operator<=>(const TypeId&) const = default;

private:
    template <class T>
    static constexpr const char* Signature() {
        return __PRETTY_FUNCTION__;
    }
    template <class T>
    static constexpr const char* kSignature = Signature<T>();

    explicit TypeId(const char* const* signature) : _signature(signature) {}

    const char* const* _signature;
};

}  // namespace brim::engine
