#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/per_run.h"

namespace brim::engine {

// The part of the resource store that code fills, by type: object templates and loaded settings records.
template <class T>
class AssetCatalog {
public:
    static void Add(const std::string& path, T asset) { PerRun<AssetCatalog>()._assets[path] = std::move(asset); }

    // All in the folder and below it, in the order of their paths.
    static std::vector<T> LoadAll(const std::string& folder) {
        const auto prefix = folder.empty() || folder.ends_with('/') ? folder : folder + '/';
        std::vector<T> found;
        for (const auto& [path, asset] : PerRun<AssetCatalog>()._assets) {
            if (path.starts_with(prefix)) {
                found.push_back(asset);
            }
        }
        return found;
    }

private:
    std::map<std::string, T> _assets;
};

}  // namespace brim::engine
