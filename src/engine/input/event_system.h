#pragma once

#include "engine/scene/object_traits.h"

namespace brim::engine {

// A scene's own handle on the routing of the pointer. Several may be enabled; the first in the tree is in charge.
class EventSystem : public Component {
public:
    static std::shared_ptr<EventSystem> Current() {
        for (const auto& system : FindActive<EventSystem>()) {
            if (system->Enabled()) {
                return system;
            }
        }
        return nullptr;
    }
};

}  // namespace brim::engine
