#pragma once

#include "services/analytics/tile_analytics_data.h"

namespace brim::services {

// Counts the use of the Style My Tile selector during one visit to a tile.
class ISmtAnalyticsModel {
public:
    virtual ~ISmtAnalyticsModel() = default;

    // Starts counting afresh, but only on a Style My Tile tile. The three counting operations need that.
    virtual void InitModel(core::TileType tileType) = 0;
    virtual void ClearData() = 0;
    virtual void UpdateSmtBlocksCount(int blocksCount) = 0;
    virtual void AddEditedBlock() = 0;
    virtual void AddUsedNewBlock(bool isCustom) = 0;
    virtual std::optional<SmtPlayedAnalyticData> Data() const = 0;
};

class SmtAnalyticsModel final : public ISmtAnalyticsModel {
public:
    void InitModel(core::TileType tileType) override {
        if (tileType == core::TileType::StyleMyTyle) {
            _data = SmtPlayedAnalyticData();
        }
    }

    void ClearData() override { _data.reset(); }
    void UpdateSmtBlocksCount(int blocksCount) override { _data.value().SmtBlocksCount = blocksCount; }
    void AddEditedBlock() override { ++_data.value().EditedBlocksCount; }

    void AddUsedNewBlock(bool isCustom) override {
        ++_data.value().PutBlocksCount;
        _data->PutCustomBlocksCount += isCustom ? 1 : 0;
    }

    std::optional<SmtPlayedAnalyticData> Data() const override { return _data; }

private:
    std::optional<SmtPlayedAnalyticData> _data;
};

}  // namespace brim::services
