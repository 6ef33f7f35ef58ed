#pragma once

#include "homestead/scene/trail_stop_views.h"

namespace brim::homestead {

// Unrolls the trail each time that it is shown: its pieces pop up in the order in which they were added.
class HomesteadTrailAnimationHandler final : public Component {
public:
    // Longer than the pause after a finished mission, as the tutorials only listen for its end after that.
    static constexpr float kSeconds = 1.3f;

    // It pops up to `scale`.
    void AddPiece(ui::Node& piece, float scale = 1) { _pieces.emplace_back(Shared(&piece), scale); }

    Event<> Finished;

private:
    void Build(ui::Node& root) override;
    void OnEnable() override { Pose(0); }
    void Pose(float share);
    void OnFinished() { Finished(); }

    std::vector<std::pair<std::shared_ptr<ui::Node>, float>> _pieces;
};

// A road that winds up a meadow, from the first mission to the grand chest.
class HomesteadTrailView final : public frame::ViewComponent, public IHomesteadTrailView {
public:
    explicit HomesteadTrailView(std::shared_ptr<const HomesteadStaticData> staticData)
        : _quest(staticData->GetLatestQuest(DateTime::Now())) {}

    std::vector<Tile> TrailTiles() const override { return {_tiles.begin(), _tiles.end()}; }
    Tile GetTile(int index) const override {
        return index >= 0 && index < std::ssize(_tiles) ? _tiles[index] : nullptr;
    }
    void SetData(const std::vector<HomesteadMissionData>& missions, const HomesteadQuestData& quest) override;
    void ActivateNextMission(int missionId) override;
    void MissionToolTipEnable(int missionId, bool enabled) override { _tiles.at(missionId)->ToolTipEnable(enabled); }
    AnyTask CompleteMission(int missionId) override;
    Task<> OpenChest(const HomesteadChestRewardData& chest) override { return _chests.at(chest.MissionId)->Collect(); }
    Task<> OpenGrandChest() override { return _grandPrize->Collect(); }

private:
    void Build(ui::Node& root) override;
    float MissionScale() const;
    Vec2 PointAt(float stop) const;
    void AddStretch(ui::Node& road, ui::Node& glows, ui::Node& stops, int missionId);
    ui::Node& AddStop(ui::Node& stops, std::string name, Vec2 place, Vec2 size, float scale = 1);

    const QuestPtr _quest;
    std::shared_ptr<HomesteadTrailAnimationHandler> _animation;
    std::vector<std::shared_ptr<HomesteadTrailTileView>> _tiles;
    std::vector<std::shared_ptr<HomesteadTrailChestView>> _chests;
    std::shared_ptr<HomesteadTrailGrandPrizeView> _grandPrize;
};

class HomesteadTrailBottomPanel final : public frame::ViewComponent, public IHomesteadTrailBottomPanel {
public:
    void SetData(int stars, int packs, double coins) override;
    void SetClaimed(bool claimed) override;

private:
    void Build(ui::Node& root) override;

    kit::Label _title;
    kit::Label _stars;
    kit::Label _coins;
    kit::Label _packs;
};

}  // namespace brim::homestead
