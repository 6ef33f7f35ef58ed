#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace brim::frame {

// Does nothing but host routines.
class ContextBehavior : public Component {};

// Lends a controller, which is no component itself, a host for its routines.
class IContextSceneObjectProvider {
public:
    virtual ~IContextSceneObjectProvider() = default;

    // The host of that name; a new one in the active scene when there is none, or it went with its scene.
    virtual std::shared_ptr<ContextBehavior> GetContext(const std::string& parentName) = 0;

    // Stops the host's routines and destroys it. Answers whether there was one.
    virtual bool RemoveContext(const std::string& parentName) = 0;
};

class ContextSceneObjectProvider : public Object, public IContextSceneObjectProvider {
public:
    std::shared_ptr<ContextBehavior> GetContext(const std::string& parentName) override;
    bool RemoveContext(const std::string& parentName) override;

private:
    std::map<std::string, std::shared_ptr<ContextBehavior>> _list;
};

}  // namespace brim::frame
