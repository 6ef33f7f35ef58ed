/*
 * Splits the lookup of a settings record into two layers: an API that makes one session request,
 * and a service that adds the fallback and the stored copy. Callers enter through the contract's
 * GetSegmentedVariations template.
 */
#pragma once

#include "frame/local_storage.h"
#include "net/rpc/session_api.h"
#include "net/segments/segmented_data_contract.h"

namespace brim::net {

// A forward declaration is enough, as this header only holds a shared_ptr to it.
class IExecutionStrategies;

class ISegmentedDataApi {
public:
    virtual ~ISegmentedDataApi() = default;
    virtual Task<Dto> GetSegmentedData(std::string key, DtoType type) = 0;
};

class SegmentedDataApi : public SessionApi, public ISegmentedDataApi {
public:
    using SessionApi::SessionApi;
    Task<Dto> GetSegmentedData(std::string key, DtoType type) override;
};

// Asks the server every time, and keeps the last good answer in the store for the times when it cannot.
class SegmentedDataService : public Object, public ISegmentedDataService {
public:
    SegmentedDataService(std::shared_ptr<ISegmentedDataApi> api, std::shared_ptr<frame::ILocalStorage> localStorage,
                         std::shared_ptr<IExecutionStrategies> strategies)
        : _api(std::move(api)), _localStorage(std::move(localStorage)), _strategies(std::move(strategies)) {}

private:
    // Private here, yet the base's template reaches it by virtual call, passing T::kFullName as
    // the name for the stored copy.
    Task<Dto> GetVariations(std::string key, DtoType type, std::string_view fullTypeName) override;

    std::shared_ptr<ISegmentedDataApi> _api;
    std::shared_ptr<frame::ILocalStorage> _localStorage;
    std::shared_ptr<IExecutionStrategies> _strategies;
};

}  // namespace brim::net
