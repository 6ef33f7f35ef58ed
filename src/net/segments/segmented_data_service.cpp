/*
 * Fetches a settings record through the session API, with the copy in local storage as the
 * fallback when the request throws. The copy is read before the request goes out. Whatever record
 * results, fetched or stored, is written back under a key made from the record's type name, unless
 * it is null.
 */
#include "net/segments/segmented_data_service.h"

#include <fmt/format.h>

#include "net/recovery/execution_strategies.h"

namespace brim::net {
namespace {

std::string CacheKey(std::string_view fullTypeName) {
    return fmt::format("__segmented_data_cache_{}, Brimvale, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
                       fullTypeName);
}

}  // namespace

Task<Dto> SegmentedDataApi::GetSegmentedData(std::string key, DtoType type) {
    return _conveyor->MakeRequest(
        type, Address(ServerCommunicator::Segmented, std::move(key), RequestPlacement::QueryString, HttpMethod::Get),
        Sending(UserAndSession().Fields()));
}

Task<Dto> SegmentedDataService::GetVariations(std::string key, DtoType type, std::string_view fullTypeName) {
    const auto cacheKey = CacheKey(fullTypeName);
    auto stored = type();
    // When no copy can be read, the fallback is null and not the blank record that type() made.
    if (!_localStorage->Read(cacheKey, stored.Value())) {
        stored = {};
    }
    const auto record = co_await Exec::AsyncBlock([&] {
                            return _api->GetSegmentedData(key, type);
                        }).With([&](auto call) {
                              return _strategies->ReturnOnException<std::exception>(call, stored);
                          }).Build();
    if (record) {
        _localStorage->Write(cacheKey, record.Value(), frame::LocalDataStorageFormat::Json);
    }
    co_return record;
}

}  // namespace brim::net
