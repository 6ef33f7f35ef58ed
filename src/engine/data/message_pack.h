#pragma once

#include "engine/core/errors.h"
#include "engine/data/shape.h"

namespace brim::engine {

// Records to MessagePack and back: a record is an array of its fields by key, a union the pair of its case's key and
// its record. Any thread may use it.

struct MessagePackException : Exception {
    using Exception::Exception;
};

std::string WriteMessagePack(ValueRef value);

// Positions that the record does not have are skipped. A field whose position is missing becomes zero.
void ReadMessagePack(std::string_view bytes, ValueRef target);

}  // namespace brim::engine
