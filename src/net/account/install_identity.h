#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"

namespace brim::frame {
class ILocalStorage;
}

namespace brim::net {

// This install of the game: one data folder of the several that a device, which keeps its id, may have had, as after a
// reinstall or with an old folder brought back. Each copy of the progress that it writes to the server names it, so
// that a launch can tell its own write coming back from the play of another install.
class InstallIdentity final : public Object {
public:
    static constexpr auto kStorageKey = "InstallIdentity_Id";

    explicit InstallIdentity(std::shared_ptr<frame::ILocalStorage> storage) : _storage(std::move(storage)) {}

    // Made when first asked for, and on the device before it is given out: a copy can name no install that its
    // folder has forgotten.
    const std::string& Id();

private:
    const std::shared_ptr<frame::ILocalStorage> _storage;
    std::string _id;
};

}  // namespace brim::net
