/*
 * Reads the install's id from local storage, makes and stores a GUID if that is empty, and then
 * answers from memory.
 */
#include "net/account/install_identity.h"

#include "engine/data/codec.h"
#include "frame/local_storage.h"

namespace brim::net {

const std::string& InstallIdentity::Id() {
    if (_id.empty()) {
        _id = _storage->GetData<std::string>(kStorageKey);
    }
    if (_id.empty()) {
        _id = codec::NewGuid();
        _storage->SetData(kStorageKey, _id);
    }
    return _id;
}

}  // namespace brim::net
