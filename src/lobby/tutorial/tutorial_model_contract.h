#pragma once

#include <optional>

namespace brim::lobby {

// Which controller plays a step.
enum class TutorialStepType { TileBuilder, Lobby };

// Each is the step's position in the tutorial.
namespace TutorialStepId {
inline constexpr int BUILDER_CHOOSE_BLOCK = 0;
inline constexpr int BUILDER_PAINT_FIRST_EXPERIENCE = 1;
inline constexpr int BUILDER_RECURSIVE_PAINT_TWO_TILELAYERS = 2;
inline constexpr int BUILDER_RECURSIVE_PAINT_LAST_TILELAYER = 3;
inline constexpr int LOBBY_CHOOSE_TILE = 4;
inline constexpr int LOBBY_WHAIT_FOR_COMPLETE_SECOND_TILE = 5;
inline constexpr int LOBBY_GALLERY_USING = 6;
inline constexpr int LOBBY_GO_TO_TILE_FROM_GALLERY = 7;
inline constexpr int LOBBY_WAITING_FOR_USER_FINISH_ALL_TILES = 8;
inline constexpr int LOBBY_NAVIGATE_TO_MAPS_OVERVIEW = 9;
inline constexpr int LOBBY_WAITING_FOR_MAPS_OVERVIEW_FINISH_AUTOSCROLLING = 10;
}  // namespace TutorialStepId

struct TutorialStep {
    TutorialStepType Type = TutorialStepType::TileBuilder;
    int Index = 0;
};

class ITutorialModel {
public:
    virtual ~ITutorialModel() = default;

    // The number of completed steps, and so the position of the next.
    virtual int LastCompletedStepIndex() const = 0;
    virtual void SetLastCompletedStepIndex(int index) = 0;

    // The next step, if it is of that type.
    virtual std::optional<TutorialStep> GetNextStepByType(TutorialStepType type) const = 0;
    virtual void CompleteStep() = 0;
    virtual void RecoveryStep(int value) = 0;
};

}  // namespace brim::lobby
