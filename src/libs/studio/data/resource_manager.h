#pragma once

#include "engine/core/console.h"
#include "engine/core/ordered_map.h"
#include "engine/resources/asset_catalog.h"
#include "engine/scene/component_template.h"
#include "libs/studio/data/key_text.h"

namespace brim::libs {

// An asset that knows its own key.
template <class TType>
class IResource {
public:
    virtual ~IResource() = default;
    virtual TType Type() const = 0;
};

// The assets of one folder of the catalog, by key. Of two with the same key the first stays.
template <class TType, class TConcrete, class TAsset>
class ResourceIndex {
protected:
    ResourceIndex(std::string_view manager, const std::string& folder, TType (*keyOf)(const TAsset&)) {
        for (const auto& asset : AssetCatalog<TAsset>::LoadAll(folder)) {
            if (const auto key = keyOf(asset); !_assets.emplace(key, asset).second) {
                console::Error(fmt::format("{} already has key of type {}", manager, KeyText(key)));
            }
        }
        if (_assets.empty()) {
            console::Error(fmt::format("Found no {} in the folder {}", TypeId::Of<TConcrete>().Name(), folder));
        }
    }

    std::map<TType, TAsset> _assets;
};

// Makes objects from templates by key.
template <class TType, std::derived_from<IResource<TType>> TConcrete>
class ResourceManager : ResourceIndex<TType, TConcrete, ComponentTemplate<TConcrete>> {
public:
    explicit ResourceManager(const std::string& folder)
        : ResourceManager::ResourceIndex("ResourceManager", folder, KeyOf) {}

    const ComponentTemplate<TConcrete>* GetTemplate(const TType& key) const { return Find(this->_assets, key); }

    std::shared_ptr<TConcrete> Instantiate(const TType& key) const {
        const auto* found = GetTemplate(key);
        return found ? found->Instantiate() : nullptr;
    }

private:
    // Only a built object can be asked, so one is built out of sight.
    static TType KeyOf(const ComponentTemplate<TConcrete>& recipe) {
        auto& hidden = Scenes::Persistent().AddChild("Sample");
        hidden.SetActive(false);
        hidden.Destroy();
        return recipe.Instantiate(hidden)->Type();
    }
};

// Hands out settings records by key, as they are.
template <class TType, std::derived_from<IResource<TType>> TConcrete>
class SettingsAssetResourceManager : ResourceIndex<TType, TConcrete, std::shared_ptr<TConcrete>> {
public:
    explicit SettingsAssetResourceManager(const std::string& folder)
        : SettingsAssetResourceManager::ResourceIndex("SettingsAssetResourceManager", folder, KeyOf) {}

    std::shared_ptr<TConcrete> GetData(const TType& key) const {
        const auto* found = Find(this->_assets, key);
        return found ? *found : nullptr;
    }

private:
    static TType KeyOf(const std::shared_ptr<TConcrete>& asset) { return asset->Type(); }
};

}  // namespace brim::libs
