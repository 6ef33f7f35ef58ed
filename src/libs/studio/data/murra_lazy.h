#pragma once

#include <functional>

#include "engine/core/errors.h"

namespace brim::libs {

// A pointer or an optional that is made when first asked for. The factory runs once, even if it gives nothing.
template <class T>
class MurraLazy {
public:
    MurraLazy() = default;
    explicit MurraLazy(std::function<T()> factory) : _factory(std::move(factory)) {
        if (!_factory) {
            throw Exception("Lazy factory method can't be null!");
        }
    }

    bool HasValue() const { return static_cast<bool>(_value); }
    const T& Value() {
        if (_factory) {
            _value = _factory();
            _factory = nullptr;
        }
        return _value;
    }

private:
    std::function<T()> _factory;
    T _value{};
};

}  // namespace brim::libs
