/*
 * Returns the id kept in the data folder, or makes a new GUID and writes it there.
 */
#include "platform/advertising_id.h"

#include <fstream>

#include "engine/core/errors.h"
#include "engine/data/codec.h"
#include "engine/runtime.h"
#include "platform/data_folder.h"

namespace brim::platform {

std::string FetchAdvertisingId() {
    const auto file = Runtime::Current().DataFolder() / "advertising-id";
    const auto fresh = codec::NewGuid();
    // A kept id counts only when it is as long as a new GUID. A file that is absent, empty or cut
    // short fails this and is replaced.
    if (std::string kept; std::ifstream(file) >> kept && kept.size() == fresh.size()) {
        std::error_code ignored;  // Earlier versions left it open to others.
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     ignored);
        return kept;
    }
    WritePrivateFile(file, fresh + "\n");
    return fresh;
}

}  // namespace brim::platform
