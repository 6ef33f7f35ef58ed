#pragma once

namespace brim::frame {
class SceneContext;
}

namespace brim::voting {

// For the main game's scene: the reminder of a ready score, and the ending of a quest.
void InstallVotingReminder(frame::SceneContext& scene);
// For the Homestead scene: the tiles' icons, the promised rewards, and the same ending.
void InstallVotingOnTrail(frame::SceneContext& scene);

}  // namespace brim::voting
