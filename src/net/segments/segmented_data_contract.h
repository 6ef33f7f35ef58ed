#pragma once

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "net/dto.h"
#include "net/segments/segmented_records.h"

namespace brim::net {

// The settings that the server gives to the player's segment.
class ISegmentedDataService {
public:
    virtual ~ISegmentedDataService() = default;

    // The server's record for a key of SegmentedDataType, else the last one that it gave, else null. Never fails.
    template <class T>
    Task<std::shared_ptr<T>> GetSegmentedVariations(std::string key) {
        co_return (co_await GetVariations(key, kDtoType<T>, T::kFullName)).template As<T>();
    }

protected:
    virtual Task<Dto> GetVariations(std::string key, DtoType type, std::string_view fullTypeName) = 0;
};

}  // namespace brim::net
