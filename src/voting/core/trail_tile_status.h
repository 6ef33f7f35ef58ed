#pragma once

namespace brim::voting {

// Where a mission's tile stands in the vote. Completed is a tile that was rewarded, or simply finished.
enum class TrailTileStatus { Idle, Pending, Ready, Completed };

// A tapped tile of the trail.
struct HomesteadTrailTileDto {
    int MissionId = 0;
    voting::TrailTileStatus TrailTileStatus = voting::TrailTileStatus::Idle;
};

}  // namespace brim::voting
