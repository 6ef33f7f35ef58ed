#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/type_name.h"

namespace brim::frame {

// Base of what travels up and down the controller tree. A handler asks for the classes that it knows:
//
//     if (const auto* selected = event.As<SelectTileEvent>()) { ... }
struct ControllerEvent {
    virtual ~ControllerEvent() = default;

    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }
    template <class T>
    bool Is() const {
        return As<T>() != nullptr;
    }
};

}  // namespace brim::frame
