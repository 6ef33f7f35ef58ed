/*
 * Names the type of a Dto's record, spelling out StringMap because an alias has no type name of
 * its own.
 */
#include "net/dto.h"

#include "engine/core/type_name.h"

namespace brim::net {

std::string Dto::TypeName() const {
    return !_type ? "null" : *_type == typeid(StringMap) ? "StringMap" : SimpleName(*_type);
}

}  // namespace brim::net
