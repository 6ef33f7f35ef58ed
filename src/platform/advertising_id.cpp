#include "platform/advertising_id.h"

#include <fstream>

#include "engine/core/errors.h"
#include "engine/data/codec.h"
#include "engine/runtime.h"

namespace brim::platform {

std::string FetchAdvertisingId() {
    const auto file = Runtime::Current().DataFolder() / "advertising-id";
    const auto fresh = codec::NewGuid();
    if (std::string kept; std::ifstream(file) >> kept && kept.size() == fresh.size()) {
        return kept;
    }
    if (!(std::ofstream(file) << fresh << std::endl)) {
        throw IOException("Cannot write " + file.string());
    }
    return fresh;
}

}  // namespace brim::platform
